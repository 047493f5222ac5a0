// The program's random numbers: one generator, seeded once, mixed with the clock on request.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace forms {

class RandomSource {
public:
    // Unseeded, the sequence is the same on every run, as it was in the old runtime.
    RandomSource() = default;
    explicit RandomSource(std::uint64_t seed_value) : engine_(seed_value) {}

    void seed(std::uint64_t seed_value) { engine_.seed(seed_value); }
    // Mixes the clock into the current state rather than replacing it, so reseeding twice with
    // the same tick count does not replay the same numbers.
    void reseed_from_clock(std::uint64_t clock_ticks);

    // 0 <= r < 1.
    double next_uniform();
    // Int(r * n + 1): 1..n for n >= 1.
    int draw(int n);

    // Test seam: next_uniform returns these values in order, cycling. Each must lie in [0, 1).
    void set_sequence(std::vector<double> values);
    void clear_sequence();

private:
    std::mt19937_64 engine_;
    std::vector<double> sequence_;
    std::size_t next_in_sequence_ = 0;
};

}  // namespace forms
