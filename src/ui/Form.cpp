#include "ui/Form.h"

#include "ui/FixedPlacement.h"
#include "ui/ProgramIcon.h"
#include "ui/ScreenReaders.h"
#include "ui/SharedStyle.h"
#include "ui/Twips.h"
#include "ui/WindowOrder.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The windows loaded now, in the order they were loaded.
QList<Form*>& registry()
{
    static QList<Form*> forms;
    return forms;
}

} // namespace

Form::Form(Qt::WindowFlags flags) : QWidget(nullptr, flags)
{
    ScreenReaders::install();
    SharedStyle::install();
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowIcon(ProgramIcon::icon());
    // The designed layout keeps its meaning in right-to-left languages too:
    // the panels' order and the pictures beside their texts stay as drawn.
    setLayoutDirection(Qt::LeftToRight);
    new FixedPlacement(*this);
}

Form::~Form()
{
    registry().removeAll(this);
}

void Form::setVisible(bool visible)
{
    if (visible)
        shown_ = true;
    QWidget::setVisible(visible);
}

void Form::releaseNativeWindow()
{
    // Qt lists every top-level native window of the program among its
    // windows to screen readers, shown or not, and drawing a hidden window
    // off the screen makes one. A screen reader that looks at the window
    // while it is hidden (Orca does, walking on from the question box when a
    // question is typed over its selected text) keeps the state it read:
    // neither visible nor showing. When the window comes up Qt tells it
    // "showing" but never "visible", so it goes on taking the window for
    // hidden and its flat review of it is blank. Without a native window
    // until it is shown, the window cannot be found before.
    if (!isVisible() && windowHandle())
        destroy();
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

void Form::showInTurn()
{
    WindowOrder::showInTurn(*this);
}

void Form::unload()
{
    if (unloading_)
        return;
    unloading_ = true;
    {
        // What Form_Unload shows in its place comes up once this is gone.
        const WindowOrder::Replacement replacement;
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
}
