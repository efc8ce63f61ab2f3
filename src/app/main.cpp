#include "StartProgram.h"

#include "../ui/Fonts.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Say plainly what is missing rather than let Qt abort on a missing display.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !(platform && *platform)) {
        std::fprintf(stderr,
                     "druvelle: no display found (DISPLAY is not set).\n"
                     "Start it from a desktop session, or on a machine without one under a virtual display:\n"
                     "  xvfb-run -a druvelle\n");
        return 1;
    }
#endif
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Druvelle"));
    QApplication::setApplicationVersion(QStringLiteral("1.10"));
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QStringLiteral("druvelle"));
    Fonts::installSubstitutes();
    return StartProgram(application);
}
