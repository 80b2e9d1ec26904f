// Mulberry32: the seeded 32-bit generator behind every random decision of the
// simulation and of board generation. The count and order of draws matter.
#pragma once

#include <cassert>
#include <cmath>
#include <cstdint>
#include <vector>

class Rng {
public:
    static constexpr std::int64_t MASK = 4294967295;

    // Any integer seed; a negative one contributes its two's-complement low 32 bits.
    explicit Rng(std::int64_t seed = 0) : _a(static_cast<std::uint32_t>(seed & MASK)) {}

    // Low 32 bits of the product of the low 32 bits of a and b, from 16-bit halves.
    static std::int64_t imul(std::int64_t a, std::int64_t b) {
        const std::int64_t ua = a & MASK;
        const std::int64_t ub = b & MASK;
        const std::int64_t ah = ua >> 16, al = ua & 65535;
        const std::int64_t bh = ub >> 16, bl = ub & 65535;
        return (al * bl + (((ah * bl + al * bh) & 65535) << 16)) & MASK;
    }

    // The next value in [0, 1), a multiple of 2^-32. Unsigned 32-bit arithmetic
    // wraps exactly as imul and the masks do, in fewer instructions.
    double next() {
        _a += STEP;
        return _value_of(_a);
    }

    // What the draw after `ahead` further draws will give, without drawing anything:
    // the state only ever moves by a fixed step, so any later draw can be looked at.
    double peek(std::uint32_t ahead) const { return _value_of(_a + (ahead + 1) * STEP); }
    // The 32 bits behind the same draw: peek(ahead) is peek_bits(ahead) / 2^32.
    std::uint32_t peek_bits(std::uint32_t ahead) const { return _bits_of(_a + (ahead + 1) * STEP); }
    // The bits of every second draw: out[i] = peek_bits(ahead + 2 * i) for i < count,
    // the same on every build: eight at a time where the processor has AVX2 (asked
    // at run time), four where it has SSE2, else one by one.
    void peek_bits_of_every_second(std::uint32_t ahead, std::uint32_t* out, std::size_t count) const;
    // Moves on as `draws` draws would; the state wraps every 2^32 draws.
    void skip(std::uint64_t draws) { _a += static_cast<std::uint32_t>(draws) * STEP; }

    // lo … hi inclusive; always one draw, even when lo == hi.
    std::int64_t int_range(std::int64_t lo, std::int64_t hi) {
        return lo + static_cast<std::int64_t>(std::floor(next() * static_cast<double>(hi - lo + 1)));
    }

    // One draw; callers make sure the list is not empty.
    template <typename T>
    const T& pick(const std::vector<T>& list) {
        assert(!list.empty());
        return list[static_cast<std::size_t>(std::floor(next() * static_cast<double>(list.size())))];
    }

    std::int64_t state() const { return _a; }

private:
    static constexpr std::uint32_t STEP = 1831565813u;

    static std::uint32_t _bits_of(std::uint32_t state) {
        std::uint32_t t = state;
        t = (t ^ (t >> 15)) * (t | 1u);
        t = t ^ (t + (t ^ (t >> 7)) * (t | 61u));
        return t ^ (t >> 14);
    }
    static double _value_of(std::uint32_t state) { return static_cast<double>(_bits_of(state)) / 4294967296.0; }

    std::uint32_t _a;
};
