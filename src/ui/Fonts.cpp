#include "ui/Fonts.h"

#include "ui/Twips.h"

#include <QApplication>

#if DRUVELLE_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <future>
#endif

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

#if DRUVELLE_HAVE_FONTCONFIG
std::future<void>& configurationRead()
{
    static std::future<void> read;
    return read;
}
#endif

} // namespace

void startReadingConfiguration()
{
#if DRUVELLE_HAVE_FONTCONFIG
    // The toolkit's font database starts with the same call, which then
    // finds the configuration loaded.
    configurationRead() = std::async(std::launch::async, [] { FcInit(); });
#endif
}

void awaitConfiguration()
{
#if DRUVELLE_HAVE_FONTCONFIG
    if (configurationRead().valid())
        configurationRead().wait();
#endif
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
