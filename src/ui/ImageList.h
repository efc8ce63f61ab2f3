#pragma once

#include <QObject>
#include <QPixmap>
#include <QSize>

// The thirteen tree pictures, found by position from 1 to 13. Each is
// decoded the first time it is asked for and then kept for the run.
class ImageList : public QObject {
    Q_OBJECT
public:
    ImageList(QObject* parent, const QString& name);

    static constexpr int kCount = 13;
    static constexpr QSize kImageSize{125, 129};

    int count() const { return kCount; }
    QSize imageSize() const { return kImageSize; }
    // The file name the picture was made from ("Birch.jpg" at position 1).
    QString label(int position) const;
    QPixmap picture(int position) const;
};
