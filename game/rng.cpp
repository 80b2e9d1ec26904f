// The batched look ahead of the generator: the board's top-ups look at the x draws
// of thousands of darts, and four lanes of SSE2 hash them faster than one by one.
// Without SSE2 (the browser build) the same states go through the scalar hash.
#include "game/rng.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__SSE2__)
// The low 32 bits of each lane's product: SSE2 multiplies only the even lanes at
// once, so the odd ones are shifted down and multiplied apart.
__m128i multiply_lanes(__m128i a, __m128i b) {
    const __m128i even = _mm_mul_epu32(a, b);
    const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(a, 32), _mm_srli_epi64(b, 32));
    return _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                              _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
}

// Rng::bits_of on four states.
__m128i bits_of_lanes(__m128i t) {
    t = multiply_lanes(_mm_xor_si128(t, _mm_srli_epi32(t, 15)), _mm_or_si128(t, _mm_set1_epi32(1)));
    const __m128i m = multiply_lanes(_mm_xor_si128(t, _mm_srli_epi32(t, 7)), _mm_or_si128(t, _mm_set1_epi32(61)));
    t = _mm_xor_si128(t, _mm_add_epi32(t, m));
    return _mm_xor_si128(t, _mm_srli_epi32(t, 14));
}
#endif

}  // namespace

void Rng::peek_bits_of_every_second(std::uint32_t ahead, std::uint32_t* out, std::size_t count) const {
    std::uint32_t state = _a + (ahead + 1) * STEP;  // the state of the first draw looked at
    std::size_t i = 0;
#if defined(__SSE2__)
    constexpr std::uint32_t TWO = 2 * STEP;
    __m128i lanes = _mm_setr_epi32(static_cast<int>(state), static_cast<int>(state + TWO),
                                   static_cast<int>(state + 2 * TWO), static_cast<int>(state + 3 * TWO));
    const __m128i four_on = _mm_set1_epi32(static_cast<int>(4 * TWO));
    for (; i + 4 <= count; i += 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), bits_of_lanes(lanes));
        lanes = _mm_add_epi32(lanes, four_on);
    }
    state += static_cast<std::uint32_t>(i) * TWO;
#endif
    for (; i < count; ++i, state += 2 * STEP) out[i] = bits_of(state);
}
