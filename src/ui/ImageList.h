#pragma once

#include <QObject>
#include <QPixmap>

// The thirteen tree pictures, found by position from 1 to 13. Each is
// decoded the first time it is asked for and then kept for the run; above
// 100 % they come at double resolution.
class ImageList : public QObject {
    Q_OBJECT
public:
    ImageList(QObject* parent, const QString& name);

    // The file name the picture was made from ("Birch.jpg" at position 1).
    QString label(int position) const;
    QPixmap picture(int position) const;
};
