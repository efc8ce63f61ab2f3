#pragma once

// Trunks and branches: tapered curved limbs and the recursive growth that
// makes a crown of them.

#include "Basics.h"

#include <QPainterPath>

#include <cmath>
#include <vector>

namespace treeart {

struct Bark {
    QColor light, base, dark;
};

struct Limb {
    QPointF a, c, b;
    double wa, wb;

    QPointF at(double t) const { return bez(a, c, b, t); }
    QPointF tangent(double t) const
    {
        const QPointF d = (c - a) * (2 * (1 - t)) + (b - c) * (2 * t);
        const double l = std::hypot(d.x(), d.y());
        return l > 1e-9 ? d / l : QPointF(0, -1);
    }
    QPointF normal(double t) const
    {
        const QPointF d = tangent(t);
        return {-d.y(), d.x()};
    }
    double width(double t) const { return wa + (wb - wa) * t; }
    QPainterPath outline() const
    {
        constexpr int n = 14;
        std::vector<QPointF> left, right;
        for (int i = 0; i <= n; ++i) {
            const double t = double(i) / n;
            const QPointF pt = at(t), nr = normal(t);
            const double w = width(t) / 2;
            left.push_back(pt - nr * w);
            right.push_back(pt + nr * w);
        }
        QPainterPath path;
        path.moveTo(left.front());
        for (std::size_t i = 1; i < left.size(); ++i)
            path.lineTo(left[i]);
        for (std::size_t i = right.size(); i-- > 0;)
            path.lineTo(right[i]);
        path.closeSubpath();
        return path;
    }
};

void drawLimb(QPainter& p, const Limb& l, const Bark& bark);

struct GrowStyle {
    int depth = 4;
    double lenDecay = 0.72;
    double widthDecay = 0.62;
    double spread = 0.5;
    double jitter = 0.2;
    double lenJitter = 0.2;
    double bend = 0.12;
    double upward = 0.0; // pull of each new branch towards vertical
    double bias = 0.0;   // added to each new branch (wind)
    int minKids = 2;
    int maxKids = 3;
    bool thorns = false;
    QColor thornColor;
};

struct Node {
    QPointF pos;
    double ang;
    int level;
    double w;
};

// Draws a limb from `base` and, until the style's depth, its side branches;
// every limb's end goes into `nodes`.
void grow(QPainter& p, Rng& r, const GrowStyle& s, const Bark& bark, QPointF base, double ang, double len,
          double w, int level, std::vector<Node>& nodes);

} // namespace treeart
