#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace ProgramIcon {

// The program's window icon: 32 x 32, and 64 x 64 for scaled screens.
QIcon icon();
// The 32 x 32 picture shown inside windows.
QPixmap picture();

} // namespace ProgramIcon

// The pointing hands shown over clickable labels and pictures.
namespace HandPointer {

QCursor colour(); // 16 colours
QCursor mono();   // black and white

} // namespace HandPointer
