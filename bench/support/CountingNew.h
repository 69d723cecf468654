// Replaces the global operator new of the benchmark that includes it, counting every heap byte
// requested, so memory figures include what signals, parameter items and handles allocate.
// Include it from exactly one source file of a benchmark.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

// GCC 12 mistakes the malloc/free pair inside replaced operators for a mismatch.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

inline std::atomic<std::size_t> g_requestedBytes{0};

void* operator new(std::size_t size)
{
    g_requestedBytes += size;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
