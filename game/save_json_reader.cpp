#include "game/save_json_reader.h"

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

    bool null() { return value(nullptr); }
    bool boolean(bool v) { return value(v); }
    bool number_integer(Json::number_integer_t v) { return value(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return value(v); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return value(v); }
    bool string(Json::string_t& v) { return value(std::move(v)); }
    bool binary(Json::binary_t&) { return false; }

    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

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

    bool value(Json v) {
        place(std::move(v));
        return true;
    }

    // Where the next value goes: the root, the end of an open list, or the slot of
    // the key just read.
    Json* place(Json v) {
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

    bool open(Json empty) {
        if (static_cast<int>(_stack.size()) >= _max_depth) return false;
        _stack.push_back({place(std::move(empty)), {}});
        return true;
    }

    bool close() {
        _stack.pop_back();
        return true;
    }

    int _max_depth;
    Json _root;
    std::vector<Frame> _stack;
    Json* _slot = nullptr;
};

}  // namespace

std::optional<Json> read_json(std::string_view text, int max_depth) {
    try {
        Builder builder(max_depth);
        if (!Json::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
        return builder.take();
    } catch (...) {  // out of memory on a huge text: the text is refused, not the game
        return std::nullopt;
    }
}

void append_new_key(Json& object, const std::string& key, Json value) {
    object.get_ref<Json::object_t&>().emplace_back(key, std::move(value));
}

}  // namespace Save
