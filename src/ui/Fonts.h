#pragma once

#include <QFont>

#include <future>

namespace Fonts {

// Maps the designed faces to installed ones when they are missing: Verdana
// to its metric twin Veranda, MS Sans Serif to Liberation Sans.
void installSubstitutes();

// Reads the system's font configuration on a thread of its own while the
// toolkit starts, rather than on the first paint's path; awaitConfiguration
// waits until it is read, and must come before the first use of any font.
void startReadingConfiguration();
void awaitConfiguration();

// Fills the toolkit's font database on a thread of its own, once the
// configuration is read, while the main thread goes on with work that needs
// no font (the program icon, the main window's first widgets); the first
// use of a font waits for it. Made once QApplication exists; its end waits
// for the thread, and must come before QApplication's.
class DatabaseFill {
public:
    DatabaseFill();
    ~DatabaseFill();
    DatabaseFill(const DatabaseFill&) = delete;
    DatabaseFill& operator=(const DatabaseFill&) = delete;

private:
    std::future<void> filled_;
};

QFont verdana(double points, bool bold = false, bool underline = false);
QFont msSansSerif(double points);
// The toolkit's own dialog font, for buttons and boxes that set none.
QFont dialog();

} // namespace Fonts
