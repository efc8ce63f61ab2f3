#pragma once

#include "oracle/Random.h"

#include <QtTest>

#include <deque>
#include <initializer_list>
#include <stdexcept>

// Hands out a fixed list of values and counts what was taken. Running out
// is a test failure, not a value.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::initializer_list<double> values = {}) : values_(values) {}

    double next() override
    {
        if (values_.empty())
            throw std::runtime_error("scripted random values ran out");
        const double value = values_.front();
        values_.pop_front();
        ++taken_;
        return value;
    }
    void seedFromClock() override { ++seeds_; }

    void add(std::initializer_list<double> values) { values_.insert(values_.end(), values); }
    int taken() const { return taken_; }
    int seeds() const { return seeds_; }

private:
    std::deque<double> values_;
    int taken_ = 0;
    int seeds_ = 0;
};

// Installs a scripted generator for the life of a test.
class ScriptedRandomScope {
public:
    explicit ScriptedRandomScope(std::initializer_list<double> values = {})
    {
        auto scripted = std::make_unique<ScriptedRandom>(values);
        random_ = scripted.get();
        previous_ = ProgramRandom::install(std::move(scripted));
    }
    ~ScriptedRandomScope() { ProgramRandom::install(std::move(previous_)); }
    ScriptedRandom& operator*() { return *random_; }
    ScriptedRandom* operator->() { return random_; }

private:
    ScriptedRandom* random_;
    std::unique_ptr<RandomSource> previous_;
};
