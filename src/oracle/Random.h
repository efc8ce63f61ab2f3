#pragma once

#include <memory>

// Source of uniform values in [0, 1). The whole program shares one; tests
// install a scripted one to choose what the oracle draws.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    virtual void seedFromClock() = 0;
};

namespace ProgramRandom {

RandomSource& source();
// Replaces the shared source; returns the previous one.
std::unique_ptr<RandomSource> install(std::unique_ptr<RandomSource> replacement);

inline double next()
{
    return source().next();
}
inline void seedFromClock()
{
    source().seedFromClock();
}

} // namespace ProgramRandom
