#pragma once

// The tree's Ogham letter, drawn over the finished picture.

#include <QImage>

namespace treeart {

enum class Side { Right, Left, Across };

struct Letter {
    Side side;
    int count;
};

// Draws the letter on a vertical stem near the right edge, read bottom to
// top, at `scale` output pixels per picture unit.
void drawOgham(QImage& img, Letter letter, double scale = 1.0);

} // namespace treeart
