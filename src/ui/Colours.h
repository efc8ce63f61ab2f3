#pragma once

#include <QColor>

// The colours the windows are designed in.
namespace Colours {

inline const QColor kBrown(128, 64, 64);        // window and panel backgrounds
inline const QColor kPaleCyan(192, 255, 255);   // promotional strips, light text on brown
inline const QColor kLightGreen(128, 255, 128); // tree names and links on brown
inline const QColor kButtonGrey(128, 128, 128); // the faces of Back and OK

} // namespace Colours
