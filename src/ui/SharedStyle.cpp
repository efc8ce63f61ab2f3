#include "ui/SharedStyle.h"

#include <QApplication>
#include <QHash>
#include <QStyleFactory>
#include <QStyleOption>

namespace {

// Lends a style option the shared palette for one drawing call. The options
// are the drawing widget's own temporaries, so changing one for the length
// of the call is safe.
class SharedPaletteFor {
public:
    explicit SharedPaletteFor(const QStyleOption* option) : option_(const_cast<QStyleOption*>(option))
    {
        if (!option_)
            return;
        own_ = option_->palette;
        option_->palette = SharedStyle::shared(own_);
    }
    ~SharedPaletteFor()
    {
        if (option_)
            option_->palette = own_;
    }
    SharedPaletteFor(const SharedPaletteFor&) = delete;
    SharedPaletteFor& operator=(const SharedPaletteFor&) = delete;

private:
    QStyleOption* option_;
    QPalette own_;
};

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
    const SharedPaletteFor shared(option);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SharedStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    const SharedPaletteFor shared(option);
    QProxyStyle::drawControl(element, option, painter, widget);
}

void SharedStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const
{
    const SharedPaletteFor shared(option);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}
