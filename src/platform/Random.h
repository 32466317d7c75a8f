#pragma once
// Chance as the program sees it. Whatever picks at random (the magic stamps'
// pictures, say) takes a RandomSource from its services, so tests seed it.
#include <cstdint>
#include <random>

namespace brivo {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number from `low` to `high`, both included.
    virtual int uniform(int low, int high) = 0;
    // A number from 0 up to, not including, 1.
    virtual double unit() = 0;
};

// A uniform generator from a seed: the program seeds it from the system's
// entropy, tests from a fixed number.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    int uniform(int low, int high) override { return std::uniform_int_distribution<int>(low, high)(engine_); }
    double unit() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937_64 engine_;
};

} // namespace brivo
