/*
 * Turns ids and numbers into the wording shown in the shop. The functions keep no state and return
 * new strings, so they can be called in any order. minion_summary() builds on trimmed() for its
 * seconds, and category_title() falls back to splitting an id when its table has no label.
 */
#include "ui/shop_text.h"

#include <array>
#include <cctype>
#include <utility>

#include "game/numbers.h"

namespace ShopText {

std::string upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Bytes of multi-byte UTF-8 characters lie outside a to z, so they pass through unharmed.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

std::string category_title(std::string_view category) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> LABELS = {{
        {"board", "Board"},
        {"ball", "Ball"},
        {"bucket", "Bucket"},
        {"minion", "Minions"},
        {"power", "Power Peg"},
        {"lucky", "Lucky Peg"},
        {"bomb", "Bomb Peg"},
        {"bolt", "Bolt Peg"},
        {"magnet", "Magnet Peg"},
        {"bumper", "Bumper Peg"},
        {"portal", "Portal Pegs"},
    }};
    for (const auto& [id, label] : LABELS) {
        if (id == category) return std::string(label);
    }
    // A gap is only noted here and written before the next kept character, so runs of underscores
    // give one space and leading or trailing ones give none: "_big__ball_" becomes "big ball".
    std::string out;
    bool gap = false;
    for (std::size_t i = 0; i < category.size(); ++i) {
        const char c = category[i];
        if (c == '_') {
            gap = true;
            continue;
        }
        const bool lower_before = i > 0 && std::islower(static_cast<unsigned char>(category[i - 1]));
        if (std::isupper(static_cast<unsigned char>(c)) && lower_before) gap = true;
        if (gap && !out.empty()) out += ' ';
        gap = false;
        out += c;
    }
    return out;
}

std::string trimmed(double v, int digits) {
    std::string s = Numbers::to_fixed(v, digits);
    // Without a point the zeros are significant: "10" must not shrink to "1".
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s;
}

std::string minion_summary(std::int64_t count, double interval) {
    if (count <= 0) return "No minions yet. Hire one to drop balls for you while you watch.";
    // The minions share the work: an interval of 12 s with 3 minions gives a ball every 4 s.
    const double every = interval / static_cast<double>(count);
    std::string text = Numbers::counted(std::to_string(count), "minion") + ", one ball every " +
                       trimmed(every, every < 10 ? 2 : 1) + " s";
    if (count > 1) text += " (each every " + trimmed(interval, 1) + " s)";
    return text;
}

}  // namespace ShopText
