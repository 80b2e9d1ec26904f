// The batched look ahead of the generator: the board's top-ups look at the x draws
// of thousands of darts, and eight lanes of AVX2 (where the processor has it) or
// four of SSE2 hash them faster than one by one. Without either (the browser
// build) the same states go through the scalar hash; all give the same bits.
#include "game/rng.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define PEGFALL_RNG_AVX2 1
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

// Rng::_bits_of on four states.
__m128i bits_of_lanes(__m128i t) {
    t = multiply_lanes(_mm_xor_si128(t, _mm_srli_epi32(t, 15)), _mm_or_si128(t, _mm_set1_epi32(1)));
    const __m128i m = multiply_lanes(_mm_xor_si128(t, _mm_srli_epi32(t, 7)), _mm_or_si128(t, _mm_set1_epi32(61)));
    t = _mm_xor_si128(t, _mm_add_epi32(t, m));
    return _mm_xor_si128(t, _mm_srli_epi32(t, 14));
}
#endif

#if defined(PEGFALL_RNG_AVX2)
// Eight lanes where the processor has AVX2, chosen at run time: the build itself
// assumes no more than SSE2. Returns how many of the count it did.
__attribute__((target("avx2"))) std::size_t bits_of_eight_lanes(std::uint32_t state, std::uint32_t two,
                                                                std::uint32_t* out, std::size_t count) {
    __m256i t0 =
        _mm256_mullo_epi32(_mm256_set1_epi32(static_cast<int>(two)), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    __m256i lanes = _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(state)), t0);
    const __m256i eight_on = _mm256_set1_epi32(static_cast<int>(8 * two));
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8) {
        __m256i t = lanes;
        t = _mm256_mullo_epi32(_mm256_xor_si256(t, _mm256_srli_epi32(t, 15)), _mm256_or_si256(t, _mm256_set1_epi32(1)));
        const __m256i m =
            _mm256_mullo_epi32(_mm256_xor_si256(t, _mm256_srli_epi32(t, 7)), _mm256_or_si256(t, _mm256_set1_epi32(61)));
        t = _mm256_xor_si256(t, _mm256_add_epi32(t, m));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_xor_si256(t, _mm256_srli_epi32(t, 14)));
        lanes = _mm256_add_epi32(lanes, eight_on);
    }
    return i;
}
#endif

}  // namespace

void Rng::peek_bits_of_every_second(std::uint32_t ahead, std::uint32_t* out, std::size_t count) const {
    std::uint32_t state = _a + (ahead + 1) * STEP;  // the state of the first draw looked at
    std::size_t i = 0;
#if defined(PEGFALL_RNG_AVX2)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) {
        i = bits_of_eight_lanes(state, 2 * STEP, out, count);
        state += static_cast<std::uint32_t>(i) * (2 * STEP);
    }
#endif
#if defined(__SSE2__)
    constexpr std::uint32_t TWO = 2 * STEP;
    const std::size_t from = i;
    __m128i lanes = _mm_setr_epi32(static_cast<int>(state), static_cast<int>(state + TWO),
                                   static_cast<int>(state + 2 * TWO), static_cast<int>(state + 3 * TWO));
    const __m128i four_on = _mm_set1_epi32(static_cast<int>(4 * TWO));
    for (; i + 4 <= count; i += 4) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), bits_of_lanes(lanes));
        lanes = _mm_add_epi32(lanes, four_on);
    }
    state += static_cast<std::uint32_t>(i - from) * TWO;
#endif
    for (; i < count; ++i, state += 2 * STEP) out[i] = _bits_of(state);
}
