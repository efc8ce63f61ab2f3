/*
 * Turns a tree's position into its picture's file name from the tree catalogue, and loads that
 * file from the program's built-in resources.
 */
#include "ui/ImageList.h"

#include "ui/Artwork.h"

#include "oracle/TreeCatalogue.h"

#include <cassert>

ImageList::ImageList(QObject* parent, const QString& name) : QObject(parent)
{
    setObjectName(name);
}

QString ImageList::label(int position)
{
    assert(position >= 1 && position <= kTreeCount);
    return QString::fromLatin1(TreeCatalogue::pictureFileName(static_cast<TreeNumber>(position)));
}

QPixmap ImageList::picture(int position)
{
    return Artwork::pixmap(QStringLiteral(":/druvelle/trees/") + label(position));
}
