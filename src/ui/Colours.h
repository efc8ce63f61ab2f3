#pragma once

#include <QColor>

// The colours the windows are designed in.
namespace Colours {

inline const QColor kBrown(128, 64, 64);        // window and panel backgrounds
inline const QColor kPaleCyan(192, 255, 255);   // promotional strips, light text on brown
inline const QColor kLightGreen(128, 255, 128); // tree names and links on brown
inline const QColor kButtonGrey(128, 128, 128); // the faces of Back and OK
// Text on the light faces the design fixes (the grey buttons, the white
// characteristics boxes and exit screen): it was drawn for the light system
// colours, so a dark theme's light text must not land on them.
inline const QColor kDarkText(0, 0, 0);

} // namespace Colours
