/*
 * Draws leaves one at a time and in masses. clump scatters round dabs inside an ellipse and paints
 * them in three tone passes, dark, mid and light. domeSpots lays out jittered grid points that
 * callers use as clump centres. Each single-leaf function creates a Local from its base point and
 * angle, then builds one QPainterPath around the origin, with the base at (0, 0) and the tip
 * towards negative y. ivyLeaf and vineLeaf share lobedLeaf and differ only in their lobe tables
 * and their valley and base radii.
 */
#include "Foliage.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace treeart {

// A billowy mass of leaves lit from the upper left.
void clump(QPainter& p, Rng& r, QPointF c, double rx, double ry, const Greens& g, int n, double blob)
{
    // One dab, holding its centre and radius together so that sorting by centre height carries the
    // radius along with it.
    struct Dab {
        QPointF pt;
        double rad;
    };
    std::vector<Dab> dabs;
    for (int i = 0; i < n; ++i) {
        // Polar sample with a random angle and a radius fraction of sqrt(r.unit()). The square
        // root pushes radii outward, so dabs don't crowd the centre of the rx by ry ellipse.
        const double a = r.range(0, 2 * PI), d = std::sqrt(r.unit());
        dabs.push_back({c + QPointF(std::cos(a) * rx * d, std::sin(a) * ry * d), blob * r.range(0.7, 1.2)});
    }
    // Sorting by y makes lower dabs paint over higher ones within each tone pass.
    std::sort(dabs.begin(), dabs.end(), [](const Dab& x, const Dab& y) { return x.pt.y() < y.pt.y(); });
    p.setPen(Qt::NoPen);
    // All dark discs are painted first, then all mid discs, then all highlights. Finishing one
    // pass before starting the next keeps every darker disc under every lighter one across the
    // whole clump.
    p.setBrush(g.dark);
    for (const auto& d : dabs)
        p.drawEllipse(d.pt, d.rad, d.rad);
    p.setBrush(g.mid);
    for (const auto& d : dabs)
        p.drawEllipse(d.pt + QPointF(-0.28, -0.32) * d.rad, d.rad * 0.72, d.rad * 0.72);
    p.setBrush(g.light);
    // Highlights go only on dabs less than a quarter of ry below the centre and less than half of
    // rx to its right. For example, with rx 14 and ry 11, a dab at offset (5, 2) gets one, while a
    // dab at (8, 2) does not.
    for (const auto& d : dabs)
        if (d.pt.y() - c.y() < ry * 0.25 && d.pt.x() - c.x() < rx * 0.5)
            p.drawEllipse(d.pt + QPointF(-0.48, -0.52) * d.rad, d.rad * 0.36, d.rad * 0.36);
}

// Evenly spread, slightly jittered points over the upper part of an
// ellipse, sorted top to bottom (for painting a crown back to front).
std::vector<QPointF> domeSpots(Rng& r, QPointF c, double rx, double ry, double step, double lowest)
{
    std::vector<QPointF> out;
    // Rows are 0.8·step apart and columns step apart. The last row lies at most ry·lowest below
    // the centre, so the default of 0.15 stops just under the middle. step must be positive, or
    // the loops never end.
    for (double y = c.y() - ry; y <= c.y() + ry * lowest; y += step * 0.8) {
        for (double x = c.x() - rx; x <= c.x() + rx; x += step) {
            // The jitter is applied before the ellipse test, so a grid point near the rim may be
            // kept or dropped depending on its nudge.
            const QPointF q(x + r.range(-step, step) * 0.3, y + r.range(-step, step) * 0.3);
            const double u = (q.x() - c.x()) / rx, v = (q.y() - c.y()) / ry;
            // Normalised ellipse test: a point is kept when u² + v² is at most 1.
            if (u * u + v * v <= 1)
                out.push_back(q);
        }
    }
    // stable_sort keeps the scan order among points of equal height.
    std::stable_sort(out.begin(), out.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    return out;
}

// Simple pointed leaf, base at `base`, pointing along `ang`.
void leaf(QPainter& p, QPointF base, double ang, double len, double wid, const QColor& fill)
{
    Local L(p, base, ang);
    QPainterPath path;
    path.moveTo(0, 0);
    // Both curves have their control points 45% of the way up, at +wid and -wid. The widest part
    // therefore falls below the middle, and the leaf tapers to a point at (0, -len).
    path.quadTo(wid, -len * 0.45, 0, -len);
    path.quadTo(-wid, -len * 0.45, 0, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
}

// Pinnate leaf: stalk with `pairs` pairs of leaflets and one at the end.
void pinnate(QPainter& p, QPointF base, double ang, double len, int pairs, double leafLen, double leafWid,
             const QColor& fill, const QColor& stalk)
{
    Local L(p, base, ang);
    p.setPen(roundPen(stalk, 0.35));
    p.drawLine(QPointF(0, 0), QPointF(0, -len));
    for (int i = 0; i < pairs; ++i) {
        // Leaflet pairs start 25% up the stalk and are spaced 0.7/pairs apart. For example, 4
        // pairs sit at 0.25, 0.425, 0.6 and 0.775 of len.
        const double y = -len * (0.25 + 0.7 * i / std::max(1, pairs));
        // Angles of ±1.15 radians splay each pair to either side of the stalk.
        leaf(p, QPointF(0, y), 1.15, leafLen, leafWid, fill);
        leaf(p, QPointF(0, y), -1.15, leafLen, leafWid, fill);
    }
    // The end leaflet sits at 97% of the stalk and points straight along it.
    leaf(p, QPointF(0, -len * 0.97), 0, leafLen, leafWid, fill);
}

namespace {

// Leaf with pointed lobes (ivy, vine). `tips` holds {angle in degrees from
// the leaf's axis, radius}; angles ascend from the left lobe to the right one.
void lobedLeaf(QPainter& p, QPointF c, double ang, double size,
               const std::vector<std::array<double, 2>>& tips, double valleyR, double baseR,
               const QColor& fill, const QColor& vein)
{
    // Every radius below, in tips, valleyR and baseR, is a multiple of size.
    Local L(p, c, ang, size);
    // The angle is in degrees from local up (negative y), turning towards +x. polar(0, 1) is (0,
    // -1), polar(90, 1) is (1, 0), and polar(180, r) is (0, r), straight below the centre.
    auto polar = [](double aDeg, double rad) {
        const double a = aDeg * PI / 180.0;
        return QPointF(std::sin(a) * rad, -std::cos(a) * rad);
    };
    // Start from the stem valley going round through the lobes.
    std::vector<QPointF> ring;
    // The ring starts and ends at the stem notch below the centre, so the outline closes on
    // itself.
    ring.push_back(polar(180, baseR));
    // A valley point sits between each pair of neighbouring tips, at the mean of their angles and
    // at radius valleyR. Five tips give four valleys, so the ring has 1 + 5 + 4 + 1 = 11 points.
    for (std::size_t i = 0; i < tips.size(); ++i) {
        ring.push_back(polar(tips[i][0], tips[i][1]));
        if (i + 1 < tips.size())
            ring.push_back(polar((tips[i][0] + tips[i + 1][0]) / 2, valleyR));
    }
    ring.push_back(polar(180, baseR));
    QPainterPath path;
    path.moveTo(ring[0]);
    for (std::size_t i = 1; i < ring.size(); ++i) {
        const QPointF a = ring[i - 1], b = ring[i];
        const QPointF m = (a + b) * 0.5;
        // n is perpendicular to the segment and as long as it. It is flipped when it points
        // towards the centre, so each edge bows outward by 0.12 of its length.
        QPointF n(-(b - a).y(), (b - a).x());
        if (n.x() * m.x() + n.y() * m.y() < 0)
            n = -n;
        path.quadTo(m + n * 0.12, b);
    }
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    // A fully transparent vein colour skips the veins. paintIvy relies on this for its shadow
    // copy.
    if (vein.alpha() > 0) {
        p.setPen(roundPen(vein, 0.07));
        // Veins fan from a hub at 60% of baseR below the centre to 72% of the way out to each tip.
        const QPointF hub = polar(180, baseR * 0.6);
        for (const auto& t : tips)
            p.drawLine(hub, polar(t[0], t[1] * 0.72));
    }
}

} // namespace

void ivyLeaf(QPainter& p, QPointF c, double ang, double size, const QColor& fill, const QColor& vein)
{
    // Five lobes, symmetric about the axis, with the longest in the centre. The angles ascend, as
    // lobedLeaf expects.
    static const std::vector<std::array<double, 2>> tips{
        {-118, 0.55}, {-58, 0.82}, {0, 1.0}, {58, 0.82}, {118, 0.55}};
    lobedLeaf(p, c, ang, size, tips, 0.42, 0.22, fill, vein);
}

void vineLeaf(QPainter& p, QPointF c, double ang, double size, const QColor& fill, const QColor& vein)
{
    // Nine lobes. valleyR 0.62 makes the notches between them shallower than ivy's 0.42.
    static const std::vector<std::array<double, 2>> tips{{-125, 0.62}, {-100, 0.7}, {-58, 0.92},
                                                         {-28, 0.8},   {0, 1.0},    {28, 0.8},
                                                         {58, 0.92},   {100, 0.7},  {125, 0.62}};
    lobedLeaf(p, c, ang, size, tips, 0.62, 0.28, fill, vein);
}

void hollyLeaf(QPainter& p, QPointF base, double ang, double len, double wid, const QColor& fill,
               const QColor& shine)
{
    Local L(p, base, ang);
    const double hw = wid / 2;
    // Only the right half is listed. The left half mirrors it, walked from the tip back to the
    // base, so the path goes round the leaf once.
    std::vector<QPointF> side; // right side, from base to tip
    side.push_back({hw * 0.25, -len * 0.02});
    for (int k = 0; k < 3; ++k) {
        // Three teeth per side, at t = 0.16, 0.42 and 0.68. Each spike sits at t + 0.05 and
        // reaches 1.12 half-widths; each notch sits at t + 0.15 at 0.6 half-widths. For k = 0, the
        // spike is at 21% of len and the notch at 31%.
        const double t = 0.16 + 0.26 * k;
        side.push_back({hw * 1.12, -len * (t + 0.05)}); // spike
        side.push_back({hw * 0.6, -len * (t + 0.15)});  // notch
    }
    QPainterPath path;
    path.moveTo(0, 0);
    for (const auto& q : side)
        path.lineTo(q);
    // The tip stands 6% beyond len.
    path.lineTo(0, -len * 1.06);
    // i-- > 0 counts down from size-1 to 0 without wrapping the unsigned index.
    for (std::size_t i = side.size(); i-- > 0;)
        path.lineTo(-side[i].x(), side[i].y());
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    // Shine is a broad stroke on the left half plus a thinner, lighter midrib. Both pen widths
    // scale with len.
    p.setPen(roundPen(shine, len * 0.07));
    p.drawLine(QPointF(-hw * 0.3, -len * 0.25), QPointF(-hw * 0.25, -len * 0.72));
    p.setPen(roundPen(withAlpha(shine.lighter(115), 150), len * 0.035));
    p.drawLine(QPointF(0, -len * 0.05), QPointF(0, -len * 0.9));
}

void oakLeaf(QPainter& p, QPointF base, double ang, double len, double wid, const QColor& fill,
             const QColor& vein)
{
    Local L(p, base, ang);
    constexpr int n = 60;
    std::vector<QPointF> right, left;
    // There are 61 samples from base to tip, and each half-width is wid/2 times an envelope times
    // a lobe factor.
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        // sin^0.7 is zero at both ends and full in between. The factor of 0.55 rising to 1.0 along
        // the length makes the leaf widest a little past its middle, around t = 0.6.
        const double env = std::pow(std::sin(PI * t), 0.7) * (0.55 + 0.45 * t);
        // |sin(4.5πt)| is zero at t = 0, 0.22, 0.44, 0.67 and 0.89. That gives each edge four full
        // bulges and a half, with the lobe factor swinging between 0.5 and 1.
        const double lobes = 0.5 + 0.5 * std::abs(std::sin(PI * 4.5 * t));
        const double hw = wid / 2 * env * lobes;
        right.push_back({hw, -len * t});
        left.push_back({-hw, -len * t});
    }
    QPainterPath path;
    path.moveTo(right.front());
    for (const auto& q : right)
        path.lineTo(q);
    for (std::size_t i = left.size(); i-- > 0;)
        path.lineTo(left[i]);
    path.closeSubpath();
    // The petiole points the other way, towards positive y, and is drawn before the blade so the
    // blade covers the joint.
    p.setPen(roundPen(fill.darker(125), len * 0.05));
    p.drawLine(QPointF(0, 0), QPointF(0, len * 0.12));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.setPen(roundPen(vein, len * 0.03));
    p.drawLine(QPointF(0, 0), QPointF(0, -len * 0.92));
}

} // namespace treeart
