#pragma once

#include <QPixmap>
#include <QString>

// The program's built-in pictures, drawn for the screens in use.
namespace Artwork {

// True when a screen shows more than one device pixel per layout pixel:
// then every picture comes from its double-resolution version.
bool doubleResolution();

// The picture at a resource path such as ":/druvelle/trees/Birch.jpg". Above
// 100 % it is the file's "@2x" version ("Birch@2x.jpg"), marked with device
// pixel ratio 2 so that it takes the same room in a layout. Each picture is
// decoded once and shared by every window for the rest of the run.
QPixmap pixmap(const QString& resourcePath);
// The same at the resolution asked for: double or designed.
QPixmap pixmap(const QString& resourcePath, bool doubleResolution);

} // namespace Artwork
