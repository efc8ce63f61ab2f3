#pragma once

#include <QObject>
#include <QPixmap>

// The thirteen tree pictures, found by position from 1 to 13. Each is
// decoded the first time it is asked for and then kept for the run; above
// 100 % they come at double resolution. The main window holds the list as
// IMGTree; the pictures are built into the program, so they are reached
// without it too (the reading window's fill needs no main window).
class ImageList : public QObject {
    Q_OBJECT
public:
    ImageList(QObject* parent, const QString& name);

    // The file name the picture was made from ("Birch.jpg" at position 1).
    static QString label(int position);
    static QPixmap picture(int position);
};
