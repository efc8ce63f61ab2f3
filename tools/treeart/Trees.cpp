/*
 * Paints one complete scene for each tree. Each paint function works back to front: sky, clouds or
 * sun, hill ridges and grass, then trunk and branches, then foliage, then blossom, fruit or other
 * detail, so later calls cover earlier ones. Each function builds its own Rng from a different
 * fixed seed and threads that one generator through every random call, so adding, removing or
 * reordering an early draw changes every shape after it. Branching goes through grow, which
 * receives a Node vector that several scenes read afterwards to place clumps, leaves, keys and
 * blossom.
 */
#include "Trees.h"

#include "Basics.h"
#include "Foliage.h"
#include "Fruit.h"
#include "Landscape.h"
#include "Wood.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace treeart {

void paintBirch(QPainter& p)
{
    Rng r(1);
    sky(p, QColor(104, 160, 222), QColor(232, 240, 236), 105);
    cloud(p, {22, 20}, 6, QColor(255, 255, 255, 220));
    cloud(p, {94, 12}, 4.5, QColor(255, 255, 255, 200));
    ridge(p, r, 90, 5, 1.4, QColor(150, 180, 196), QColor(170, 196, 200));
    ridge(p, r, 99, 3, 2, QColor(128, 176, 96), QColor(110, 160, 80));
    ridge(p, r, 107, 2, 3, QColor(140, 192, 84), QColor(78, 140, 52));
    // Grass tufts cover the foreground band from y 108 to 128, and the spring flowers are
    // scattered over much the same band.
    tufts(p, r, 108, 128, QColor(70, 125, 45), 40);
    // spring flowers in the grass
    for (int i = 0; i < 14; ++i)
        berry(p, {r.range(2, 105), r.range(110, 127)}, 0.7,
              r.chance(0.5) ? QColor(250, 240, 120) : QColor(255, 255, 250));

    const Limb trunk{{50, 116}, {46, 62}, {57, 6}, 7.5, 1.4};
    const Limb trunk2{{59, 116}, {63, 72}, {80, 30}, 4.6, 1.0};
    // trunk and trunk2 are two stems that rise side by side. All branches of both are drawn before
    // either white trunk, so the trunks cover the branch joints.
    const QColor twig(92, 58, 58);
    const std::array<QColor, 3> leafCol{QColor(150, 202, 78), QColor(112, 168, 58), QColor(190, 218, 112)};

    // Spreads count side branches along the t0 to t1 stretch of a limb, alternating left and
    // right. Each branch is a quadratic arc whose control point is 6 to 11 units up and whose end
    // is 0 to 7 down. Each carries six hanging twigs, each with four leaves and sometimes a
    // catkin.
    auto branches = [&](const Limb& t, int count, double t0, double t1, double reachScale) {
        for (int i = 0; i < count; ++i) {
            // Each branch falls at a random spot inside its own 1/count slice, between 10% and 90%
            // of it. For example, t0 0.45, t1 0.95 and count 5 put the first branch between 0.46
            // and 0.54.
            const double tt = t0 + (t1 - t0) * (i + r.range(0.1, 0.9)) / count;
            const QPointF s = t.at(tt);
            const double side = (i % 2 == 0) ? -1 : 1;
            // Reach shrinks up the stem: the factor 1.2 − 0.6·tt is 1.02 at tt 0.3 and 0.63 at tt
            // 0.95.
            const double reach = r.range(13, 24) * (1.2 - tt * 0.6) * reachScale;
            const QPointF e = s + QPointF(side * reach, r.range(0, 7));
            const QPointF c = s + QPointF(side * reach * 0.45, -r.range(6, 11));
            QPainterPath path;
            path.moveTo(s);
            path.quadTo(c, e);
            p.setBrush(Qt::NoBrush);
            p.setPen(roundPen(twig, 1.0));
            p.drawPath(path);
            for (int k = 0; k < 6; ++k) {
                // Twigs start at six even steps from 30% to 100% along the branch arc and hang
                // downward by 7 to 15 units.
                const QPointF q = bez(s, c, e, 0.3 + 0.7 * k / 5.0);
                const double plen = r.range(7, 15);
                const QPointF qe = q + QPointF(side * r.range(0, 3), plen);
                const QPointF qc = q + QPointF(side * r.range(1, 4), plen * 0.3);
                QPainterPath pend;
                pend.moveTo(q);
                pend.quadTo(qc, qe);
                p.setBrush(Qt::NoBrush);
                p.setPen(roundPen(twig, 0.45));
                p.drawPath(pend);
                for (int m = 1; m <= 4; ++m) {
                    // Leaves sit at m/4.6 of each twig, so the last one, at 87%, leaves the tip
                    // free for a catkin.
                    const QPointF lp = bez(q, qc, qe, m / 4.6);
                    // The ±0.6 term alternates leaves to either side of angle PI, with a little
                    // random spread.
                    const double a = PI + (m % 2 ? 0.6 : -0.6) + r.range(-0.3, 0.3);
                    leaf(p, lp, a, 3.4, 2.8, leafCol[std::size_t(r.pick(3))]);
                }
                if (r.chance(0.4))
                    catkin(p, r, qe, 4.5, 1.1, QColor(196, 160, 72), side * 0.8);
            }
        }
    };
    // trunk2's branches are painted first, so trunk's branches overlap them.
    branches(trunk2, 5, 0.45, 0.95, 0.8);
    branches(trunk, 9, 0.3, 0.95, 1.0);

    const Bark white{QColor(252, 252, 248), QColor(232, 230, 222), QColor(160, 158, 150)};
    // Paints the white limb, then dark rough patches in its lowest 16%, clipped to its outline,
    // then black marks between 10% and 93% of its length. Each mark runs across the stem along its
    // normal.
    auto birchTrunk = [&](const Limb& t, int marks) {
        drawLimb(p, t, white);
        // dark rough base
        p.save();
        p.setClipPath(t.outline());
        for (int i = 0; i < 9; ++i) {
            const double tt = r.range(0.0, 0.16);
            // Patches sit up to 40% of the local width either side of the centre line.
            const QPointF c = t.at(tt) + t.normal(tt) * (r.range(-0.4, 0.4) * t.width(tt));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(44, 40, 38));
            p.drawEllipse(c, t.width(tt) * r.range(0.15, 0.3), r.range(0.6, 1.6));
        }
        p.restore();
        // black lenticels and scars
        for (int i = 0; i < marks; ++i) {
            const double tt = r.range(0.1, 0.93);
            const double w = t.width(tt);
            const QPointF n = t.normal(tt);
            const QPointF m = t.at(tt) + n * (r.range(-0.3, 0.3) * w);
            const double len = r.range(0.3, 0.75) * w;
            p.setPen(QPen(QColor(28, 26, 26), r.range(0.5, 1.0), Qt::SolidLine, Qt::FlatCap));
            p.drawLine(m - n * (len / 2), m + n * (len / 2) + QPointF(0, r.range(-0.4, 0.4)));
        }
    };
    // trunk is drawn last, so where the two stems overlap, the main trunk is in front.
    birchTrunk(trunk2, 14);
    birchTrunk(trunk, 26);
}

void paintRowan(QPainter& p)
{
    Rng r(2);
    sky(p, QColor(88, 146, 214), QColor(236, 226, 196), 108);
    cloud(p, {92, 18}, 5, QColor(255, 252, 245, 210));
    ridge(p, r, 94, 4, 1.5, QColor(150, 160, 110), QColor(160, 170, 120));
    ridge(p, r, 104, 3, 2.2, QColor(170, 176, 82), QColor(120, 140, 60));
    tufts(p, r, 106, 128, QColor(95, 120, 45), 40);

    const Bark bark{QColor(175, 165, 155), QColor(135, 125, 115), QColor(80, 72, 66)};
    // The trunk ends near (52, 71), where three main limbs start at -0.65, -0.1 and 0.5 radians.
    drawLimb(p, {{52, 113}, {50, 92}, {52, 70}, 6.5, 4.6}, bark);
    GrowStyle s;
    s.depth = 4;
    s.spread = 0.7;
    s.upward = 0.15;
    s.lenDecay = 0.7;
    std::vector<Node> nodes;
    for (double a : {-0.65, -0.1, 0.5})
        grow(p, r, s, bark, {52, 71}, a, 17, 3.4, 0, nodes);

    const Greens g{QColor(42, 92, 38), QColor(78, 138, 52), QColor(140, 186, 84)};
    // Five overlapping clumps build the crown: a wide low mass, two side masses, a top mass and a
    // filler in the middle. Each later clump covers the earlier ones.
    clump(p, r, {50, 58}, 24, 9, g, 26, 4.4);
    clump(p, r, {34, 46}, 14, 11, g, 24, 4.2);
    clump(p, r, {68, 46}, 14, 11, g, 24, 4.2);
    clump(p, r, {51, 32}, 17, 12, g, 30, 4.4);
    clump(p, r, {46, 46}, 12, 9, g, 16, 4.0);
    // pinnate leaves fringing the crown
    for (int i = 0; i < 22; ++i) {
        // 22 fringe leaves spread evenly over 1.1π of arc, from −0.55π at i 0 to +0.55π at i 21.
        // They sit on an ellipse 30 by 22 around (51, 47), each pulled 4 units back along
        // dirOf(a).
        const double a = -PI * 0.55 + PI * 1.1 * i / 21.0 + r.range(-0.08, 0.08);
        const QPointF c(51 + std::sin(a) * 30, 47 - std::cos(a) * 22);
        pinnate(p, c - dirOf(a) * 4, a + r.range(-0.3, 0.3), r.range(8, 11), 4, 3.0, 1.3,
                r.chance(0.5) ? g.mid : g.light.darker(110), QColor(80, 110, 50));
    }
    // A further 12 leaves are scattered at random angles inside the crown area.
    for (int i = 0; i < 12; ++i) {
        const QPointF c(r.range(30, 72), r.range(30, 60));
        pinnate(p, c, r.range(-PI, PI), 8, 4, 2.8, 1.2, g.light.darker(105), QColor(90, 120, 55));
    }
    // berry clusters
    const std::array<QPointF, 10> spots{
        {{30, 52}, {42, 62}, {58, 64}, {72, 56}, {40, 38}, {62, 36}, {52, 48}, {80, 44}, {24, 40}, {50, 24}}};
    // Ten fixed spots get 11 berries each, drawn last so they sit on top of every leaf.
    for (const auto& sp : spots)
        berryCluster(p, r, sp, 11, 3.8, 1.35, QColor(222, 46, 26), QColor(120, 90, 40));
}

void paintAsh(QPainter& p)
{
    Rng r(3);
    sky(p, QColor(64, 126, 210), QColor(205, 224, 240), 110);
    cloud(p, {18, 26}, 6.5, QColor(255, 255, 255, 225));
    cloud(p, {95, 18}, 5.5, QColor(255, 255, 255, 215));
    ridge(p, r, 98, 4, 1.3, QColor(120, 150, 110), QColor(130, 160, 110));
    ridge(p, r, 108, 2, 2.5, QColor(125, 175, 75), QColor(80, 135, 50));
    tufts(p, r, 109, 128, QColor(70, 120, 45), 36);

    const Bark bark{QColor(196, 196, 190), QColor(150, 150, 145), QColor(92, 92, 90)};
    // trunk is only declared here. It is drawn after the branches grow, so its outline covers
    // their bases.
    const Limb trunk{{52, 114}, {50, 82}, {53, 46}, 7, 3.6};
    GrowStyle s;
    s.depth = 4;
    s.spread = 0.5;
    s.upward = 0.35;
    s.lenDecay = 0.74;
    s.bend = 0.18;
    std::vector<Node> nodes;
    // Each row is {position along the trunk, angle, length}. Branches alternate sides up the trunk
    // and start with 60% of the trunk's width at that point.
    for (const auto& [t, a, len] : std::array<std::array<double, 3>, 6>{{{0.42, -1.0, 16},
                                                                         {0.5, 0.95, 16},
                                                                         {0.66, -0.75, 14},
                                                                         {0.72, 0.7, 15},
                                                                         {0.86, -0.3, 13},
                                                                         {1.0, 0.15, 13}}})
        grow(p, r, s, bark, trunk.at(t), a, len, trunk.width(t) * 0.6, 0, nodes);
    drawLimb(p, trunk, bark);
    // furrowed bark
    p.setPen(roundPen(QColor(95, 95, 92, 160), 0.35));
    // Nine furrows. Each is a straight stroke between two points at the same relative offset
    // across the trunk, so it follows the taper. t0 reaches 0.6 and t1 can reach 0.9.
    for (int i = 0; i < 9; ++i) {
        const double off = r.range(-0.35, 0.35);
        const double t0 = r.range(0.0, 0.6), t1 = t0 + r.range(0.1, 0.3);
        QPainterPath f;
        f.moveTo(trunk.at(t0) + trunk.normal(t0) * (off * trunk.width(t0)));
        f.lineTo(trunk.at(t1) + trunk.normal(t1) * (off * trunk.width(t1)));
        p.drawPath(f);
    }

    const Greens g{QColor(62, 112, 46), QColor(96, 150, 62), QColor(160, 202, 104)};
    std::vector<QPointF> keys;
    for (const auto& n : nodes) {
        // Only nodes at level 2 or deeper get a small leaf clump. When r.chance(0.25) holds, the
        // node also gets a bunch of keys 4.5 units below it.
        if (n.level < 2)
            continue;
        clump(p, r, n.pos, 7, 5.5, g, 9, 2.6);
        if (r.chance(0.25))
            keys.push_back(n.pos + QPointF(r.range(-3, 3), 4.5));
    }
    for (int i = 0; i < 16; ++i) {
        // Of 16 random picks, those that land on shallow nodes draw nothing, so fewer leaves than
        // 16 may appear.
        const Node& n = nodes[std::size_t(r.pick(int(nodes.size())))];
        if (n.level >= 2)
            pinnate(p, n.pos, n.ang + r.range(-0.8, 0.8), 9, 4, 3.2, 1.3, g.mid.lighter(108),
                    QColor(80, 110, 60));
    }
    // bunches of keys
    for (const auto& k : keys) {
        for (int i = 0; i < 9; ++i) {
            // Nine keys fan around PI, with (i − 4)·0.16 running from −0.64 to 0.64 radians.
            const double a = PI + (i - 4) * 0.16 + r.range(-0.08, 0.08);
            const QColor c = jitter(r, QColor(216, 192, 112), 10);
            // Each key is a darker, wider leaf under a lighter, narrower one shifted 0.15 left,
            // which leaves a shaded edge.
            leaf(p, k, a, 6.0, 1.0, c.darker(130));
            leaf(p, k + QPointF(-0.15, 0), a, 5.6, 0.7, c);
        }
    }
}

void paintAlder(QPainter& p)
{
    Rng r(4);
    // waterY is shared by the water fill, the reflection split and the ripples.
    const double waterY = 100;
    sky(p, QColor(128, 164, 204), QColor(228, 232, 226), 100);
    cloud(p, {96, 22}, 5, QColor(255, 255, 255, 200));
    ridge(p, r, 88, 3, 2.2, QColor(72, 100, 88), QColor(80, 108, 92));
    // water
    QLinearGradient wg(0, waterY, 0, H);
    wg.setColorAt(0, QColor(176, 198, 210));
    wg.setColorAt(1, QColor(78, 110, 132));
    // The water gradient is filled from 4 units above waterY, under the bank that the reflection
    // lambda paints.
    p.fillRect(QRectF(0, waterY - 4, W, H), wg);

    // Everything drawn inside the lambda goes into the reflection layer, so it appears upright
    // above waterY and mirrored below it. The ripples are drawn afterwards on p, so they are not
    // mirrored.
    withReflection(p, waterY, 0.45, [&](QPainter& q) {
        // near bank
        QPainterPath bank;
        // The bank rises from waterY to y 92 at the left, curves to y 95 at the right and closes
        // along the water line.
        bank.moveTo(-1, waterY);
        bank.lineTo(-1, 92);
        bank.cubicTo(30, 89, 70, 91, W + 1, 95);
        bank.lineTo(W + 1, waterY);
        bank.closeSubpath();
        QLinearGradient bg(0, 90, 0, waterY);
        bg.setColorAt(0, QColor(112, 150, 70));
        bg.setColorAt(1, QColor(70, 96, 48));
        q.fillPath(bank, bg);
        tufts(q, r, 93, 99, QColor(60, 95, 40), 30);

        const Bark bark{QColor(120, 110, 100), QColor(72, 64, 58), QColor(38, 34, 30)};
        GrowStyle s;
        s.depth = 4;
        s.spread = 0.75;
        s.upward = 0.45;
        s.lenDecay = 0.74;
        std::vector<Node> nodes;
        const Limb trunk{{46, 96}, {44, 60}, {48, 14}, 6, 1.6};
        // Eight branches alternate sides from 25% to 88% up the trunk and shorten higher up. The
        // length is 13·(1.1 − t/2): 12.7 at t 0.25 and about 8.6 at t 0.88.
        for (int i = 0; i < 8; ++i) {
            const double t = 0.25 + 0.09 * i;
            const double side = i % 2 ? 1 : -1;
            grow(q, r, s, bark, trunk.at(t), side * r.range(1.0, 1.3), 13 * (1.1 - t * 0.5),
                 trunk.width(t) * 0.5, 1, nodes);
        }
        drawLimb(q, trunk, bark);
        const Greens g{QColor(30, 66, 38), QColor(48, 94, 50), QColor(92, 136, 72)};
        // a narrow, rounded cone of foliage
        for (int i = 0; i < 9; ++i) {
            const double y = 20 + i * 7.5;
            // The cone's half-width at height y is 9 + 16·sin(π·(y − 10)/80), with the fraction
            // capped at 1. It is about 15.1 at y 20, 25 at y 50 and about 15.1 again at y 80. The
            // dab count grows with it.
            const double half = 9 + 16 * std::sin(PI * std::min(1.0, (y - 10) / 80.0));
            clump(q, r, {46 + r.range(-2, 2), y}, half, 6, g, int(half * 1.3), 3.6);
        }
        // twigs reaching out of the crown, hung with cones and catkins
        auto cones = [&](QPointF c) {
            q.setPen(roundPen(QColor(56, 44, 36), 0.4));
            for (int k = 0; k < 3; ++k) {
                const QPointF cone = c + QPointF(-2.0 + 2.0 * k, 2.8 + (k == 1 ? 0.9 : 0));
                q.drawLine(c, cone);
            }
            q.setPen(Qt::NoPen);
            for (int k = 0; k < 3; ++k) {
                const QPointF cone = c + QPointF(-2.0 + 2.0 * k, 2.8 + (k == 1 ? 0.9 : 0));
                q.setBrush(QColor(62, 36, 26));
                q.drawEllipse(cone, 1.25, 1.7);
                q.setBrush(QColor(140, 96, 64));
                for (int m = 0; m < 3; ++m)
                    q.drawEllipse(cone + QPointF(-0.4 + 0.4 * m, -0.5 + 0.5 * (m % 2)), 0.28, 0.28);
            }
        };
        // Each twig starts at 70% of the foliage half-width at its height, using the same formula
        // as the clumps, so it pokes out of the crown on alternating sides.
        for (int i = 0; i < 9; ++i) {
            const double y = 24 + i * 6.5;
            const double half = 9 + 16 * std::sin(PI * std::min(1.0, (y - 10) / 80.0));
            const double side = i % 2 ? 1 : -1;
            const QPointF from(46 + side * half * 0.7, y);
            const QPointF to = from + QPointF(side * r.range(4, 7), r.range(-3, 0));
            q.setPen(roundPen(QColor(56, 44, 36), 0.7));
            q.drawLine(from, to);
            cones(to);
            if (i % 2 == 0)
                catkin(q, r, to + QPointF(side * 2.5, -1.5), 6, 1.1, QColor(150, 84, 72), side * 0.8);
        }
        // Four fixed cone groups sit inside the crown.
        for (const QPointF& c : {QPointF(36, 46), QPointF(54, 60), QPointF(40, 72), QPointF(50, 32)})
            cones(c);
        // reeds at the water's edge
        for (int i = 0; i < 12; ++i) {
            // Reeds rise 5 to 11 units from the water line, in the strip from x 70 to 106.
            const double x = r.range(70, 106);
            q.setPen(roundPen(QColor(80, 110, 50), 0.5));
            q.drawLine(QPointF(x, waterY), QPointF(x + r.range(-1.5, 1.5), waterY - r.range(5, 11)));
        }
    });
    // The ripples start 2 units below the water line and lie over both the water and the mirrored
    // image.
    ripples(p, r, waterY + 2, H, QColor(230, 240, 245, 120), 34);
}

void paintWillow(QPainter& p)
{
    Rng r(5);
    const double waterY = 101;
    sky(p, QColor(126, 178, 222), QColor(248, 230, 176), 100);
    glow(p, {96, 40}, 4, QColor(255, 250, 225), QColor(255, 240, 190, 140));
    ridge(p, r, 90, 3, 1.6, QColor(150, 170, 150), QColor(160, 175, 150));
    QLinearGradient wg(0, waterY, 0, H);
    wg.setColorAt(0, QColor(210, 214, 190));
    wg.setColorAt(1, QColor(96, 132, 140));
    p.fillRect(QRectF(0, waterY - 4, W, H), wg);

    withReflection(p, waterY, 0.5, [&](QPainter& q) {
        QPainterPath bank;
        bank.moveTo(-1, waterY);
        bank.lineTo(-1, 95);
        bank.cubicTo(40, 92, 80, 93, W + 1, 96);
        bank.lineTo(W + 1, waterY);
        bank.closeSubpath();
        q.fillPath(bank, QColor(104, 138, 62));
        tufts(q, r, 95, 100, QColor(70, 105, 45), 26);

        const Bark bark{QColor(150, 128, 98), QColor(100, 82, 60), QColor(55, 44, 34)};
        // The trunk ends near y 64, where six arms fan from its top out to the edges of the crown.
        drawLimb(q, {{50, 98}, {46, 82}, {50, 64}, 9, 6}, bark);
        const std::array<Limb, 6> arms{{
            {{50, 66}, {30, 50}, {12, 42}, 4.0, 1.0},
            {{50, 65}, {34, 26}, {26, 24}, 4.2, 1.0},
            {{50, 64}, {48, 22}, {46, 14}, 4.4, 1.0},
            {{51, 64}, {64, 22}, {72, 18}, 4.2, 1.0},
            {{51, 66}, {80, 36}, {92, 36}, 4.0, 1.0},
            {{50, 66}, {72, 52}, {98, 52}, 3.4, 0.9},
        }};
        for (const auto& a : arms)
            drawLimb(q, a, bark);
        // One pass of hanging strands: colour, pen width, number of strands, and how far below the
        // crown outline they start.
        struct Pass {
            QColor col;
            double width;
            int count;
            double inset;
        };
        // Dark, thick strands come first, starting 5 units lower, then mid strands, then thin
        // light strands right on the outline. Lighter strands end up on top, and only the last
        // pass, with inset 0, gets leaves.
        const std::array<Pass, 3> passes{{{QColor(86, 116, 42), 1.2, 110, 5},
                                          {QColor(142, 172, 64), 0.8, 120, 2},
                                          {QColor(204, 218, 112), 0.55, 90, 0}}};
        for (const auto& ps : passes) {
            for (int i = 0; i < ps.count; ++i) {
                const double x = r.range(5, 99);
                // u runs from −1 to 1 across the crown, from x 5 to 99 (centre 52, half-width 47).
                // The crown top is a half-ellipse 48 high above y 62. For example, x 52 starts
                // near y 14 plus the inset, while x 99 starts near 62.
                const double u = (x - 52) / 47;
                const double top = 62 - 48 * std::sqrt(std::max(0.0, 1 - u * u)) + ps.inset + r.range(0, 4);
                // Strands near the middle, with |u| below 0.3, stop between y 62 and 86, leaving
                // the trunk visible. Outer strands hang to between 84 and 99, just above the water
                // line.
                const double endY = std::abs(u) < 0.3 ? r.range(62, 86) : r.range(84, 99);
                // dx leans each strand outward by up to 4·u, plus ±1 of random drift.
                const double dx = u * r.range(1, 4) + r.range(-1, 1);
                QPainterPath strand;
                strand.moveTo(x - u * 2, top - 2);
                strand.cubicTo(QPointF(x + u * 1.5, top + 3), QPointF(x + dx, (top + endY) / 2),
                               QPointF(x + dx, endY));
                q.setBrush(Qt::NoBrush);
                q.setPen(roundPen(jitter(r, ps.col, 12), ps.width));
                q.drawPath(strand);
                // Only the top pass, and only when r.chance(0.6) holds, adds four leaves at random
                // points along the strand's straight line from top to end.
                if (ps.inset == 0 && r.chance(0.6)) {
                    for (int k = 0; k < 4; ++k) {
                        const double t = r.range(0.2, 0.95);
                        const QPointF at(x + dx * t, top + (endY - top) * t);
                        leaf(q, at, PI + (k % 2 ? 0.35 : -0.35), 2.6, 0.9, ps.col);
                    }
                }
            }
        }
    });
    ripples(p, r, waterY + 2, H, QColor(245, 240, 215, 120), 30);
}

void paintHawthorn(QPainter& p)
{
    Rng r(6);
    sky(p, QColor(140, 186, 232), QColor(240, 240, 226), 100);
    cloud(p, {30, 18}, 6, QColor(255, 255, 255, 220));
    ridge(p, r, 92, 4, 1.2, QColor(150, 182, 130), QColor(150, 180, 120));
    // a hedgerow along the far field
    for (int i = 0; i < 24; ++i)
        clump(p, r, {i * 5.5, 98 + r.range(-1, 1)}, 3, 2,
              {QColor(70, 110, 50), QColor(95, 135, 60), QColor(130, 165, 80)}, 3, 1.8);
    ridge(p, r, 106, 3, 2, QColor(140, 190, 80), QColor(86, 142, 54));
    tufts(p, r, 106, 128, QColor(70, 120, 45), 36);
    // daisies and buttercups
    for (int i = 0; i < 16; ++i)
        berry(p, {r.range(2, 105), r.range(108, 127)}, 0.65,
              r.chance(0.5) ? QColor(250, 235, 80) : QColor(255, 255, 250));

    const Bark bark{QColor(130, 106, 90), QColor(88, 68, 56), QColor(48, 36, 30)};
    // The second limb starts where the first ends, so the two together make one bent trunk.
    drawLimb(p, {{34, 114}, {30, 98}, {40, 86}, 7.5, 5.2}, bark);
    drawLimb(p, {{40, 87}, {47, 80}, {48, 67}, 5.2, 3.8}, bark);
    GrowStyle s;
    s.depth = 5;
    s.spread = 0.85;
    s.jitter = 0.35;
    s.bend = 0.3;
    s.lenDecay = 0.76;
    s.bias = 0.07;
    s.thorns = true;
    s.thornColor = QColor(60, 45, 38);
    std::vector<Node> nodes;
    grow(p, r, s, bark, {48, 68}, -0.75, 13, 3.2, 0, nodes);
    grow(p, r, s, bark, {48, 68}, 0.2, 13, 3.2, 0, nodes);
    grow(p, r, s, bark, {42, 84}, 1.05, 14, 2.6, 1, nodes);
    grow(p, r, s, bark, {38, 92}, -1.0, 10, 2.2, 2, nodes);

    const Greens g{QColor(48, 88, 40), QColor(76, 122, 52), QColor(118, 160, 78)};
    std::vector<Node> tips;
    // tips holds the nodes at level 2 or deeper. It is walked twice, first for leaf clumps and
    // then for blossom, so all the blossom lies over all the leaves.
    for (const auto& n : nodes)
        if (n.level >= 2)
            tips.push_back(n);
    for (const auto& n : tips)
        clump(p, r, n.pos, 7.5, 4.8, g, 10, 2.8);
    // May blossom: dense white florets over the upper sides
    for (const auto& n : tips) {
        for (int i = 0; i < 8; ++i) {
            const double a = r.range(0, 2 * PI), d = std::sqrt(r.unit());
            // Florets spread over an ellipse 7 by 4.2, centred 1.6 above each node, keeping the
            // blossom towards the upper side of each clump.
            const QPointF c = n.pos + QPointF(std::cos(a) * 7 * d, std::sin(a) * 4.2 * d - 1.6);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(200, 196, 190));
            // A grey disc offset down and right acts as a shadow. Then comes a white or pink
            // floret, and sometimes a small dark centre.
            p.drawEllipse(c + QPointF(0.25, 0.3), 1.0, 1.0);
            p.setBrush(r.chance(0.85) ? QColor(255, 255, 252) : QColor(255, 226, 234));
            p.drawEllipse(c, 0.92, 0.92);
            if (r.chance(0.3)) {
                p.setBrush(QColor(190, 90, 110));
                p.drawEllipse(c, 0.3, 0.3);
            }
        }
    }
}

void paintOak(QPainter& p)
{
    Rng r(7);
    sky(p, QColor(58, 122, 204), QColor(200, 222, 238), 104);
    cloud(p, {104, 16}, 5, QColor(255, 255, 255, 225));
    ridge(p, r, 94, 4, 1.2, QColor(120, 160, 110), QColor(120, 160, 100));
    ridge(p, r, 104, 3, 1.8, QColor(128, 180, 70), QColor(80, 140, 48));
    tufts(p, r, 106, 128, QColor(60, 110, 40), 30);

    const Bark bark{QColor(140, 118, 92), QColor(96, 78, 58), QColor(50, 40, 30)};
    // root flare and short massive trunk
    QPainterPath flare;
    // The root flare spans x 36 to 68 at y 113 and narrows to 45–59 at y 96. A horizontal gradient
    // from light through base to dark shades it like the limbs.
    flare.moveTo(36, 113);
    flare.quadTo(44, 109, 45, 96);
    flare.lineTo(59, 96);
    flare.quadTo(60, 109, 68, 113);
    flare.closeSubpath();
    QLinearGradient fg(40, 0, 66, 0);
    fg.setColorAt(0, bark.light);
    fg.setColorAt(0.45, bark.base);
    fg.setColorAt(1, bark.dark);
    p.setPen(Qt::NoPen);
    p.fillPath(flare, fg);
    // The trunk is drawn after the flare, so it covers the flare's flat top.
    drawLimb(p, {{52, 100}, {51, 86}, {52, 72}, 13, 10}, bark);
    GrowStyle s;
    s.depth = 3;
    s.spread = 0.8;
    s.bend = 0.25;
    s.jitter = 0.3;
    s.lenDecay = 0.72;
    std::vector<Node> nodes;
    // Each row is {angle, length, width, start y}. All five limbs start on the trunk axis at x 52,
    // and the outer ones start lower and reach further.
    const std::array<std::array<double, 4>, 5> limbs{{
        {-1.25, 24, 5.5, 78},
        {-0.65, 22, 6, 74},
        {0.05, 20, 6, 72},
        {0.7, 22, 6, 74},
        {1.25, 24, 5.5, 78},
    }};
    for (const auto& l : limbs)
        grow(p, r, s, bark, {52, l[3]}, l[0], l[1], l[2], 0, nodes);
    // bark ridges
    p.setPen(roundPen(QColor(50, 40, 30, 150), 0.45));
    for (int i = 0; i < 8; ++i) {
        // Eight near-vertical ridges, about 1.4 apart, start between y 74 and 84 and end between
        // 96 and 108.
        const double x = 47 + i * 1.4 + r.range(-0.4, 0.4);
        p.drawLine(QPointF(x, r.range(74, 84)), QPointF(x + r.range(-0.6, 0.6), r.range(96, 108)));
    }

    const Greens g{QColor(36, 76, 30), QColor(66, 112, 40), QColor(124, 164, 66)};
    // broad dome of billowy clumps, drawn back to front
    struct Spot {
        QPointF c;
        double rx, ry;
    };
    std::vector<Spot> spots;
    for (int i = 0; i < 24; ++i) {
        // Clump centres fill a sector ±0.52π around straight up, 42 wide and 50 tall about (52,
        // 66). Taking d as sqrt of a value from 0.05 to 1 keeps them at least 0.22 of the way out.
        const double a = r.range(-PI * 0.52, PI * 0.52);
        const double d = std::sqrt(r.range(0.05, 1.0));
        spots.push_back(
            {{52 + std::sin(a) * 42 * d, 66 - std::cos(a) * 50 * d}, r.range(9, 13), r.range(7, 9)});
    }
    // Sorting by y paints the crown back to front, so lower clumps cover upper ones.
    std::sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.c.y() < b.c.y(); });
    for (const auto& sp : spots)
        clump(p, r, sp.c, sp.rx, sp.ry, g, 16, 3.6);
    // the odd lobed leaf and acorns along the lower edge of the crown
    for (int i = 0; i < 14; ++i) {
        // Each lobed leaf lands near a random clump, anywhere across its rx and from 2 above to ry
        // below its centre.
        const Spot& sp = spots[std::size_t(r.pick(int(spots.size())))];
        oakLeaf(p, sp.c + QPointF(r.range(-sp.rx, sp.rx), r.range(-2, sp.ry)), r.range(-PI, PI), 6, 3.6,
                jitter(r, g.mid.lighter(115), 10), g.dark);
    }
    for (const QPointF& a : {QPointF(18, 62), QPointF(30, 68), QPointF(72, 70), QPointF(86, 62),
                             QPointF(60, 52), QPointF(40, 48)}) {
        // Each spot gets two acorns hanging apart, at PI + 0.3 and PI − 0.35.
        acorn(p, a, PI + 0.3, 3.0);
        acorn(p, a, PI - 0.35, 3.0);
    }
    // a fallen leaf with acorns in the grass
    oakLeaf(p, {6, 126}, 0.95, 24, 14, QColor(204, 158, 58), QColor(140, 96, 34));
    // Two larger acorns, at scale 5.5, lie in the grass near the fallen leaf.
    acorn(p, {30, 113}, PI + 0.55, 5.5);
    acorn(p, {30, 113}, PI - 0.25, 5.5);
}

void paintHolly(QPainter& p)
{
    Rng r(8);
    sky(p, QColor(116, 132, 176), QColor(226, 226, 236), 100);
    glow(p, {98, 26}, 3.5, QColor(255, 248, 232), QColor(255, 240, 220, 110));
    ridge(p, r, 92, 5, 1.3, QColor(215, 222, 238), QColor(200, 210, 230));
    ridge(p, r, 104, 3, 2, QColor(246, 248, 252), QColor(210, 220, 238));
    // distant snowy trees
    for (int i = 0; i < 5; ++i) {
        // Five small triangles, about 9 apart, make distant trees on the right.
        const double x = 70 + i * 9 + r.range(-2, 2), y = 96 + r.range(-1, 1);
        QPainterPath t;
        t.moveTo(x, y - 12);
        t.lineTo(x + 4, y);
        t.lineTo(x - 4, y);
        t.closeSubpath();
        p.fillPath(t, QColor(110, 126, 140));
    }

    // trunk and dark cone-shaped body
    drawLimb(p, {{50, 110}, {50, 104}, {50, 94}, 5, 4},
             {QColor(140, 130, 120), QColor(100, 92, 84), QColor(60, 56, 52)});
    // The body is a pointed cone from (50, 8) widening to x 16–84 at y 94, with a scalloped bottom
    // edge. It is filled dark, so gaps between leaves read as shadow.
    QPainterPath body;
    body.moveTo(50, 8);
    body.cubicTo(60, 20, 82, 70, 84, 94);
    body.quadTo(66, 104, 50, 101);
    body.quadTo(34, 104, 16, 94);
    body.cubicTo(18, 70, 40, 20, 50, 8);
    p.fillPath(body, QColor(14, 48, 26));
    // Leaves, snow and berries are placed by rejection: points are redrawn until body.contains
    // accepts them. The loops end only because each sampling box overlaps the body.
    auto inside = [&](QPointF q) { return body.contains(q); };
    const std::array<QColor, 4> greens{QColor(22, 74, 38), QColor(32, 96, 48), QColor(18, 62, 32),
                                       QColor(44, 112, 58)};
    for (int i = 0; i < 330; ++i) {
        QPointF c;
        do {
            c = QPointF(r.range(14, 86), r.range(6, 102));
        } while (!inside(c));
        // Each leaf points roughly away from (50, 60), within ±0.9 radians.
        const double a = angOf(c - QPointF(50, 60)) + r.range(-0.9, 0.9);
        hollyLeaf(p, c, a, r.range(5, 7), r.range(2.6, 3.4), greens[std::size_t(r.pick(4))],
                  QColor(170, 220, 180, 170));
    }
    // snow resting on the boughs
    for (int i = 0; i < 16; ++i) {
        QPointF c;
        do {
            c = QPointF(r.range(18, 82), r.range(14, 96));
        } while (!inside(c));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 252, 255, 230));
        p.drawEllipse(c, r.range(2, 3.5), 1.0);
    }
    // berries
    for (int i = 0; i < 14; ++i) {
        QPointF c;
        do {
            c = QPointF(r.range(18, 82), r.range(18, 98));
        } while (!inside(c));
        // Each cluster holds 2 + r.pick(3) berries scattered within ±1.6 by ±1.2 of its centre.
        const int n = 2 + r.pick(3);
        for (int k = 0; k < n; ++k)
            berry(p, c + QPointF(r.range(-1.6, 1.6), r.range(-1.2, 1.2)), 1.3, QColor(224, 30, 30));
    }
    // a sprig in the snow
    for (const auto& [a, len] : std::array<std::array<double, 2>, 3>{{{-0.35, 20}, {0.55, 18}, {1.4, 16}}})
        hollyLeaf(p, {16, 124}, a, len, 9, QColor(24, 92, 44), QColor(180, 230, 190, 200));
    // The four larger berries are drawn after the sprig's leaves, so they sit on top.
    for (const QPointF& b : {QPointF(15, 118), QPointF(19, 117), QPointF(17, 114), QPointF(12, 115)})
        berry(p, b, 2.2, QColor(226, 30, 28));
}

void paintHazel(QPainter& p)
{
    Rng r(9);
    sky(p, QColor(104, 148, 204), QColor(246, 220, 170), 106);
    cloud(p, {100, 22}, 5, QColor(255, 246, 232, 210));
    ridge(p, r, 94, 4, 1.4, QColor(168, 160, 116), QColor(168, 160, 116));
    ridge(p, r, 106, 3, 2, QColor(160, 168, 78), QColor(110, 116, 50));
    tufts(p, r, 107, 128, QColor(100, 100, 45), 30);
    // fallen leaves
    for (int i = 0; i < 18; ++i)
        leaf(p, {r.range(2, 104), r.range(110, 128)}, r.range(-PI, PI), 2.6, 2.4,
             r.chance(0.5) ? QColor(206, 160, 60) : QColor(180, 116, 44));

    const Bark bark{QColor(184, 146, 110), QColor(130, 92, 62), QColor(70, 48, 32)};
    GrowStyle s;
    s.depth = 3;
    s.spread = 0.6;
    s.upward = 0.25;
    s.lenDecay = 0.7;
    s.widthDecay = 0.6;
    s.minKids = 1;
    s.maxKids = 2;
    std::vector<Node> nodes;
    // a coppiced stool: many straight, smooth stems from one base
    for (int i = 0; i < 9; ++i) {
        // Nine stems fan over roughly −0.7 to 0.7 radians. Each base moves 7·a from x 50, so outer
        // stems start further out. Lengths of 58 to 66 shrink by up to 15.4% at the outer stems (1
        // − 0.22·0.7).
        const double a = -0.7 + 1.4 * i / 8.0 + r.range(-0.05, 0.05);
        const QPointF base(50 + a * 7, 112);
        const double len = r.range(58, 66) * (1 - 0.22 * std::abs(a));
        const QPointF end = base + dirOf(a) * len;
        // The control point is pushed 7·a sideways from the midpoint, so each stem bows towards
        // its lean.
        const Limb stem{base, (base + end) * 0.5 + QPointF(a * 7, 0), end, 3, 1.0};
        drawLimb(p, stem, bark);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(214, 190, 150));
        // Pale dots are scattered between 5% and 70% of each stem.
        for (int k = 0; k < 6; ++k)
            p.drawEllipse(stem.at(r.range(0.05, 0.7)), 0.4, 0.25);
        for (int k = 0; k < 2; ++k) {
            const double t = r.range(0.5, 0.85);
            // Two side branches grow from 50–85% up each stem, at a − 0.7 and a + 0.7.
            grow(p, r, s, bark, stem.at(t), a + (k ? 0.7 : -0.7), 9, stem.width(t) * 0.7, 1, nodes);
        }
        nodes.push_back({end, a, 2, 1});
    }
    const Greens g{QColor(62, 100, 36), QColor(104, 146, 52), QColor(166, 190, 84)};
    // rounded crown, drawn back to front
    const std::vector<QPointF> spots = domeSpots(r, {52, 72}, 38, 44, 12);
    for (const auto& c : spots)
        clump(p, r, c, 9, 7.5, g, 13, 3.4);
    // broad, round leaves with a pointed tip
    const std::array<QColor, 4> leafCols{QColor(110, 154, 54), QColor(140, 176, 64), QColor(88, 132, 44),
                                         QColor(186, 180, 70)};
    // Forty broad leaves land within ±8 by ±6 of random clump centres.
    for (int i = 0; i < 40; ++i) {
        const QPointF c = spots[std::size_t(r.pick(int(spots.size())))];
        leaf(p, c + QPointF(r.range(-8, 8), r.range(-6, 6)), r.range(-PI, PI), 5, 5.6,
             leafCols[std::size_t(r.pick(4))]);
    }
    // lambs' tails hanging below the leaves
    for (int i = 0; i < 16; ++i) {
        const QPointF c = spots[std::size_t(r.pick(int(spots.size())))];
        catkin(p, r, c + QPointF(r.range(-7, 7), r.range(2, 7)), r.range(8, 10), 1.8, QColor(240, 220, 110),
               r.range(-1.5, 1.5));
    }
    // nuts in their frilly husks
    auto nut = [&](QPointF c, double a) {
        // The nut is drawn in units scaled by 1.3 after creating a Local. The husk is a zigzag of
        // seven points alternating between −1.4 and −2.9 across the nut, closed by a curve dipping
        // to 0.9 below.
        Local L(p, c, a, 1.3);
        p.setPen(Qt::NoPen);
        QLinearGradient ng(-2, 0, 2, 0);
        ng.setColorAt(0, QColor(196, 130, 64));
        ng.setColorAt(1, QColor(104, 58, 24));
        p.setBrush(ng);
        p.drawEllipse(QPointF(0, -3.0), 2.1, 2.5);
        p.setBrush(QColor(248, 220, 170, 200));
        p.drawEllipse(QPointF(-0.8, -3.6), 0.5, 0.8);
        QPainterPath husk;
        husk.moveTo(-2.6, -1.2);
        for (int k = 0; k <= 6; ++k)
            husk.lineTo(-2.6 + k * (5.2 / 6), k % 2 ? -2.9 : -1.4);
        husk.quadTo(0, 0.9, -2.6, -1.2);
        p.setBrush(QColor(176, 204, 92));
        p.drawPath(husk);
    };
    for (int i = 0; i < 7; ++i) {
        // (2 + 2i) modulo spots.size() takes every other spot from the third one on, and wraps
        // around when there are 14 spots or fewer.
        const QPointF c =
            spots[std::size_t(2 + 2 * i) % spots.size()] + QPointF(r.range(-4, 4), r.range(0, 4));
        nut(c, PI + 0.55);
        nut(c + QPointF(1, 0), PI - 0.5);
    }
}

void paintVine(QPainter& p)
{
    Rng r(10);
    // The middle colour sits at 60% of the way to y 100.
    sky3(p, QColor(78, 86, 156), QColor(214, 150, 150), QColor(252, 192, 120), 0.6, 100);
    glow(p, {22, 86}, 6, QColor(255, 236, 170), QColor(255, 210, 130, 170));
    ridge(p, r, 92, 4, 1.3, QColor(130, 96, 128), QColor(140, 104, 120));
    ridge(p, r, 102, 3, 2, QColor(120, 112, 64), QColor(84, 84, 44));
    // vineyard rows on the slope
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 30; ++i)
            berry(p, {i * 4.4 + row * 1.8, 103 + row * 6.5}, 1.1 + row * 0.25, QColor(70, 96, 46));
    tufts(p, r, 112, 128, QColor(70, 80, 40), 20);

    // wooden trellis
    const QColor wood(150, 108, 66), woodLight(196, 154, 104);
    p.save();
    // The lattice of diagonals 13 apart is clipped to the frame's inside, so no line end shows.
    // Starting i at −6 gives enough lines to fill the clipped area.
    p.setClipRect(QRectF(12, 28, 88, 73));
    p.setPen(roundPen(wood, 1.4));
    for (int i = -6; i < 8; ++i) {
        const double x = 14 + i * 13;
        p.drawLine(QPointF(x, 30), QPointF(x + 70, 100));
        p.drawLine(QPointF(x + 70, 30), QPointF(x, 100));
    }
    p.restore();
    auto post = [&](QRectF rc) {
        QLinearGradient g(rc.left(), 0, rc.right(), 0);
        g.setColorAt(0, woodLight);
        g.setColorAt(1, wood.darker(140));
        p.fillRect(rc, g);
    };
    // The posts and top rail are drawn after the lattice, so they cover its edges.
    post(QRectF(10, 24, 4.5, 92));
    post(QRectF(97.5, 24, 4.5, 92));
    {
        QLinearGradient g(0, 24, 0, 29);
        g.setColorAt(0, woodLight);
        g.setColorAt(1, wood.darker(140));
        p.fillRect(QRectF(6, 24, 100, 4.5), g);
    }
    p.fillRect(QRectF(12, 99, 88, 2.5), wood.darker(120));

    // gnarled vine stock and canes
    const Bark bark{QColor(150, 112, 80), QColor(104, 72, 50), QColor(58, 40, 28)};
    drawLimb(p, {{50, 116}, {58, 90}, {48, 70}, 5.5, 4.5}, bark);
    drawLimb(p, {{48, 71}, {40, 52}, {52, 30}, 4.5, 3.5}, bark);
    const std::array<Limb, 4> canes{{
        {{52, 31}, {34, 24}, {14, 34}, 3, 1.2},
        {{52, 31}, {74, 24}, {96, 34}, 3, 1.2},
        {{49, 60}, {30, 54}, {18, 64}, 2.4, 1.0},
        {{50, 56}, {72, 52}, {90, 66}, 2.4, 1.0},
    }};
    for (const auto& c : canes)
        drawLimb(p, c, bark);
    // tendrils
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(QColor(120, 140, 60), 0.45));
    for (int i = 0; i < 10; ++i) {
        const Limb& c = canes[std::size_t(i % 4)];
        const QPointF s = c.at(r.range(0.2, 0.9));
        QPainterPath t;
        t.moveTo(s);
        // Each tendril takes 16 steps round a shrinking circle, with the radius going from 2.2
        // down to 0.44, turning 0.9 radians and dropping 0.25 per step. The −2.2 shift starts the
        // spiral next to s.
        for (int k = 1; k <= 16; ++k) {
            const double a = k * 0.9;
            const double rad = 2.2 - k * 0.11;
            t.lineTo(s + QPointF(std::cos(a) * rad - 2.2, std::sin(a) * rad + k * 0.25));
        }
        p.drawPath(t);
    }
    const std::array<QColor, 4> leafCols{QColor(82, 136, 46), QColor(108, 158, 56), QColor(62, 110, 40),
                                         QColor(140, 170, 70)};
    // grape bunches
    auto bunch = [&](QPointF top, double scale) {
        // Row counts of 4, 5, 4, 3, 2 and 1 make 19 grapes narrowing to a point. Each row is
        // centred under top: a row of 4 at scale 1 sits at x −4.35, −1.45, 1.45 and 4.35.
        static constexpr std::array<int, 6> rows{4, 5, 4, 3, 2, 1};
        p.setPen(roundPen(QColor(90, 80, 40), 0.5));
        p.drawLine(top + QPointF(0, -3), top);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            for (int k = 0; k < rows[row]; ++k) {
                const QPointF c =
                    top + QPointF((k - (rows[row] - 1) / 2.0) * 2.9 * scale + r.range(-0.3, 0.3),
                                  row * 2.6 * scale + 1.5);
                berry(p, c, 1.75 * scale, jitter(r, QColor(104, 46, 120), 12));
            }
        }
    };
    for (const auto& c : canes) {
        for (int i = 0; i < 5; ++i) {
            // Five leaves per cane, at t 0.15 to 0.91 in steps of 0.19. Odd and even i use angle
            // offsets π apart, so the leaves alternate.
            const double t = 0.15 + 0.19 * i;
            vineLeaf(p, c.at(t) + QPointF(0, r.range(-2, 2)),
                     r.range(-0.8, 0.8) + (i % 2 ? PI * 0.1 : PI * 0.9 + PI), r.range(6.5, 8.5),
                     leafCols[std::size_t(r.pick(4))], QColor(190, 215, 130, 200));
        }
    }
    // The bunches are drawn after the first leaves and before the last six, so some of those
    // leaves overlap the grapes.
    bunch({34, 34}, 1.0);
    bunch({66, 35}, 1.05);
    bunch({84, 40}, 0.9);
    bunch({28, 64}, 0.95);
    bunch({74, 62}, 1.0);
    for (int i = 0; i < 6; ++i) {
        const Limb& c = canes[std::size_t(i % 4)];
        vineLeaf(p, c.at(0.3 + 0.12 * i), r.range(-0.6, 0.6), r.range(6, 7.5),
                 leafCols[std::size_t(r.pick(4))], QColor(190, 215, 130, 200));
    }
}

void paintIvy(QPainter& p)
{
    Rng r(11);
    // The sky gradient ends at y 60, since the wall covers the lower part of the picture.
    sky(p, QColor(150, 176, 206), QColor(228, 230, 224), 60);
    cloud(p, {30, 12}, 6, QColor(250, 250, 250, 220));
    cloud(p, {92, 20}, 5, QColor(250, 250, 250, 200));

    // ruined stone wall with a broken, stepped top
    QPainterPath wall;
    wall.moveTo(-1, H + 1);
    wall.lineTo(-1, 26);
    // The broken top steps down from y 22 at the left to y 46 at the right.
    const std::array<QPointF, 9> top{
        {{14, 26}, {14, 22}, {38, 22}, {38, 30}, {60, 30}, {60, 38}, {84, 38}, {84, 46}, {126, 46}}};
    for (const auto& q : top)
        wall.lineTo(q);
    wall.lineTo(W + 1, H + 1);
    wall.closeSubpath();
    p.fillPath(wall, QColor(108, 102, 94));
    p.save();
    p.setClipPath(wall);
    // Stone courses are 7 apart from y 21, clipped to the wall shape. Each row starts up to 10
    // units left of 0, so joints don't line up from row to row. Stones 9 to 16 wide are laid until
    // the row passes W.
    for (int row = 0; row < 16; ++row) {
        const double y = 21 + row * 7;
        double x = -r.range(0, 10);
        while (x < W) {
            const double w = r.range(9, 16);
            const QRectF st(x + 0.5, y + 0.5, w - 1, 6);
            const QColor c = mix(QColor(186, 178, 162), QColor(136, 128, 116), r.unit());
            p.setPen(Qt::NoPen);
            p.setBrush(c.darker(125));
            // Each stone is a dark rounded block, then a lighter face inset on the right and
            // bottom, then a thin highlight strip along its top.
            p.drawRoundedRect(st, 1.6, 1.6);
            p.setBrush(c);
            p.drawRoundedRect(st.adjusted(0, 0, -0.6, -0.9), 1.6, 1.6);
            p.setBrush(withAlpha(c.lighter(118), 200));
            p.drawRoundedRect(QRectF(st.left() + 0.8, st.top() + 0.5, st.width() - 2.5, 1.3), 0.6, 0.6);
            x += w;
        }
    }
    p.restore();
    // grass at the foot of the wall
    QPainterPath grass;
    grass.moveTo(-1, H + 1);
    grass.lineTo(-1, 118);
    grass.cubicTo(40, 114, 80, 120, W + 1, 116);
    grass.lineTo(W + 1, H + 1);
    grass.closeSubpath();
    p.fillPath(grass, QColor(86, 128, 56));
    tufts(p, r, 114, 128, QColor(60, 100, 40), 40);

    // ivy: woody stems climbing from the ground, covered in leaves
    const QColor stemCol(96, 80, 58);
    std::vector<QPointF> leafSpots;
    // Steps a stem 5 to 7 units up at a time, with drift plus ±3 sideways, until it passes topY,
    // recording each vertex as a leaf spot. When r.chance(0.4) holds, a two-step side shoot adds
    // two more spots but is drawn as one straight line. The main stem is stroked last, over the
    // shoots.
    auto climb = [&](QPointF s, double topY, double drift) {
        QPointF pt = s;
        QPainterPath path;
        path.moveTo(pt);
        while (pt.y() > topY) {
            const QPointF next = pt + QPointF(drift + r.range(-3, 3), -r.range(5, 7));
            path.lineTo(next);
            pt = next;
            leafSpots.push_back(pt);
            if (r.chance(0.4)) {
                // side shoot
                QPointF q = pt;
                const double side = r.chance(0.5) ? 1 : -1;
                for (int k = 0; k < 2; ++k) {
                    q += QPointF(side * r.range(4, 6), -r.range(0, 3));
                    leafSpots.push_back(q);
                }
                p.setPen(roundPen(stemCol, 0.6));
                p.drawLine(pt, q);
            }
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(roundPen(stemCol, 1.2));
        p.drawPath(path);
    };
    climb({10, 120}, 24, 0.3);
    climb({30, 120}, 20, 0.1);
    climb({50, 120}, 30, 0.4);
    climb({72, 120}, 56, 0.3);
    // spilling over the broken top
    for (int i = 0; i < 8; ++i)
        leafSpots.push_back(QPointF(r.range(6, 40), r.range(18, 26)));
    const std::array<QColor, 4> cols{QColor(28, 76, 38), QColor(44, 102, 48), QColor(70, 134, 60),
                                     QColor(34, 88, 42)};
    const QColor vein(176, 206, 160, 210);
    for (const auto& c : leafSpots) {
        const QPointF at = c + QPointF(r.range(-3, 3), r.range(-2, 2));
        const double a = r.range(-0.6, 0.6), size = r.range(6.5, 8.5);
        const QColor col = cols[std::size_t(r.pick(4))];
        // Each leaf first gets a translucent dark copy shifted by (0.5, 0.7), with a fully
        // transparent vein colour, so lobedLeaf skips its veins and the copy acts as a drop
        // shadow.
        ivyLeaf(p, at + QPointF(0.5, 0.7), a, size, QColor(20, 40, 24, 120), QColor(0, 0, 0, 0));
        ivyLeaf(p, at, a, size, col, vein);
    }
}

void paintReed(QPainter& p)
{
    Rng r(12);
    const double waterY = 90;
    // waterY also ends the sky gradient, so the sky's bottom colour meets the water.
    sky3(p, QColor(52, 58, 120), QColor(196, 116, 130), QColor(252, 170, 90), 0.6, waterY);
    glow(p, {34, waterY - 2}, 6, QColor(255, 232, 160), QColor(255, 200, 120, 190));
    // far bank
    QPainterPath bank = ridgePath(r, waterY - 2, 2, 3);
    p.fillPath(bank, QColor(66, 52, 72));
    QLinearGradient wg(0, waterY, 0, H);
    wg.setColorAt(0, QColor(238, 160, 110));
    wg.setColorAt(1, QColor(70, 66, 110));
    p.fillRect(QRectF(0, waterY, W, H), wg);
    // sun's glitter path
    for (int i = 0; i < 26; ++i) {
        // Glitter widens and spreads with distance below the water line: the length doubles 30
        // units down, and the sideways spread doubles 15 units down.
        const double y = r.range(waterY + 1, H);
        const double len = r.range(2, 8) * (1 + (y - waterY) / 30);
        p.setPen(roundPen(QColor(255, 226, 160, 200), 0.7));
        const double x = 34 + r.range(-4, 4) * (1 + (y - waterY) / 15);
        p.drawLine(QPointF(x - len / 2, y), QPointF(x + len / 2, y));
    }
    ripples(p, r, waterY + 2, H, QColor(255, 210, 170, 80), 20);

    struct Reed {
        QPointF base;
        double height, lean;
    };
    std::vector<Reed> reeds;
    for (int i = 0; i < 34; ++i) {
        const double x = r.range(2, 104);
        const double y = r.range(100, 127);
        // Heights of 60 to 92 are scaled from 0.75 at the far edge (y 100) to 1.0 at the near edge
        // (y 127), so nearer reeds stand taller.
        reeds.push_back({{x, y}, r.range(60, 92) * (0.75 + 0.25 * (y - 100) / 27), r.range(4, 10)});
    }
    // Sorting by base y draws the far reeds first and the near reeds over them.
    std::sort(reeds.begin(), reeds.end(),
              [](const Reed& a, const Reed& b) { return a.base.y() < b.base.y(); });
    for (const auto& rd : reeds) {
        // depth runs from 0 at y 100 to 1 at y 127. It darkens the stem, shifts the rim colour and
        // thickens the stroke.
        const double depth = (rd.base.y() - 100) / 27.0; // 0 far, 1 near
        const QColor stem = mix(QColor(120, 92, 70), QColor(44, 36, 30), depth);
        const QColor rim = mix(QColor(255, 200, 130), QColor(230, 170, 100), depth);
        const QPointF b = rd.base;
        const QPointF top = b + QPointF(rd.lean, -rd.height);
        const QPointF ctrl = b + QPointF(0, -rd.height * 0.6);
        // short reflection and ring at the foot
        p.setPen(roundPen(withAlpha(stem, 110), 0.8));
        p.drawLine(b, b + QPointF(0, 4));
        p.setPen(roundPen(QColor(255, 220, 180, 90), 0.4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(b + QPointF(0, 0.5), 2.2, 0.6);
        QPainterPath s;
        s.moveTo(b);
        s.quadTo(ctrl, top);
        p.setPen(roundPen(stem, 0.9 + depth * 0.5));
        p.drawPath(s);
        p.setPen(roundPen(withAlpha(rim, 150), 0.35));
        // The rim light is the same stem path shifted 0.4 left in a translucent rim colour.
        p.drawPath(s.translated(-0.4, 0));
        // long blades
        for (int k = 0; k < 3; ++k) {
            const double t = r.range(0.2, 0.7);
            const QPointF at = bez(b, ctrl, top, t);
            const double side = r.chance(0.5) ? 1 : -1;
            const double len = r.range(10, 18);
            QPainterPath blade;
            blade.moveTo(at);
            // Two quadratic curves make a blade reaching len sideways to one side and curving back
            // to 1.2 below its start.
            blade.quadTo(at + QPointF(side * len * 0.6, -len * 0.5), at + QPointF(side * len, len * 0.1));
            blade.quadTo(at + QPointF(side * len * 0.55, -len * 0.38), at + QPointF(0, 1.2));
            p.setPen(Qt::NoPen);
            p.setBrush(stem.lighter(112));
            p.drawPath(blade);
        }
        // feathery plume, blown to the right
        const QPointF ptop = top;
        // The plume follows the stem's final direction, from the control point to the top. Its
        // body ellipse is placed 4.5 back along that line, after creating a Local with a further
        // 0.5 radians of turn.
        const double ang = angOf(top - ctrl);
        {
            Local L(p, ptop - dirOf(ang) * 4.5, ang + 0.5);
            p.setPen(Qt::NoPen);
            p.setBrush(withAlpha(mix(QColor(150, 104, 110), stem, depth * 0.5), 170));
            p.drawEllipse(QPointF(1.2, 0), 2.6, 5.2);
        }
        // Fourteen feathers cover the last 9 units of stem and get shorter towards the base, by a
        // factor of 1 − t/2. Every third feather takes the rim colour.
        for (int k = 0; k < 14; ++k) {
            const double t = k / 13.0;
            const QPointF from = ptop - dirOf(ang) * (t * 9);
            const double a = ang + 1.25 + r.range(-0.3, 0.5);
            const double len = (1 - t * 0.5) * r.range(3.5, 6);
            QPainterPath f;
            f.moveTo(from);
            f.quadTo(from + dirOf(a - 0.5) * len * 0.5, from + dirOf(a) * len);
            p.setPen(
                roundPen(k % 3 ? mix(QColor(150, 104, 110), stem, depth * 0.5) : withAlpha(rim, 200), 0.6));
            p.drawPath(f);
        }
    }
}

void paintElder(QPainter& p)
{
    Rng r(13);
    sky(p, QColor(112, 146, 206), QColor(242, 230, 214), 104);
    cloud(p, {100, 14}, 5, QColor(255, 252, 248, 215));
    ridge(p, r, 94, 4, 1.3, QColor(140, 160, 130), QColor(140, 160, 130));
    ridge(p, r, 106, 3, 2, QColor(132, 180, 76), QColor(84, 136, 50));
    tufts(p, r, 107, 128, QColor(65, 110, 42), 36);

    const Bark bark{QColor(190, 176, 150), QColor(146, 130, 104), QColor(84, 72, 56)};
    GrowStyle s;
    s.depth = 3;
    s.spread = 0.8;
    s.bend = 0.22;
    s.lenDecay = 0.72;
    s.upward = 0.1;
    std::vector<Node> nodes;
    // several corky, arching stems from one root
    for (int i = 0; i < 6; ++i) {
        // Six stems fan from about −0.95 to 0.7 radians. The control point lies along a·0.35 and
        // the end along a·0.95, so each stem starts near upright and arches outward.
        const double a = -0.95 + 0.33 * i + r.range(-0.06, 0.06);
        const QPointF base(50 + a * 4, 112);
        const QPointF end = base + dirOf(a * 0.95) * r.range(40, 50);
        const Limb stem{base, base + dirOf(a * 0.35) * 28, end, 4.0, 2.0};
        drawLimb(p, stem, bark);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(104, 90, 70));
        for (int k = 0; k < 7; ++k)
            p.drawEllipse(stem.at(r.range(0.05, 0.8)) + stem.normal(0.5) * r.range(-1, 1), 0.45, 0.3);
        // Each stem's branching starts from its end, with a ±0.4 random turn.
        grow(p, r, s, bark, end, a * 0.9 + r.range(-0.4, 0.4), 12, 2.0, 1, nodes);
    }
    const Greens g{QColor(34, 70, 32), QColor(60, 104, 42), QColor(106, 148, 66)};
    // a broad, rounded shrub, drawn back to front
    const std::vector<QPointF> spots = domeSpots(r, {50, 74}, 42, 46, 12, 0.1);
    for (const auto& c : spots)
        clump(p, r, c, 9.5, 7, g, 13, 3.4);
    for (int i = 0; i < 26; ++i) {
        const QPointF c = spots[std::size_t(r.pick(int(spots.size())))];
        pinnate(p, c + QPointF(r.range(-9, 9), r.range(-5, 6)), r.range(-PI, PI), 9, 2, 4.4, 2.1,
                jitter(r, g.mid.lighter(112), 8), QColor(60, 90, 40));
    }
    // flat, creamy flower heads held above the leaves
    auto head = [&](QPointF c, double s) {
        // Seven stalks run from 4.5 below the centre to the underside of the head. Then come a
        // shadow ellipse, the cream top and 26 florets, all scaled by s.
        p.setPen(roundPen(QColor(110, 134, 64), 0.35));
        for (int k = 0; k < 7; ++k) {
            const double x = -5.5 + 11 * k / 6.0;
            p.drawLine(c + QPointF(0, 4.5) * s, c + QPointF(x, 0.6) * s);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(196, 186, 140));
        p.drawEllipse(c + QPointF(0, 0.6) * s, 6.6 * s, 2.8 * s);
        p.setBrush(QColor(248, 244, 222));
        p.drawEllipse(c + QPointF(-0.3, -0.2) * s, 6.2 * s, 2.3 * s);
        for (int k = 0; k < 26; ++k) {
            const double a = r.range(0, 2 * PI), d = std::sqrt(r.unit());
            const QPointF q = c + QPointF(std::cos(a) * 6.0 * d, std::sin(a) * 2.1 * d - 0.4) * s;
            p.setBrush(r.chance(0.7) ? QColor(255, 254, 244) : QColor(232, 222, 168));
            p.drawEllipse(q, 0.75 * s, 0.75 * s);
        }
    };
    std::vector<QPointF> heads;
    // Up to 60 tries place at most 14 heads. A candidate is kept only if no earlier head lies
    // within 13 horizontally and 7 vertically, so fewer than 14 may result.
    for (int i = 0; i < 60 && heads.size() < 14; ++i) {
        const double a = r.range(-PI * 0.5, PI * 0.5);
        const double d = std::sqrt(r.range(0.15, 0.95));
        const QPointF c(52 + std::sin(a) * 40 * d, 76 - std::cos(a) * 44 * d);
        const bool clear = std::none_of(heads.begin(), heads.end(), [&](QPointF h) {
            return std::abs(h.x() - c.x()) < 13 && std::abs(h.y() - c.y()) < 7;
        });
        if (clear)
            heads.push_back(c);
    }
    // The heads are sorted top to bottom, so lower heads overlap higher ones.
    std::sort(heads.begin(), heads.end(), [](QPointF a, QPointF b) { return a.y() < b.y(); });
    for (const auto& h : heads)
        head(h, r.range(0.85, 1.0));
}

} // namespace treeart
