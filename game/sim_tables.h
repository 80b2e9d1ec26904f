// Small tables keyed by ball, peg or minion id. Entries live in one vector kept in
// id order, so lookups are a binary search and a warmed-up table never allocates.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

template <typename T>
class IdMap {
public:
    T* find(std::int64_t id) {
        auto it = _lower(id);
        return it != _entries.end() && it->first == id ? &it->second : nullptr;
    }
    const T* find(std::int64_t id) const { return const_cast<IdMap*>(this)->find(id); }
    bool contains(std::int64_t id) const { return find(id) != nullptr; }

    // The entry for id, made with T's default when there is none.
    T& operator[](std::int64_t id) {
        auto it = _lower(id);
        if (it == _entries.end() || it->first != id) it = _entries.insert(it, {id, T{}});
        return it->second;
    }
    void erase(std::int64_t id) {
        auto it = _lower(id);
        if (it != _entries.end() && it->first == id) _entries.erase(it);
    }
    template <typename Pred>
    void erase_if(Pred pred) {
        std::erase_if(_entries, [&](const auto& e) { return pred(e.first); });
    }
    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }

private:
    using Entries = std::vector<std::pair<std::int64_t, T>>;
    typename Entries::iterator _lower(std::int64_t id) {
        return std::lower_bound(_entries.begin(), _entries.end(), id,
                                [](const auto& e, std::int64_t key) { return e.first < key; });
    }
    Entries _entries;
};

class IdSet {
public:
    bool contains(std::int64_t id) const { return std::binary_search(_ids.begin(), _ids.end(), id); }
    // True when the id was not there yet.
    bool insert(std::int64_t id) {
        auto it = std::lower_bound(_ids.begin(), _ids.end(), id);
        if (it != _ids.end() && *it == id) return false;
        _ids.insert(it, id);
        return true;
    }
    void erase(std::int64_t id) {
        auto it = std::lower_bound(_ids.begin(), _ids.end(), id);
        if (it != _ids.end() && *it == id) _ids.erase(it);
    }
    template <typename Pred>
    void erase_if(Pred pred) {
        std::erase_if(_ids, pred);
    }
    void clear() { _ids.clear(); }
    bool empty() const { return _ids.empty(); }
    std::size_t size() const { return _ids.size(); }

private:
    std::vector<std::int64_t> _ids;
};
