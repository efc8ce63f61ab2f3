#pragma once

#include <QProxyStyle>

// The desktop's own style, drawing exactly as it would, except that the
// pictures it keeps for buttons, frames and scroll bars are shared by every
// window. Qt's styles file those pictures under the palette's serial number,
// and every window built anew gets palettes with new serial numbers even
// though their colours are the same: without this, each consultation and
// each Back would render and keep the same pictures once more.
class SharedStyle : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    // Makes the application's style a shared one, once.
    static void install();

    // A palette equal to this one in every colour, resolve mask and current
    // group, and the same one (serial number included) each time it is asked.
    static QPalette shared(const QPalette& palette);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};
