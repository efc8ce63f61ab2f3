#pragma once

#include <QFont>

namespace Fonts {

// Maps the designed faces to installed ones when they are missing: Verdana
// to its metric twin Veranda, MS Sans Serif to Liberation Sans.
void installSubstitutes();

// Reads the system's font configuration on a thread of its own while the
// toolkit starts, rather than on the first paint's path; awaitConfiguration
// waits until it is read, and must come before the first use of any font.
void startReadingConfiguration();
void awaitConfiguration();

QFont verdana(double points, bool bold = false, bool underline = false);
QFont msSansSerif(double points);
// The toolkit's own dialog font, for buttons and boxes that set none.
QFont dialog();

} // namespace Fonts
