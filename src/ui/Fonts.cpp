#include "Fonts.h"

#include "Twips.h"

#include <QApplication>

namespace Fonts {

void installSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("Verdana"),
                               {QStringLiteral("Veranda"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
}

namespace {

QFont designed(const QString& family, double points, bool bold, bool underline)
{
    QFont font(family);
    font.setPixelSize(Twips::fontPixels(points));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

} // namespace

QFont verdana(double points, bool bold, bool underline)
{
    return designed(QStringLiteral("Verdana"), points, bold, underline);
}

QFont msSansSerif(double points)
{
    return designed(QStringLiteral("MS Sans Serif"), points, false, false);
}

QFont dialog()
{
    return QApplication::font("QPushButton");
}

} // namespace Fonts
