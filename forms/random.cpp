/*
 * A 64-bit Mersenne Twister supplies the numbers. Once a test sequence is set, it takes precedence
 * until it is cleared, and draw builds on next_uniform either way.
 */
#include "forms/random.h"

#include "forms/errors.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace forms {

void RandomSource::reseed_from_clock(std::uint64_t clock_ticks)
{
    // Drawing this output also advances the engine before it is reseeded.
    const std::uint64_t state = engine_();
    std::seed_seq mixed{static_cast<std::uint32_t>(state), static_cast<std::uint32_t>(state >> 32),
                        static_cast<std::uint32_t>(clock_ticks), static_cast<std::uint32_t>(clock_ticks >> 32)};
    engine_.seed(mixed);
}

double RandomSource::next_uniform()
{
    if (!sequence_.empty()) {
        // Cycles through the list: with {0.1, 0.5} the calls return 0.1, 0.5, 0.1 and so on.
        const double r = sequence_[next_in_sequence_];
        next_in_sequence_ = (next_in_sequence_ + 1) % sequence_.size();
        return r;
    }
    // The top 53 bits scaled exactly: generate_canonical may round up to 1.0 on some libraries.
    return static_cast<double>(engine_() >> 11) * 0x1p-53;
}

// With n = 6, r = 0.999 gives floor(6.994) = 6 and r = 0 gives 1.
int RandomSource::draw(int n) { return static_cast<int>(std::floor(next_uniform() * n + 1)); }

void RandomSource::set_sequence(std::vector<double> values)
{
    // The negated test also rejects NaN.
    if (std::any_of(values.begin(), values.end(), [](double r) { return !(r >= 0 && r < 1); }))
        raise(kInvalidProcedureCall);
    sequence_ = std::move(values);
    next_in_sequence_ = 0;
}

void RandomSource::clear_sequence()
{
    sequence_.clear();
    next_in_sequence_ = 0;
}

}  // namespace forms
