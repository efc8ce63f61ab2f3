#include "DisplayOpening.h"
#include "app/StartProgram.h"

#include "ui/Fonts.h"

#include "ProgramIdentity.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // Say plainly what is missing rather than let Qt abort on a missing display.
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM")) {
        std::fprintf(stderr,
                     "druvelle: no display found (DISPLAY is not set).\n"
                     "Start it from a desktop session, or on a machine without one under a virtual display:\n"
                     "  xvfb-run -a druvelle\n");
        return 1;
    }
#endif
    Fonts::startReadingConfiguration();
    DisplayOpening opening;
    QApplication application(argc, argv);
    opening.done();
    QApplication::setApplicationName(ProgramIdentity::kName);
    QApplication::setApplicationVersion(ProgramIdentity::kVersion);
    QApplication::setQuitOnLastWindowClosed(false);
    // The desktop entry's name: Wayland compositors match the window to it.
    QGuiApplication::setDesktopFileName(ProgramIdentity::kApplicationId);
    Fonts::installSubstitutes();
    return StartProgram(application);
}
