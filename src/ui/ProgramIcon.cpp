#include "ProgramIcon.h"

namespace ProgramIcon {

QIcon icon()
{
    static const QIcon programIcon = [] {
        QIcon built;
        built.addFile(QStringLiteral(":/druvelle/druvelle.png"), QSize(32, 32));
        for (int side : {16, 24, 48, 64, 128, 256})
            built.addFile(QStringLiteral(":/druvelle/icons/hicolor/%1x%1/apps/druvelle.png").arg(side),
                          QSize(side, side));
        return built;
    }();
    return programIcon;
}

QPixmap picture()
{
    return QPixmap(QStringLiteral(":/druvelle/druvelle.png"));
}

} // namespace ProgramIcon

namespace HandPointer {

// The finger tip of each hand picture.
QCursor colour()
{
    return QCursor(QPixmap(QStringLiteral(":/druvelle/hand-color.png")), 8, 1);
}

QCursor mono()
{
    return QCursor(QPixmap(QStringLiteral(":/druvelle/hand-mono.png")), 8, 1);
}

} // namespace HandPointer
