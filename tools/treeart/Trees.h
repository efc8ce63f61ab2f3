#pragma once

// The thirteen scenes, each painted in W x H units.

#include <QPainter>

namespace treeart {

void paintBirch(QPainter& p);
void paintRowan(QPainter& p);
void paintAsh(QPainter& p);
void paintAlder(QPainter& p);
void paintWillow(QPainter& p);
void paintHawthorn(QPainter& p);
void paintOak(QPainter& p);
void paintHolly(QPainter& p);
void paintHazel(QPainter& p);
void paintVine(QPainter& p);
void paintIvy(QPainter& p);
void paintReed(QPainter& p);
void paintElder(QPainter& p);

} // namespace treeart
