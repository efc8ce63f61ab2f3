/*
 * Paints an Ogham Letter onto an existing image. A vertical stem and count strokes to the right,
 * to the left or across it are united into one QPainterPath and simplified, so overlaps merge into
 * one outline. The shape is then painted three times: as a soft offset shadow, as a dark outline
 * and as a pale fill.
 */
#include "Ogham.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

namespace treeart {

void drawOgham(QImage& img, Letter letter, double scale)
{
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    if (scale != 1.0)
        p.scale(scale, scale);
    const double x = 115; // stem occupies pixel columns 114 and 115
    const double top = 56, bottom = 124;
    // Strokes across the stem are spaced 7 apart, and those on one side 6 apart.
    const double step = letter.side == Side::Across ? 7 : 6;
    const double mid = (top + bottom) / 2;
    // Strokes are centred on the stem's middle, y 90. For example, count 3 with step 6 puts the
    // first at 96, then 90 and 84, moving upward.
    const double first = mid + (letter.count - 1) * step / 2; // lowest stroke
    QPainterPath shape;
    shape.addRect(QRectF(x - 1, top, 2, bottom - top));
    for (int i = 0; i < letter.count; ++i) {
        const double y = first - i * step;
        QPainterPath stroke;
        switch (letter.side) {
        case Side::Right:
            stroke.addRect(QRectF(x + 1, y - 1, 6, 2));
            break;
        case Side::Left:
            stroke.addRect(QRectF(x - 7, y - 1, 6, 2));
            break;
        case Side::Across: {
            QPainterPath line;
            // The diagonal rises to the right across 13 units. createStroke turns it into a 2-wide
            // outline with flat ends, so it can be united like the rectangles.
            line.moveTo(x - 6.5, y + 3.2);
            line.lineTo(x + 6.5, y - 3.2);
            QPainterPathStroker st;
            st.setWidth(2);
            st.setCapStyle(Qt::FlatCap);
            stroke = st.createStroke(line);
            break;
        }
        }
        shape = shape.united(stroke);
    }
    shape = shape.simplified();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 14, 10, 70));
    // The shadow is offset one unit down and right. The 2-wide outline follows, and the fill
    // painted last covers its inner half.
    p.drawPath(shape.translated(1, 1));
    p.strokePath(shape, QPen(QColor(28, 20, 14, 230), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.fillPath(shape, QColor(255, 244, 206));
}

} // namespace treeart
