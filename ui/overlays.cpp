/*
 * Keeps one shared list of open overlays by address, compared but never dereferenced; join skips
 * duplicates, and leaving twice is harmless.
 */
#include "ui/overlays.h"

#include <algorithm>
#include <vector>

namespace Overlays {

namespace {

std::vector<const void*>& open_set() {
    static std::vector<const void*> set;
    return set;
}

}  // namespace

void join(const void* overlay) {
    auto& set = open_set();
    if (std::find(set.begin(), set.end(), overlay) == set.end()) set.push_back(overlay);
}

void leave(const void* overlay) { std::erase(open_set(), overlay); }

bool any_open() { return !open_set().empty(); }

}  // namespace Overlays
