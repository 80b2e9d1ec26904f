#include "game/save_json_reader.h"

#include <new>
#include <string>
#include <unordered_map>
#include <vector>

namespace Save {

namespace {

using Json = nlohmann::ordered_json;

// Builds the document as the parser reports it. The parser's own builder looks up
// every key in the ordered map it fills, which makes a map of many keys quadratic.
class Builder {
public:
    explicit Builder(int max_depth) : _max_depth(max_depth) {}

    bool null() { return _value(nullptr); }
    bool boolean(bool v) { return _value(v); }
    bool number_integer(Json::number_integer_t v) { return _value(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return _value(v); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return _value(v); }
    bool string(Json::string_t& v) { return _value(std::move(v)); }
    bool binary(Json::binary_t&) { return false; }

    bool start_object(std::size_t) { return _open(Json::object()); }
    bool start_array(std::size_t) { return _open(Json::array()); }
    bool end_object() { return _close(); }
    bool end_array() { return _close(); }

    bool key(Json::string_t& name) {
        Frame& top = _stack.back();
        auto& members = top.value->get_ref<Json::object_t&>();
        const auto [at, added] = top.index.try_emplace(name, members.size());
        if (added) members.emplace_back(name, nullptr);
        _slot = &(members.begin() + static_cast<std::ptrdiff_t>(at->second))->second;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    Json take() { return std::move(_root); }

private:
    struct Frame {
        Json* value;
        std::unordered_map<std::string, std::size_t> index;  // objects only
    };

    bool _value(Json v) {
        _place(std::move(v));
        return true;
    }

    // Where the next value goes: the root, the end of an open list, or the slot of
    // the key just read.
    Json* _place(Json v) {
        if (_stack.empty()) {
            _root = std::move(v);
            return &_root;
        }
        Json& container = *_stack.back().value;
        if (container.is_array()) {
            container.push_back(std::move(v));
            return &container.back();
        }
        *_slot = std::move(v);
        return _slot;
    }

    bool _open(Json empty) {
        if (static_cast<int>(_stack.size()) >= _max_depth) return false;
        _stack.push_back({_place(std::move(empty)), {}});
        return true;
    }

    bool _close() {
        _stack.pop_back();
        return true;
    }

    int _max_depth;
    Json _root;
    std::vector<Frame> _stack;
    Json* _slot = nullptr;
};

// Listens to the parse of one number literal for the parser's refusal of a number
// that no double holds ("number overflow", error 406).
struct OverflowProbe {
    bool overflow = false;

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t) { return true; }
    bool number_unsigned(Json::number_unsigned_t) { return true; }
    bool number_float(Json::number_float_t, const Json::string_t&) { return true; }
    bool string(Json::string_t&) { return true; }
    bool binary(Json::binary_t&) { return true; }
    bool start_object(std::size_t) { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_object() { return true; }
    bool end_array() { return true; }
    bool key(Json::string_t&) { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        overflow = e.id == 406;
        return false;
    }
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The end of the JSON number literal that starts at `at`, or `at` when none does:
// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
std::size_t number_end(std::string_view text, std::size_t at) {
    std::size_t i = at;
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < text.size() && is_digit(text[i])) ++i;
        return i > from;
    };
    if (i < text.size() && text[i] == '-') ++i;
    if (i < text.size() && text[i] == '0') {
        ++i;
    } else if (!digits()) {
        return at;
    }
    if (i + 1 < text.size() && text[i] == '.' && is_digit(text[i + 1])) {
        ++i;
        digits();
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t exponent = i + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        if (exponent < text.size() && is_digit(text[exponent])) {
            i = exponent;
            digits();
        }
    }
    return i;
}

// Whether the parser would refuse this number literal as too large for a double.
// Only a literal with an exponent or of more digits than a double's range can be.
bool overflows(std::string_view literal) {
    constexpr std::size_t DIGITS_OF_THE_LARGEST_DOUBLE = 309;
    if (literal.find_first_of("eE") == std::string_view::npos && literal.size() < DIGITS_OF_THE_LARGEST_DOUBLE) {
        return false;
    }
    OverflowProbe probe;
    Json::sax_parse(literal.begin(), literal.end(), &probe);
    return probe.overflow;
}

// The text with every number literal too large for a double (1e400) written as
// null, or none when it holds no such literal. The parser refuses a whole text
// for one such number; as null it is what every reader of a key takes it for, no
// finite number, and only that key falls back to its default. Texts inside strings
// are left alone, and a literal run into by a character that cannot follow a
// number stays as it is, so no text that is not JSON becomes JSON.
std::optional<std::string> with_overflows_as_null(std::string_view text) {
    std::optional<std::string> out;
    std::size_t copied = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                in_string = false;
            }
            continue;
        }
        if (c == '"') {
            in_string = true;
            continue;
        }
        if (c != '-' && !is_digit(c)) continue;
        const std::size_t end = number_end(text, i);
        if (end == i) continue;
        const bool run_on =
            end < text.size() && std::string_view("0123456789+-.eE").find(text[end]) != std::string_view::npos;
        if (!run_on && overflows(text.substr(i, end - i))) {
            if (!out) out.emplace();
            out->append(text.substr(copied, i - copied)).append("null");
            copied = end;
        }
        i = end - 1;
    }
    if (out) out->append(text.substr(copied));
    return out;
}

}  // namespace

std::optional<Json> read_json(std::string_view text, int max_depth) {
    try {
        const std::optional<std::string> readable = with_overflows_as_null(text);
        if (readable) text = *readable;
        Builder builder(max_depth);
        if (!Json::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
        return builder.take();
    } catch (const std::bad_alloc&) {  // the text may be good: the caller decides
        throw;
    } catch (...) {
        return std::nullopt;
    }
}

void append_new_key(Json& object, const std::string& key, Json value) {
    object.get_ref<Json::object_t&>().emplace_back(key, std::move(value));
}

}  // namespace Save
