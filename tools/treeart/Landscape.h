#pragma once

// Skies, hills, grass and water behind the trees.

#include "Basics.h"

#include <QPainterPath>

#include <functional>

namespace treeart {

void sky(QPainter& p, const QColor& top, const QColor& bottom, double bottomY = H);
void sky3(QPainter& p, const QColor& top, const QColor& mid, const QColor& bottom, double midAt,
          double bottomY);
void glow(QPainter& p, QPointF c, double r, const QColor& core, const QColor& halo);
void cloud(QPainter& p, QPointF c, double s, const QColor& col);
QPainterPath ridgePath(Rng& r, double baseY, double amp, double freq);
void ridge(QPainter& p, Rng& r, double baseY, double amp, double freq, const QColor& top,
           const QColor& bottom);
void tufts(QPainter& p, Rng& r, double y0, double y1, const QColor& col, int n, double x0 = 0, double x1 = W);
void ripples(QPainter& p, Rng& r, double y0, double y1, const QColor& col, int n, double x0 = 0,
             double x1 = W);
// Paints `draw` onto its own layer, then shows it with a faded mirror image
// below the water line.
void withReflection(QPainter& p, double waterY, double opacity, const std::function<void(QPainter&)>& draw);

} // namespace treeart
