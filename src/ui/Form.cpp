#include "ui/Form.h"

#include "ui/Controls.h"
#include "ui/ProgramIcon.h"
#include "ui/SharedStyle.h"
#include "ui/Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

QList<Form*>& registry()
{
    static QList<Form*> forms;
    return forms;
}

int replacementsUnderWay = 0;

QList<QPointer<Form>>& waitingToShow()
{
    static QList<QPointer<Form>> forms;
    return forms;
}

const Form* formHolding(const QObject* object)
{
    for (; object; object = object->parent())
        if (const auto* form = qobject_cast<const Form*>(object))
            return form;
    return nullptr;
}

QAccessible::UpdateHandler screenReaderHandler = nullptr;

QList<const QObject*>& silenced()
{
    static QList<const QObject*> controls;
    return controls;
}

// A window built ahead, or filled before it is shown, tells screen readers
// nothing until it is first shown. Its events would be about controls no one
// can see, and a screen reader that looks at such a control then keeps it as
// "not showing" long after the window has come up: it would never read it.
void passShownWindowsOnly(QAccessibleEvent* event)
{
    if (const Form* form = formHolding(event->object()); form && !form->hasBeenShown())
        return;
    if (silenced().contains(event->object()))
        return;
    if (screenReaderHandler) {
        screenReaderHandler(event);
        return;
    }
    // No handler was installed before: the event goes to the platform's
    // bridge, which Qt reaches only while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passShownWindowsOnly);
}

void installAccessibilityFilter()
{
    static const bool installed = [] {
        screenReaderHandler = QAccessible::installUpdateHandler(passShownWindowsOnly);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

Form::Form(Qt::WindowFlags flags) : QWidget(nullptr, flags)
{
    SharedStyle::install();
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowIcon(ProgramIcon::icon());
    // The designed layout keeps its meaning in right-to-left languages too:
    // the panels' order and the pictures beside their texts stay as drawn.
    setLayoutDirection(Qt::LeftToRight);
    Controls::installAccessibility();
    installAccessibilityFilter();
}

ScreenReaderSilence::ScreenReaderSilence(const QObject* control) : control_(control)
{
    silenced().append(control_);
}

ScreenReaderSilence::~ScreenReaderSilence()
{
    silenced().removeOne(control_);
}

void Form::setVisible(bool visible)
{
    if (visible)
        shown_ = true;
    QWidget::setVisible(visible);
}

Form::~Form()
{
    registry().removeAll(this);
}

Qt::WindowFlags Form::fixedWindowFlags()
{
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

void Form::enterLoaded()
{
    registry().append(this);
}

QList<Form*> Form::loadedForms()
{
    QList<Form*> loaded;
    for (Form* form : registry())
        if (!form->unloading_)
            loaded.append(form);
    return loaded;
}

void Form::setClientArea(int widthTwips, int heightTwips, const QColor& background, QMenuBar* menuBar)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (menuBar)
        layout->setMenuBar(menuBar);

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("clientArea"));
    client_->setFixedSize(Twips::size(widthTwips, heightTwips));
    client_->setAutoFillBackground(true);
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, background);
    client_->setPalette(palette);
    layout->addWidget(client_);
}

Form::Replacement::Replacement()
{
    ++replacementsUnderWay;
}

Form::Replacement::~Replacement()
{
    if (--replacementsUnderWay > 0)
        return;
    const QList<QPointer<Form>> waiting = std::exchange(waitingToShow(), {});
    for (Form* form : waiting)
        if (form && !form->unloading_)
            form->show();
}

void Form::showInTurn()
{
    if (replacementsUnderWay == 0)
        show();
    else if (!waitingToShow().contains(this))
        waitingToShow().append(this);
}

void Form::unload()
{
    if (unloading_)
        return;
    unloading_ = true;
    {
        // What Form_Unload shows in its place comes up once this is gone.
        const Replacement replacement;
        Form_Unload();
        hide();
    }
    forgetInstance();
    registry().removeAll(this);
    emit unloaded();
    // The caller may be one of this window's own handlers: delete once it
    // has returned.
    deleteLater();
}

void Form::showModal()
{
    QPointer<Form> self(this);
    setWindowModality(Qt::ApplicationModal);
    // Owned by no window of ours, but kept with the one beneath it so the
    // desktop gives it no task-bar entry of its own.
    for (Form* beneath : loadedForms()) {
        if (beneath != this && beneath->isVisible()) {
            winId();
            windowHandle()->setTransientParent(beneath->windowHandle());
            break;
        }
    }
    QEventLoop loop;
    connect(this, &Form::unloaded, &loop, &QEventLoop::quit);
    show();
    if (self && !unloading_)
        loop.exec(QEventLoop::DialogExec);
}

void Form::closeEvent(QCloseEvent* event)
{
    event->accept();
    unload();
}

void Form::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Every focused control shows its focus mark from the start, not only
    // once Tab has been pressed: the keyboard user must see where it is.
    setAttribute(Qt::WA_KeyboardFocusChange);
    // Each load starts centred; a window hidden and shown again stays where
    // the user left it.
    if (!centred_ && !event->spontaneous()) {
        centred_ = true;
        centreOnScreen();
    }
}

void Form::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        keepNormalState();
    else if (event->type() == QEvent::ActivationChange && isActiveWindow())
        keepModalAbove();
}

void Form::keepModalAbove()
{
    // Under X11 the window manager keeps a modal window above the window it
    // blocks, for which it is transient. A Wayland compositor may put the
    // window beneath on top of it: sway when that window is focused, any
    // compositor when it is mapped anew. The modal window is then mapped
    // again, over it, where the user sees it and its keys work.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    auto* modal = qobject_cast<Form*>(QApplication::activeModalWidget());
    if (!modal || modal == this || !modal->isVisible() || modal->unloading_)
        return;
    modal->hide();
    modal->show();
}

void Form::keepNormalState()
{
    // The windows have one size: whatever maximizes one (a title bar drawn
    // by the toolkit, a desktop shortcut) is undone at once.
    constexpr Qt::WindowStates stretched = Qt::WindowMaximized | Qt::WindowFullScreen;
    const Qt::WindowStates states = windowState();
    if (!(states & stretched))
        return;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // A Wayland compositor ends the connection if a maximized window
        // draws itself at any other size, and it has already been told
        // "maximized" by now: unmapping the window drops that state before
        // it draws again, and mapping it anew shows it at its own size.
        hide();
        setWindowState(states & ~stretched);
        show();
        keepModalAbove();
    } else {
        setWindowState(states & ~stretched);
    }
}

void Form::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(available.center());
    // A window larger than the screen keeps its title and menu bar on it.
    frame.moveTopLeft(
        QPoint(std::max(frame.left(), available.left()), std::max(frame.top(), available.top())));
    move(frame.topLeft());
}
