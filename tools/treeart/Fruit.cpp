/*
 * Draws fruit and catkins from ellipses and paths. berry shades a sphere with three stacked discs,
 * and berryCluster scatters several berries below a shared stalk hub, calling berry for each.
 * catkin strokes a hanging curve with small scale marks. acorn builds a nut, cup and stalk in
 * units of s, after creating a Local from its stalk point and angle.
 */
#include "Fruit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace treeart {

void berry(QPainter& p, QPointF c, double rad, const QColor& col)
{
    p.setPen(Qt::NoPen);
    // A dark full disc, then a smaller base-colour disc offset up and left, then a translucent
    // white highlight. Together they suggest light from the upper left.
    p.setBrush(col.darker(150));
    p.drawEllipse(c, rad, rad);
    p.setBrush(col);
    p.drawEllipse(c + QPointF(-0.12, -0.12) * rad, rad * 0.82, rad * 0.82);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawEllipse(c + QPointF(-0.38, -0.4) * rad, rad * 0.26, rad * 0.26);
}

void berryCluster(QPainter& p, Rng& r, QPointF c, int n, double spread, double rad, const QColor& col,
                  const QColor& stalk)
{
    std::vector<QPointF> pts;
    for (int i = 0; i < n; ++i) {
        const double a = r.range(0, 2 * PI), d = std::sqrt(r.unit()) * spread;
        // Berries fall in an ellipse squashed to 0.8 vertically and shifted 0.3·spread down. The
        // hub sits 0.9·spread above c, so the stalks fan downward.
        pts.push_back(c + QPointF(std::cos(a) * d, std::sin(a) * d * 0.8 + spread * 0.3));
    }
    // Sorting by y lets lower berries cover higher ones. All stalks are drawn before any berry, so
    // no stalk crosses a berry.
    std::sort(pts.begin(), pts.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    p.setPen(roundPen(stalk, 0.3));
    const QPointF hub = c + QPointF(0, -spread * 0.9);
    for (const auto& q : pts)
        p.drawLine(hub, q);
    for (const auto& q : pts)
        berry(p, q, rad * r.range(0.85, 1.1), jitter(r, col, 12));
}

void catkin(QPainter& p, Rng& r, QPointF from, double len, double wid, const QColor& col, double sway)
{
    QPainterPath path;
    const QPointF end = from + QPointF(sway, len);
    path.moveTo(from);
    // The control point keeps only 10% of the sway, so the catkin falls nearly straight and then
    // swings out near its end.
    path.quadTo(from + QPointF(sway * 0.1, len * 0.6), end);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(col, wid));
    p.drawPath(path);
    p.setPen(roundPen(col.darker(135), wid * 0.35));
    for (int i = 1; i < 5; ++i) {
        // The scale marks sit at t = 0.2, 0.4, 0.6 and 0.8 on the same curve as the body, because
        // bez gets the same three points. Each mark tilts randomly one way or the other.
        const QPointF q = bez(from, from + QPointF(sway * 0.1, len * 0.6), end, i / 5.0);
        const double s = r.chance(0.5) ? 1 : -1;
        p.drawLine(q + QPointF(-wid * 0.35 * s, 0), q + QPointF(wid * 0.35 * s, wid * 0.3));
    }
}

void acorn(QPainter& p, QPointF stalk, double ang, double s)
{
    // Local "up" is `ang`; the acorn hangs towards local up.
    Local L(p, stalk, ang, s);
    p.setPen(roundPen(QColor(95, 75, 40), 0.12));
    p.drawLine(QPointF(0, 0), QPointF(0, -0.45));
    p.setPen(Qt::NoPen);
    QLinearGradient g(-0.5, 0, 0.5, 0);
    g.setColorAt(0, QColor(200, 170, 80));
    g.setColorAt(1, QColor(125, 95, 35));
    p.setBrush(g);
    // The nut is centred 1.15 from the stalk point and spans from 0.53 to 1.77. The cup, painted
    // afterwards, covers the end nearest the stalk.
    p.drawEllipse(QPointF(0, -1.15), 0.42, 0.62);
    p.setBrush(QColor(255, 240, 190, 150));
    p.drawEllipse(QPointF(-0.15, -1.25), 0.08, 0.25);
    QLinearGradient cg(-0.5, 0, 0.5, 0);
    cg.setColorAt(0, QColor(140, 110, 65));
    cg.setColorAt(1, QColor(85, 62, 35));
    p.setBrush(cg);
    QPainterPath cup;
    cup.moveTo(-0.5, -0.72);
    cup.quadTo(-0.5, -0.35, 0, -0.38);
    cup.quadTo(0.5, -0.35, 0.5, -0.72);
    cup.quadTo(0, -0.9, -0.5, -0.72);
    p.drawPath(cup);
    p.setBrush(QColor(70, 50, 30));
    // Five dots across the cup, at x from -0.34 to 0.34.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(-0.34 + 0.17 * i, -0.6), 0.05, 0.05);
}

} // namespace treeart
