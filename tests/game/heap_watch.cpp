/*
 * Replaces the global operator new and delete with malloc and free, so HeapWatch's variables can
 * count allocations or make large ones fail.
 */
#include "heap_watch.h"

#include <cstdlib>
#include <new>

void* operator new(std::size_t size) {
    if (HeapWatch::counting) ++HeapWatch::allocations;
    if (HeapWatch::failing_from != 0 && size >= HeapWatch::failing_from) throw std::bad_alloc();
    // malloc may return null for zero bytes, which would look like a failure, so one byte is
    // requested instead.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
