#pragma once

// Leaves, one by one or in masses.

#include "Basics.h"

#include <vector>

namespace treeart {

struct Greens {
    QColor dark, mid, light;
};

// A billowy mass of leaves lit from the upper left.
void clump(QPainter& p, Rng& r, QPointF c, double rx, double ry, const Greens& g, int n, double blob);
// Evenly spread, slightly jittered points over the upper part of an
// ellipse, sorted top to bottom (for painting a crown back to front).
std::vector<QPointF> domeSpots(Rng& r, QPointF c, double rx, double ry, double step, double lowest = 0.15);
// Simple pointed leaf, base at `base`, pointing along `ang`.
void leaf(QPainter& p, QPointF base, double ang, double len, double wid, const QColor& fill);
// Pinnate leaf: stalk with `pairs` pairs of leaflets and one at the end.
void pinnate(QPainter& p, QPointF base, double ang, double len, int pairs, double leafLen, double leafWid,
             const QColor& fill, const QColor& stalk);
void ivyLeaf(QPainter& p, QPointF c, double ang, double size, const QColor& fill, const QColor& vein);
void vineLeaf(QPainter& p, QPointF c, double ang, double size, const QColor& fill, const QColor& vein);
void hollyLeaf(QPainter& p, QPointF base, double ang, double len, double wid, const QColor& fill,
               const QColor& shine);
void oakLeaf(QPainter& p, QPointF base, double ang, double len, double wid, const QColor& fill,
             const QColor& vein);

} // namespace treeart
