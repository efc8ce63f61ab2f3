#pragma once

// What every part of the painting shares: the picture's size, the
// fixed-seed random numbers, angles and colours.

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPointF>

#include <cstdint>
#include <numbers>

namespace treeart {

// Every tree is painted in these units; the output sizes scale them.
constexpr int W = 125;
constexpr int H = 129;
constexpr int SS = 4; // supersampling factor of the baseline picture
constexpr double PI = std::numbers::pi;

// xorshift32: small, fast and identical on every platform (unlike the
// standard distributions, whose output differs between libraries).
class Rng {
public:
    explicit Rng(std::uint32_t seed) : s_(seed ? seed * 2654435761u : 0x9e3779b9u) { next(); }
    std::uint32_t next()
    {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    double unit() { return (next() >> 8) * (1.0 / 16777216.0); }
    double range(double a, double b) { return a + (b - a) * unit(); }
    int pick(int n) { return int(next() % std::uint32_t(n)); }
    bool chance(double p) { return unit() < p; }

private:
    std::uint32_t s_;
};

// Angles: 0 points up, positive turns clockwise (to the right).
QPointF dirOf(double a);
double angOf(QPointF d);
double deg(double a);
// Point of the quadratic curve from a over c to b.
QPointF bez(QPointF a, QPointF c, QPointF b, double t);
QColor mix(const QColor& a, const QColor& b, double t);
QColor withAlpha(QColor c, int a);
QColor jitter(Rng& r, const QColor& c, int amount);
QPen roundPen(const QColor& c, double w);

// Translates and rotates so that local (0,-1) is the direction `ang`.
class Local {
public:
    Local(QPainter& p, QPointF pos, double ang, double scale = 1.0) : p_(p)
    {
        p_.save();
        p_.translate(pos);
        p_.rotate(deg(ang));
        p_.scale(scale, scale);
    }
    ~Local() { p_.restore(); }
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;

private:
    QPainter& p_;
};

} // namespace treeart
