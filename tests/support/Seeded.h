// The seeded numbers every walk draws its steps from: splitmix64, so a seed
// gives the same steps on every machine and a failure replays from its seed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace testsupport {

class Seeded {
public:
    explicit Seeded(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int below(int n) { return int(next() % std::uint64_t(n)); }
    template <typename T, std::size_t N>
    const T& pick(const T (&from)[N])
    {
        return from[below(int(N))];
    }

private:
    std::uint64_t state_;
};

}  // namespace testsupport
