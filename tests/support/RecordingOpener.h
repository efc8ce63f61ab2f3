/*
 * Registers itself as the handler for http and https, so opening such an address calls open
 * instead of a browser. The destructor removes both handlers. The string "open" must stay the
 * slot's name.
 */
#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Catches every address the program hands to the browser, in order.
class RecordingOpener : public QObject {
    Q_OBJECT
public:
    RecordingOpener()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    }
    ~RecordingOpener() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }
    QStringList opened;

public slots:
    // toEncoded keeps percent-encoding, so recorded addresses compare in encoded form.
    void open(const QUrl& url) { opened.append(QString::fromLatin1(url.toEncoded())); }
};
