/*
 * Breaks text into lines and shortens single lines, measuring each candidate with the font.
 * wrap_text splits at line breaks and hands each paragraph to wrap_paragraph, which fills lines
 * word by word and turns to break_word for a word wider than a whole line. The helpers append
 * finished lines to the caller's list and carry the unfinished one in `line`. Nothing is kept
 * between calls.
 */
#include "kit/text_layout.h"

namespace kit {

// The lead byte's high bits give the length: 0xE2 >> 4 is 0xE, so 3 bytes. A stray continuation
// byte counts as 1, so a loop stepping by the result always advances.
std::size_t utf8_length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

namespace {

// Splits a word that is wider than the line into pieces that fit, whole characters each.
void break_word(const platform::Font& font, double size, std::string_view word, double width,
                std::vector<std::string>& lines, std::string& line) {
    for (std::size_t i = 0; i < word.size();) {
        // Clamped so that a sequence cut off at the end of the word does not carry `i` past it.
        const std::size_t n = std::min(utf8_length(static_cast<unsigned char>(word[i])), word.size() - i);
        std::string next = line + std::string(word.substr(i, n));
        // An empty line takes its character even when that is too wide; otherwise the loop would
        // push empty lines.
        if (!line.empty() && font.width(next, size) > width) {
            lines.push_back(line);
            line = std::string(word.substr(i, n));
        } else {
            line = std::move(next);
        }
        i += n;
    }
}

void wrap_paragraph(const platform::Font& font, double size, std::string_view para, double width,
                    std::vector<std::string>& lines) {
    std::string line;
    std::size_t pos = 0;
    while (pos <= para.size()) {
        std::size_t end = para.find(' ', pos);
        if (end == std::string_view::npos) end = para.size();
        const std::string_view word = para.substr(pos, end - pos);
        const std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        // An empty word comes from a leading or doubled space, or an empty paragraph, which still
        // yields one empty line.
        if (font.width(candidate, size) <= width || (line.empty() && word.empty())) {
            line = candidate;
        } else if (font.width(word, size) <= width) {
            lines.push_back(line);
            line = std::string(word);
        } else {
            if (!line.empty()) {
                lines.push_back(line);
                line.clear();
            }
            // The last piece stays in `line`, so the next word may join it.
            break_word(font, size, word, width, lines, line);
        }
        pos = end + 1;
    }
    lines.push_back(line);
}

}  // namespace

std::vector<std::string> wrap_text(const platform::Font& font, double size, std::string_view text, double width) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (true) {
        const std::size_t nl = text.find('\n', pos);
        const std::string_view para = text.substr(pos, nl == std::string_view::npos ? text.npos : nl - pos);
        // Without a positive width only explicit line breaks split the text.
        if (width <= 0) {
            lines.emplace_back(para);
        } else {
            wrap_paragraph(font, size, para, width, lines);
        }
        if (nl == std::string_view::npos) break;
        pos = nl + 1;
    }
    return lines;
}

std::string elide_text(const platform::Font& font, double size, std::string_view text, double width) {
    if (font.width(text, size) <= width) return std::string(text);
    static constexpr std::string_view ELLIPSIS = "…";
    // Drop whole characters from the end, and the spaces before the cut, until the
    // rest and the ellipsis fit.
    std::size_t end = text.size();
    // With "ab cd", the cut before "c" also drops the space and tries "ab…"; the last try is the
    // ellipsis alone.
    while (end > 0) {
        do {
            --end;
        } while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80);
        std::size_t keep = end;
        while (keep > 0 && text[keep - 1] == ' ') --keep;
        std::string cut = std::string(text.substr(0, keep)) + std::string(ELLIPSIS);
        if (font.width(cut, size) <= width) return cut;
    }
    return {};
}

}  // namespace kit
