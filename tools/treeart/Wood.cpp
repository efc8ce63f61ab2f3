/*
 * Paints tree limbs as tapered curves and grows crowns from them recursively. grow draws each limb
 * through drawLimb, may add thorns, records the limb's end as a Node, then recurses from that end
 * with shorter, thinner children until the style's depth. Random values are taken from the
 * generator in a fixed order, so reordering any call changes every later choice.
 */
#include "Wood.h"

#include <QLinearGradient>
#include <algorithm>
#include <cmath>

namespace treeart {

void drawLimb(QPainter& p, const Limb& l, const Bark& bark)
{
    p.setPen(Qt::NoPen);
    // Shading depends on the middle width: limbs wider than 1.3 units get a light-to-dark gradient
    // across them, thinner ones a flat base colour.
    const double w = l.width(0.5);
    if (w > 1.3) {
        const QPointF m = l.at(0.5), n = l.normal(0.5);
        QLinearGradient g(m - n * (w * 0.5), m + n * (w * 0.5));
        g.setColorAt(0, bark.light);
        g.setColorAt(0.45, bark.base);
        g.setColorAt(1, bark.dark);
        p.setBrush(g);
    } else {
        p.setBrush(bark.base);
    }
    p.drawPath(l.outline());
    // A disc of the end width caps the tip, so children starting there join without a notch.
    p.drawEllipse(l.b, l.wb / 2, l.wb / 2);
}

void grow(QPainter& p, Rng& r, const GrowStyle& s, const Bark& bark, QPointF base, double ang, double len,
          double w, int level, std::vector<Node>& nodes)
{
    const QPointF end = base + dirOf(ang) * len;
    const QPointF perp(std::cos(ang), std::sin(ang));
    const QPointF mid = (base + end) * 0.5 + perp * (r.range(-s.bend, s.bend) * len);
    // Width shrinks by widthDecay per level but not below 0.35, e.g. 4 × 0.62 = 2.48.
    const double we = std::max(0.35, w * s.widthDecay);
    const Limb l{base, mid, end, w, we};
    drawLimb(p, l, bark);
    // Only limbs thinner than 3.2 at the base get three spikes, 0.9 radians off the tangent to a
    // random side, reaching 1.6 units past the edge.
    if (s.thorns && w < 3.2) {
        p.setPen(roundPen(s.thornColor, 0.45));
        for (int k = 0; k < 3; ++k) {
            const double t = r.range(0.15, 0.9);
            const double side = r.chance(0.5) ? 1 : -1;
            const QPointF at = l.at(t);
            const double a = angOf(l.tangent(t)) + side * 0.9;
            p.drawLine(at, at + dirOf(a) * (l.width(t) * 0.5 + 1.6));
        }
    }
    // Children follow the curve's direction at its end rather than ang, so the bend carries on
    // into them.
    const double endAng = angOf(l.tangent(1));
    nodes.push_back({end, endAng, level, we});
    // With depth 4 and a start at level 0, limbs exist at levels 0 to 3.
    if (level + 1 >= s.depth)
        return;
    const int kids = s.minKids + r.pick(s.maxKids - s.minKids + 1);
    for (int k = 0; k < kids; ++k) {
        // f spreads children evenly over -1 to 1: three kids get -1, 0, 1, and a single child gets
        // 0.
        const double f = kids == 1 ? 0.0 : (double(k) / (kids - 1) - 0.5) * 2;
        double a = endAng + f * s.spread + r.range(-s.jitter, s.jitter) + s.bias;
        // upward scales the whole angle towards zero after spread, jitter and bias are added.
        a *= (1 - s.upward);
        grow(p, r, s, bark, end, a, len * s.lenDecay * r.range(1 - s.lenJitter, 1 + s.lenJitter), we,
             level + 1, nodes);
    }
}

} // namespace treeart
