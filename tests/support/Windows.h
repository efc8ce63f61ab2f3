#pragma once

#include "app/EndProgram.h"
#include "ui/Fonts.h"
#include "ui/Form.h"
#include "ui/ImageList.h"
#include "ui/Twips.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <functional>

// Unloads whatever windows a test left behind, as the end of the program
// would, without ending the test process.
inline void unloadAllWindows()
{
    modHelp::setProcessEnd([](int) {});
    modHelp::EndProgram();
    modHelp::resetEnding();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Picture n of the tree pictures, as the windows show it.
inline QImage tree(int n)
{
    return ImageList(nullptr, QStringLiteral("IMGTree")).picture(n).toImage();
}

// Lets windows unloaded a moment ago be deleted.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <class T = QWidget> T* control(QObject* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qWarning("no control %s", name);
    return found;
}

inline QAction* menuEntry(QObject* window, const char* name)
{
    for (QAction* action : window->findChildren<QAction*>(QString::fromLatin1(name)))
        return action;
    qWarning("no menu entry %s", name);
    return nullptr;
}

// Chooses a menu entry that opens a modal window, and runs whileOpen inside
// that window's own loop once it is on the screen; whileOpen closes it. The
// entry opens the window on the next turn of the event loop. True once
// whileOpen has run and the window is gone.
inline bool chooseModalEntry(QObject* window, const char* entry, const std::function<QWidget*()>& modal,
                             const std::function<void()>& whileOpen)
{
    bool ran = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        const QWidget* shown = modal();
        if (ran || !shown || !shown->isVisible())
            return;
        poll.stop();
        ran = true;
        whileOpen();
    });
    poll.start();
    menuEntry(window, entry)->trigger();
    const QDeadlineTimer deadline(10000);
    while (!(ran && !modal()) && !deadline.hasExpired())
        QTest::qWait(5);
    return ran && !modal();
}

// The name of a control's container: the window itself for controls placed
// on its client area.
inline QString containerOf(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (parent && parent->objectName() == QLatin1String("clientArea"))
        parent = parent->window();
    return parent ? parent->objectName() : QString();
}

// Tables of where controls are designed to stand: name, container, twips.
inline void addPlacementColumns()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("twips");
}

inline void placementRow(const QString& name, const QString& container, int left, int top, int width,
                         int height)
{
    QTest::newRow(qPrintable(name)) << name << container << QRect(left, top, width, height);
}

// Checks the current row's control in the window: its place and size, or
// only its place for a control sized to its contents.
enum class Sized { AsDesigned, ToContents };
inline void verifyPlacement(QWidget* window, Sized sized = Sized::AsDesigned)
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, twips);
    QWidget* widget = window->findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(containerOf(widget), container);
    const QRect designed = Twips::rect(twips.x(), twips.y(), twips.width(), twips.height());
    if (sized == Sized::AsDesigned)
        QCOMPARE(widget->geometry(), designed);
    else
        QCOMPARE(widget->pos(), designed.topLeft());
}
