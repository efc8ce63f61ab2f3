#include "ui/Artwork.h"

#include <QGuiApplication>
#include <QHash>

namespace Artwork {

bool doubleResolution()
{
    return qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
}

namespace {

QString doubleResolutionPath(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    return path.left(dot) + QStringLiteral("@2x") + path.mid(dot);
}

} // namespace

QPixmap pixmap(const QString& resourcePath)
{
    return pixmap(resourcePath, doubleResolution());
}

QPixmap pixmap(const QString& resourcePath, bool twice)
{
    // Windows come and go with every consultation; their pictures stay
    // decoded here, so a new window draws from the same pixmaps instead of
    // decoding and caching them again.
    static QHash<QString, QPixmap> decoded;
    const QString path = twice ? doubleResolutionPath(resourcePath) : resourcePath;
    auto found = decoded.constFind(path);
    if (found != decoded.constEnd())
        return *found;
    QPixmap picture(path);
    if (twice && !picture.isNull())
        picture.setDevicePixelRatio(2.0);
    else if (picture.isNull())
        picture = QPixmap(resourcePath);
    decoded.insert(path, picture);
    return picture;
}

} // namespace Artwork
