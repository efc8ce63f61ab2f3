#pragma once

#include <QFont>

namespace Fonts {

// Maps the designed faces to installed ones when they are missing: Verdana
// to its metric twin Veranda, MS Sans Serif to Liberation Sans.
void installSubstitutes();

QFont verdana(double points, bool bold = false, bool underline = false);
QFont msSansSerif(double points);
// The toolkit's own dialog font, for buttons and boxes that set none.
QFont dialog();

} // namespace Fonts
