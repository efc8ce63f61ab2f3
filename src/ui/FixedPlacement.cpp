#include "ui/FixedPlacement.h"

#include "ui/Form.h"

#include "app/Platform.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

FixedPlacement::FixedPlacement(Form& window) : QObject(&window), window_(window)
{
    window.installEventFilter(this);
}

bool FixedPlacement::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &window_)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // Each load starts centred; a window hidden and shown again stays
        // where the user left it.
        if (!centred_ && !event->spontaneous()) {
            centred_ = true;
            centreOnScreen();
        }
        break;
    case QEvent::WindowStateChange:
        keepNormalState();
        break;
    case QEvent::ActivationChange:
        if (window_.isActiveWindow())
            keepModalAbove();
        break;
    default:
        break;
    }
    return false;
}

void FixedPlacement::keepModalAbove()
{
    // Under X11 the window manager keeps a modal window above the window it
    // blocks, for which it is transient. A Wayland compositor may put the
    // window beneath on top of it: sway when that window is focused, any
    // compositor when it is mapped anew. The modal window is then mapped
    // again, over it, where the user sees it and its keys work.
    if (!Platform::isWayland())
        return;
    auto* modal = qobject_cast<Form*>(QApplication::activeModalWidget());
    if (!modal || modal == &window_ || !modal->isVisible() || modal->isUnloading())
        return;
    modal->hide();
    modal->show();
}

void FixedPlacement::keepNormalState()
{
    // The windows have one size: whatever maximizes one (a title bar drawn
    // by the toolkit, a desktop shortcut) is undone at once.
    constexpr Qt::WindowStates stretched = Qt::WindowMaximized | Qt::WindowFullScreen;
    const Qt::WindowStates states = window_.windowState();
    if (!(states & stretched))
        return;
    if (Platform::isWayland()) {
        // A Wayland compositor ends the connection if a maximized window
        // draws itself at any other size, and it has already been told
        // "maximized" by now: unmapping the window drops that state before
        // it draws again, and mapping it anew shows it at its own size.
        window_.hide();
        window_.setWindowState(states & ~stretched);
        window_.show();
        keepModalAbove();
    } else {
        // Qt's Windows platform brings a window back from full screen
        // without its frame's margins (seen under Wine: 488 x 345 for
        // 496 x 372), so the window's own size is given back as well.
        const QSize size = window_.size();
        window_.setWindowState(states & ~stretched);
        window_.resize(size);
    }
}

void FixedPlacement::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect frame = window_.frameGeometry();
    frame.moveCenter(available.center());
    // A window larger than the screen keeps its title and menu bar on it.
    frame.moveTopLeft(
        QPoint(std::max(frame.left(), available.left()), std::max(frame.top(), available.top())));
    window_.move(frame.topLeft());
}
