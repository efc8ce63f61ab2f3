/*
 * Helpers shared by the painting code: angles measured clockwise from up, turned into and back out
 * of unit directions, points on quadratic curves, colour blends and random tweaks, and
 * round-capped pens.
 */
#include "Basics.h"

#include <algorithm>
#include <cmath>

namespace treeart {

// Angles: 0 points up, positive turns clockwise (to the right).
QPointF dirOf(double a)
{
    // Screen y grows downwards, so angle 0 gives (0,-1), which is up, and π/2 gives (1,0), to the
    // right.
    return {std::sin(a), -std::cos(a)};
}
double angOf(QPointF d)
{
    // Undoes dirOf: (1,0) gives π/2.
    return std::atan2(d.x(), -d.y());
}
double deg(double a)
{
    return a * 180.0 / PI;
}
QPointF bez(QPointF a, QPointF c, QPointF b, double t)
{
    const double u = 1 - t;
    return a * (u * u) + c * (2 * u * t) + b * (t * t);
}
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}
QColor withAlpha(QColor c, int a)
{
    c.setAlpha(a);
    return c;
}
QColor jitter(Rng& r, const QColor& c, int amount)
{
    // Moves each colour channel by up to ±amount, clamped to 0..255. Alpha is kept.
    auto j = [&](int v) { return std::clamp(v + int(r.range(-amount, amount)), 0, 255); };
    return QColor(j(c.red()), j(c.green()), j(c.blue()), c.alpha());
}

QPen roundPen(const QColor& c, double w)
{
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace treeart
