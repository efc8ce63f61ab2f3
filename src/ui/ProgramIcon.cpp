#include "ui/ProgramIcon.h"

#include "ui/Artwork.h"

#include <QGuiApplication>

namespace ProgramIcon {

QIcon icon()
{
    // The windows carry the 32 x 32 icon and its double-resolution drawing
    // only: the X11 plugin decodes and sends every size an icon holds when a
    // window is shown, and the desktop takes the larger sizes from the icon
    // theme the package installs.
    static const QIcon programIcon = [] {
        QIcon built;
        built.addFile(QStringLiteral(":/druvelle/druvelle.png"), QSize(32, 32));
        built.addFile(QStringLiteral(":/druvelle/druvelle@2x.png"), QSize(64, 64));
        return built;
    }();
    return programIcon;
}

QPixmap picture()
{
    return Artwork::pixmap(QStringLiteral(":/druvelle/druvelle.png"));
}

} // namespace ProgramIcon

namespace HandPointer {

namespace {

// The X server shows a pointer's picture pixel for pixel, and takes its hot
// spot, the finger tip, in the picture's own pixels. So the pointer is the
// one whose size is nearer the screen's scale: the designed one up to 150 %,
// where the double-resolution one would be far too large.
QCursor hand(const QString& resourcePath)
{
    const bool twice = qGuiApp->devicePixelRatio() >= 1.5;
    const QPixmap picture = Artwork::pixmap(resourcePath, twice);
    const int scale = qRound(picture.devicePixelRatio());
    return QCursor(picture, 8 * scale, 1 * scale);
}

} // namespace

QCursor colour()
{
    static const QCursor pointer = hand(QStringLiteral(":/druvelle/hand-color.png"));
    return pointer;
}

QCursor mono()
{
    static const QCursor pointer = hand(QStringLiteral(":/druvelle/hand-mono.png"));
    return pointer;
}

} // namespace HandPointer
