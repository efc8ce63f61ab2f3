#include "ImageList.h"

#include "../oracle/TreeCatalogue.h"

#include <QPixmapCache>

#include <cassert>

ImageList::ImageList(QObject* parent, const QString& name) : QObject(parent)
{
    setObjectName(name);
}

QString ImageList::label(int position) const
{
    assert(position >= 1 && position <= kTreeCount);
    return QString::fromLatin1(TreeCatalogue::pictureFileName(static_cast<TreeNumber>(position)));
}

QPixmap ImageList::picture(int position) const
{
    // Qt's pixmap cache outlives every window and is emptied with the
    // application, so a picture is decoded once however often it is shown.
    const QString path = QStringLiteral(":/druvelle/trees/") + label(position);
    QPixmap picture;
    if (!QPixmapCache::find(path, &picture)) {
        picture = QPixmap(path);
        QPixmapCache::insert(path, picture);
    }
    return picture;
}
