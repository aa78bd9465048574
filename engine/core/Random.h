#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one random source of the app, seedable so tests replay the same draws.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    void seed(std::uint64_t seed) { engine_.seed(seed); }
    // A whole number in [low, high]; the bounds may come in either order.
    std::int64_t integer(std::int64_t low, std::int64_t high);
    // A whole number in [1, high].
    std::int64_t integer(std::int64_t high) { return integer(1, high); }
    // A fraction in [0, 1).
    double fraction();

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
