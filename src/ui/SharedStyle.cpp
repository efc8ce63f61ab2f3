#include "ui/SharedStyle.h"

#include <QApplication>
#include <QHash>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// Draws with a copy of the option that carries the shared palette: the
// caller's option, which may be a constant, is never written to. The copy
// is of the option's own class, found as the styles find it, by its type
// and version; an option of another class (a newer version, a private one)
// is drawn as it is, with its own palette.
template <typename Option, typename Draw> bool drawCopy(const QStyleOption* option, const Draw& draw)
{
    if (option->type != Option::Type || option->version != Option::Version)
        return false;
    Option copy(*static_cast<const Option*>(option));
    copy.palette = SharedStyle::shared(copy.palette);
    draw(&copy);
    return true;
}

template <typename... Options, typename Draw> void drawShared(const QStyleOption* option, const Draw& draw)
{
    if (!option || !(drawCopy<Options>(option, draw) || ...))
        draw(option);
}

template <typename Draw> void drawWithSharedPalette(const QStyleOption* option, const Draw& draw)
{
    drawShared<QStyleOption, QStyleOptionFocusRect, QStyleOptionFrame, QStyleOptionTabWidgetFrame,
               QStyleOptionTabBarBase, QStyleOptionHeader, QStyleOptionHeaderV2, QStyleOptionButton,
               QStyleOptionTab, QStyleOptionToolBar, QStyleOptionProgressBar, QStyleOptionMenuItem,
               QStyleOptionDockWidget, QStyleOptionViewItem, QStyleOptionToolBox, QStyleOptionRubberBand,
               QStyleOptionComplex, QStyleOptionSlider, QStyleOptionSpinBox, QStyleOptionToolButton,
               QStyleOptionComboBox, QStyleOptionTitleBar, QStyleOptionGroupBox, QStyleOptionSizeGrip>(option,
                                                                                                       draw);
}

} // namespace

void SharedStyle::install()
{
    static const bool installed = [] {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            return false;
        // The style the user or the desktop chose, under the proxy.
        QStyle* chosen = QStyleFactory::create(QApplication::style()->name());
        QApplication::setStyle(new SharedStyle(chosen));
        return true;
    }();
    Q_UNUSED(installed);
}

QPalette SharedStyle::shared(const QPalette& palette)
{
    QByteArray key;
    key.reserve(3 * QPalette::NColorRoles * 10 + 16);
    const auto append = [&key](auto value) {
        key.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    append(palette.resolveMask());
    append(static_cast<int>(palette.currentColorGroup()));
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QBrush& brush = palette.brush(static_cast<QPalette::ColorGroup>(group),
                                                static_cast<QPalette::ColorRole>(role));
            // Gradients and textures are not compared: such a palette stays its own.
            if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
                return palette;
            append(static_cast<int>(brush.style()));
            append(brush.color().rgba64());
        }
    }
    // Lives as long as the process: a handful of palettes, one per kind of control.
    static QHash<QByteArray, QPalette> palettes;
    auto found = palettes.constFind(key);
    if (found == palettes.constEnd())
        found = palettes.insert(key, palette);
    return *found;
}

void SharedStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const
{
    drawWithSharedPalette(option, [&](const QStyleOption* shared) {
        QProxyStyle::drawPrimitive(element, shared, painter, widget);
    });
}

void SharedStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    drawWithSharedPalette(option, [&](const QStyleOption* shared) {
        QProxyStyle::drawControl(element, shared, painter, widget);
    });
}

void SharedStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const
{
    // A complex control's option is always of a complex class, and so is its copy.
    drawWithSharedPalette(option, [&](const QStyleOption* shared) {
        QProxyStyle::drawComplexControl(control, static_cast<const QStyleOptionComplex*>(shared), painter,
                                        widget);
    });
}
