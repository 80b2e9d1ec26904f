// This test binary's own operator new, which counts allocations while a test asks
// it to and fails those of a given size or more, as a machine short of memory would.
#pragma once

#include <cstddef>

namespace HeapWatch {

inline bool counting = false;
inline long allocations = 0;
// Allocations of at least this many bytes throw std::bad_alloc; 0 fails none.
inline std::size_t failing_from = 0;

// Fails every allocation of `bytes` or more while it lives.
class ShortOfMemory {
public:
    explicit ShortOfMemory(std::size_t bytes) { failing_from = bytes; }
    ~ShortOfMemory() { failing_from = 0; }
    ShortOfMemory(const ShortOfMemory&) = delete;
    ShortOfMemory& operator=(const ShortOfMemory&) = delete;
};

}  // namespace HeapWatch
