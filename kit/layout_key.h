// A fingerprint of what a widget's size and the places of its children depend on.
// The tree mixes every widget's fields into one each frame; a fingerprint that
// differs from the last lays the widget and its ancestors out again, and a steady
// tree is not laid out at all.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <type_traits>

#include "platform/geometry.h"

namespace kit {

class LayoutKey {
public:
    template <class T>
    requires std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_pointer_v<T> LayoutKey& add(T value) {
        unsigned char bytes[sizeof value];
        std::memcpy(bytes, &value, sizeof value);
        return _mix(bytes, sizeof value);
    }
    LayoutKey& add(std::string_view text) { return add(text.size())._mix(text.data(), text.size()); }
    LayoutKey& add(platform::Vec2 v) { return add(v.x).add(v.y); }
    template <class T>
    LayoutKey& add(const std::optional<T>& v) {
        add(v.has_value());
        return v ? add(*v) : *this;
    }
    std::uint64_t value() const { return _hash; }

private:
    // FNV-1a over the bytes.
    LayoutKey& _mix(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) _hash = (_hash ^ p[i]) * 1099511628211ULL;
        return *this;
    }
    std::uint64_t _hash = 14695981039346656037ULL;
};

}  // namespace kit
