/*
 * Provides the program-wide random source. It is a 64-bit Mersenne Twister seeded from two clocks,
 * held in a static slot that is created on first use and that install can swap out.
 */
#include "oracle/Random.h"

#include <chrono>
#include <random>

namespace {

class ClockSeededRandom final : public RandomSource {
public:
    ClockSeededRandom() { seedFromClock(); }

    double next() override
    {
        // 53 random bits scaled by 2^-53: every value is exact and below 1,
        // which std::generate_canonical does not promise.
        return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    }

    // Feeding both the wall-clock and the steady-clock counts through seed_seq spreads them over
    // the engine's whole state.
    void seedFromClock() override
    {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        const auto ticks = std::chrono::steady_clock::now().time_since_epoch();
        std::seed_seq seed{static_cast<unsigned long long>(now.count()),
                           static_cast<unsigned long long>(ticks.count())};
        engine_.seed(seed);
    }

private:
    std::mt19937_64 engine_;
};

std::unique_ptr<RandomSource>& slot()
{
    static std::unique_ptr<RandomSource> current = std::make_unique<ClockSeededRandom>();
    return current;
}

} // namespace

namespace ProgramRandom {

RandomSource& source()
{
    return *slot();
}

std::unique_ptr<RandomSource> install(std::unique_ptr<RandomSource> replacement)
{
    // After the swap, replacement holds the old source. A reference taken earlier from source()
    // stays valid only while the caller keeps that returned pointer alive.
    std::swap(slot(), replacement);
    return replacement;
}

} // namespace ProgramRandom
