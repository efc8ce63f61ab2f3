#pragma once

// Berries, catkins and acorns.

#include "Basics.h"

namespace treeart {

void berry(QPainter& p, QPointF c, double rad, const QColor& col);
void berryCluster(QPainter& p, Rng& r, QPointF c, int n, double spread, double rad, const QColor& col,
                  const QColor& stalk);
void catkin(QPainter& p, Rng& r, QPointF from, double len, double wid, const QColor& col, double sway);
// Local "up" is `ang`; the acorn hangs towards local up.
void acorn(QPainter& p, QPointF stalk, double ang, double s);

} // namespace treeart
