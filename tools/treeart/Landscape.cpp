/*
 * Paints the backdrop layers: gradient skies, a sun glow, puffy clouds, wavy hill ridges, grass
 * tufts and ripples. withReflection renders a caller's drawing into an offscreen image and shows
 * it twice: mirrored below the water line and upright above it. The random pieces draw from the
 * caller's Rng, so their shapes depend on how many values earlier calls have already used.
 */
#include "Landscape.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>

namespace treeart {

QPainterPath ridgePath(Rng& r, double baseY, double amp, double freq)
{
    // Each ridge gets two random phases. The crest is a slow sine weighted 0.65 plus a faster sine
    // weighted 0.35, so y stays within baseY ± amp.
    const double ph1 = r.range(0, 2 * PI), ph2 = r.range(0, 2 * PI);
    QPainterPath path;
    // The path starts below the bottom-left corner, follows the crest in steps of 2 and closes
    // below the bottom right. Filling it therefore covers everything under the crest, past each
    // edge of the picture.
    path.moveTo(-1, H + 1);
    for (int x = -1; x <= W + 2; x += 2) {
        const double y =
            baseY - amp * (0.65 * std::sin(x * 0.045 * freq + ph1) + 0.35 * std::sin(x * 0.12 * freq + ph2));
        path.lineTo(x, y);
    }
    path.lineTo(W + 2, H + 1);
    path.closeSubpath();
    return path;
}

void ridge(QPainter& p, Rng& r, double baseY, double amp, double freq, const QColor& top,
           const QColor& bottom)
{
    // The gradient runs from the highest possible crest, baseY - amp, down to the bottom of the
    // picture.
    QLinearGradient g(0, baseY - amp, 0, H);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillPath(ridgePath(r, baseY, amp, freq), g);
}

void sky(QPainter& p, const QColor& top, const QColor& bottom, double bottomY)
{
    // The gradient ends at bottomY, but the rectangle covers the whole picture. Below bottomY,
    // QLinearGradient's default pad spread repeats the bottom colour.
    QLinearGradient g(0, 0, 0, bottomY);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, W, H), g);
}

void sky3(QPainter& p, const QColor& top, const QColor& mid, const QColor& bottom, double midAt,
          double bottomY)
{
    QLinearGradient g(0, 0, 0, bottomY);
    g.setColorAt(0, top);
    // midAt is a fraction between 0 and 1 of the distance to bottomY, not a y coordinate.
    g.setColorAt(midAt, mid);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, W, H), g);
}

void glow(QPainter& p, QPointF c, double r, const QColor& core, const QColor& halo)
{
    // The halo radius is 4.5 times the core radius. It fades to the same colour at alpha 0, so its
    // edge never shows.
    QRadialGradient g(c, r * 4.5);
    g.setColorAt(0, halo);
    g.setColorAt(1, withAlpha(halo, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r * 4.5, r * 4.5);
    p.setBrush(core);
    p.drawEllipse(c, r, r);
}

void cloud(QPainter& p, QPointF c, double s, const QColor& col)
{
    // Each puff is {x offset, y offset, radius} in units of s, and its height is 0.72 of its
    // width.
    static constexpr std::array<std::array<double, 3>, 6> puffs{{
        {0.0, 0.0, 1.0},
        {-1.0, 0.35, 0.7},
        {1.05, 0.3, 0.75},
        {0.45, -0.35, 0.75},
        {-0.45, -0.2, 0.65},
        {1.7, 0.5, 0.45},
    }};
    p.setPen(Qt::NoPen);
    // The shadow pass moves every puff down by 0.18·s and uses col mixed with a grey-blue at
    // weight 0.35, keeping col's alpha. The main pass, shifted left and slightly smaller, covers
    // most of it and leaves a shaded underside.
    p.setBrush(withAlpha(mix(col, QColor(150, 160, 185), 0.35), col.alpha()));
    for (const auto& q : puffs)
        p.drawEllipse(c + QPointF(q[0] * s, q[1] * s + s * 0.18), q[2] * s, q[2] * s * 0.72);
    p.setBrush(col);
    for (const auto& q : puffs)
        p.drawEllipse(c + QPointF(q[0] * s - s * 0.08, q[1] * s), q[2] * s * 0.94, q[2] * s * 0.66);
}

void tufts(QPainter& p, Rng& r, double y0, double y1, const QColor& col, int n, double x0, double x1)
{
    for (int i = 0; i < n; ++i) {
        const QPointF b(r.range(x0, x1), r.range(y0, y1));
        const QColor c = jitter(r, col, 18);
        p.setPen(roundPen(c, 0.5));
        for (int k = -1; k <= 1; ++k) {
            // Three blades per tuft, at k·0.45 radians plus up to ±0.2.
            const double a = k * 0.45 + r.range(-0.2, 0.2);
            p.drawLine(b, b + dirOf(a) * r.range(1.6, 3.4));
        }
    }
}

void ripples(QPainter& p, Rng& r, double y0, double y1, const QColor& col, int n, double x0, double x1)
{
    for (int i = 0; i < n; ++i) {
        const double y = r.range(y0, y1);
        const double x = r.range(x0, x1);
        // Length grows towards y1, by a factor from 0.6 at y0 to 1.2 at y1. std::max keeps a band
        // thinner than one unit from scaling by a huge factor.
        const double len = r.range(3, 10) * (0.6 + 0.6 * (y - y0) / std::max(1.0, y1 - y0));
        p.setPen(roundPen(col, r.range(0.4, 0.8)));
        p.drawLine(QPointF(x - len / 2, y), QPointF(x + len / 2, y));
    }
}

// Paints `draw` onto its own layer, then shows it with a faded mirror image
// below the water line.
void withReflection(QPainter& p, double waterY, double opacity, const std::function<void(QPainter&)>& draw)
{
    // The layer is W·SS by H·SS pixels, and its painter is scaled by SS, so draw works in the same
    // units as p.
    QImage layer(W * SS, H * SS, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        // lp lives in its own scope, so it is destroyed, which ends painting, before the image is
        // drawn.
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.scale(SS, SS);
        draw(lp);
    }
    p.save();
    p.setClipRect(QRectF(0, waterY, W, H - waterY));
    // The clip is set before the transform, so it stays in picture units. Translating by 2·waterY
    // and flipping y sends a point at y to 2·waterY − y. For example, with waterY 100, y 60 lands
    // at 140.
    p.translate(0, 2 * waterY);
    p.scale(1, -1);
    p.setOpacity(opacity);
    p.drawImage(QRectF(0, 0, W, H), layer);
    p.restore();
    p.save();
    // The upright copy is clipped to above the water, so anything the lambda drew below waterY
    // appears only through the mirrored copy.
    p.setClipRect(QRectF(0, 0, W, waterY));
    p.drawImage(QRectF(0, 0, W, H), layer);
    p.restore();
}

} // namespace treeart
