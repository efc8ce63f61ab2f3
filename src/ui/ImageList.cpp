#include "ImageList.h"

#include "../oracle/TreeCatalogue.h"

#include <array>
#include <cassert>

ImageList::ImageList(QObject* parent, const QString& name) : QObject(parent)
{
    setObjectName(name);
}

QString ImageList::label(int position) const
{
    assert(position >= 1 && position <= kCount);
    return QString::fromLatin1(TreeCatalogue::pictureFileName(static_cast<TreeNumber>(position)));
}

QPixmap ImageList::picture(int position) const
{
    static std::array<QPixmap, kCount> decoded;
    QPixmap& slot = decoded[static_cast<std::size_t>(position - 1)];
    if (slot.isNull())
        slot = QPixmap(QStringLiteral(":/druvelle/trees/") + label(position));
    return slot;
}
