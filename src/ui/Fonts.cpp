#include "ui/Fonts.h"

#include "ui/Twips.h"

#include <QApplication>
#include <QFontDatabase>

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
std::shared_future<void>& configurationRead()
{
    static std::shared_future<void> read;
    return read;
}
#endif

} // namespace

void startReadingConfiguration()
{
#if DRUVELLE_HAVE_FONTCONFIG
    // The toolkit's font database starts with the same call, which then
    // finds the configuration loaded. Running it beside QApplication's start
    // is safe: the thread touches no Qt object, only fontconfig, which
    // installs its one configuration with an atomic compare-and-swap, so
    // when Qt asks first or at the same time, one of the two loaded
    // configurations is kept and the other freed, at no more cost than
    // without the thread.
    //
    // This runs before QApplication exists, where an escaping exception
    // would end the program: when no thread can be started (std::system_error)
    // or there is no memory for it, the toolkit reads the configuration
    // itself, as it would without this.
    try {
        configurationRead() = std::async(std::launch::async, [] { FcInit(); });
    } catch (...) {
        configurationRead() = std::shared_future<void>();
    }
#endif
}

void awaitConfiguration()
{
#if DRUVELLE_HAVE_FONTCONFIG
    if (configurationRead().valid())
        configurationRead().wait();
#endif
}

DatabaseFill::DatabaseFill()
{
#if DRUVELLE_HAVE_FONTCONFIG
    // Qt fills its font database at the first use of a font, from the
    // configuration, on whichever thread comes first, under its database's
    // lock (QFontDatabase is thread-safe); filled here, it is ready or
    // nearly so when the main window's first text box asks for a font.
    // Without a thread, the first use fills it as before.
    try {
        filled_ = std::async(std::launch::async, [read = configurationRead()] {
            if (read.valid())
                read.wait();
            QFontDatabase::families();
        });
    } catch (...) {
        filled_ = std::future<void>();
    }
#endif
}

DatabaseFill::~DatabaseFill()
{
    if (filled_.valid())
        filled_.wait();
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
