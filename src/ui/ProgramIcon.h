#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace ProgramIcon {

// The program's icon, at every size the desktop may ask for.
QIcon icon();
// The 32 x 32 picture shown inside windows.
QPixmap picture();

} // namespace ProgramIcon

// The pointing hands shown over clickable labels and pictures.
namespace HandPointer {

QCursor colour(); // 16 colours
QCursor mono();   // black and white

} // namespace HandPointer
