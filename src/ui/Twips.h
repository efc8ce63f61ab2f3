#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

// Window layouts are designed in twips: 1440 to the inch, 15 to a pixel at
// 96 dots per inch. Every conversion goes through here.
namespace Twips {

inline constexpr int kPerPixel = 15;

constexpr int px(int twips)
{
    // Round half away from zero, like the designer's own snapping.
    return twips >= 0 ? (twips + kPerPixel / 2) / kPerPixel : -((-twips + kPerPixel / 2) / kPerPixel);
}

constexpr QRect rect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

constexpr QSize size(int width, int height)
{
    return QSize(px(width), px(height));
}

// Point sizes are designed for 96 dots per inch as well; the font is sized in
// pixels so text keeps its place in the twip layout whatever the screen's DPI.
constexpr int fontPixels(double points)
{
    return static_cast<int>(points * 96.0 / 72.0 + 0.5);
}

} // namespace Twips
