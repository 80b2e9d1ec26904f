// Upgrade levels and upgrade toggles by id, kept in the order each id was first
// set, which is the order the save file lists them in (coin upgrades in order of
// first purchase). Ids the catalogue does not know are kept, so a save written
// with a later catalogue loses nothing. Lookups go through a hashed index.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

template <typename Value>
class OrderedMap {
public:
    using Entry = std::pair<std::string, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [id, value] : entries) set(id, value);
    }

    // The value stored under `id`, or null.
    const Value* find(std::string_view id) const {
        const auto it = _index.find(id);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    // Changes the value of a known id where it stands, or adds the id at the end.
    void set(std::string_view id, Value value) {
        // One hash of the id whether it is known or new.
        const auto [it, added] = _index.try_emplace(std::string(id), _entries.size());
        if (!added) {
            _entries[it->second].second = std::move(value);
            return;
        }
        _entries.emplace_back(it->first, std::move(value));
    }
    // Room for `count` ids without growing, for a reader that knows how many come.
    void reserve(std::size_t count) {
        _entries.reserve(count);
        _index.reserve(count);
    }

    const std::vector<Entry>& entries() const { return _entries; }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }

    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a._entries == b._entries; }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
    };
    std::vector<Entry> _entries;
    std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>> _index;
};

// Levels beyond this are read as this, so that whole-number arithmetic on a level
// (a hand-edited save may hold 1e300) can never overflow.
inline constexpr std::int64_t MAX_READ_LEVEL = std::int64_t{1} << 31;

// A stored level or count as every rule counts it: a finite number above 0 as its
// floor, capped at MAX_READ_LEVEL; anything else (negative, NaN, infinite) as 0.
inline std::int64_t whole_level(double stored) {
    // NaN fails every comparison, so it lands on 0 as well.
    if (!(stored > 0) || !std::isfinite(stored)) return 0;
    return static_cast<std::int64_t>(std::floor(std::fmin(stored, static_cast<double>(MAX_READ_LEVEL))));
}

// Coin or gem levels. The stored values are what the save file holds; `level`
// is what the rules count.
class Levels : public OrderedMap<double> {
public:
    using OrderedMap::OrderedMap;

    // The whole level of `id`; 0 when it is missing.
    std::int64_t level(std::string_view id) const {
        const double* stored = find(id);
        return stored ? whole_level(*stored) : 0;
    }
};

// The upgrades the player switched off or on again, by id.
class Toggles : public OrderedMap<bool> {
public:
    using OrderedMap::OrderedMap;

    // On unless the player switched it off.
    bool on(std::string_view id) const {
        const bool* stored = find(id);
        return !stored || *stored;
    }
};
