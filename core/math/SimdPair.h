// Two doubles in one SSE register (GCC vector extension) for the 4x4 matrix kernels. Each lane
// does exactly the scalar operations, so results are bit for bit those of the plain expressions.
#pragma once

#include <cstring>

namespace VMath {
namespace SimdPair {

typedef double Pair __attribute__((vector_size(16)));

inline Pair splat(double x) { return Pair{x, x}; }

inline Pair load(const double* p)
{
    Pair v;
    std::memcpy(&v, p, sizeof(v));
    return v;
}

inline void store(double* p, const Pair& v) { std::memcpy(p, &v, sizeof(v)); }

}  // namespace SimdPair
}  // namespace VMath
