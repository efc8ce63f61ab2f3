#include "ui/Controls.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>

Panel::Panel(QWidget* parent, const QString& name, const QRect& geometry, const QColor& background)
    : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setGeometry(geometry);
    Controls::setBackground(this, background);
}

namespace {

const char* const kCaptionStandIn = "captionStandIn";

} // namespace

void Panel::setCaption(const QString& caption, const QFont& font, const QColor& colour)
{
    caption_ = caption;
    captionFont_ = font;
    captionColour_ = colour;
    setAccessibleName(caption);
    // The caption is painted, not a control: a screen reader's review of the
    // window reads what stands where it is drawn, so a stand-in that draws
    // nothing and takes no input stands there, bearing the caption's text.
    auto* standIn = findChild<QWidget*>(QLatin1String(kCaptionStandIn), Qt::FindDirectChildrenOnly);
    if (!standIn) {
        standIn = new QWidget(this);
        standIn->setObjectName(QLatin1String(kCaptionStandIn));
        standIn->setAttribute(Qt::WA_TransparentForMouseEvents);
        standIn->setFocusPolicy(Qt::NoFocus);
        standIn->lower();
    }
    const QFontMetrics metrics(font);
    standIn->setGeometry(kCaptionLeft, 0, metrics.horizontalAdvance(caption), metrics.height());
    standIn->setAccessibleName(caption);
    update();
}

void Panel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (caption_.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(captionFont_);
    painter.setPen(captionColour_);
    const QFontMetrics metrics(captionFont_);
    painter.drawText(QPoint(kCaptionLeft, metrics.ascent()), caption_);
}

void ClickTracker::press(const QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

bool ClickTracker::release(const QMouseEvent* event, const QRect& area)
{
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && area.contains(event->position().toPoint());
    pressed_ = false;
    return click;
}

const TextLabel::Lines& TextLabel::lines() const
{
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    if (lines_.layout && lines_.text == text() && lines_.font == font() && lines_.width == width() &&
        lines_.alignment == horizontal)
        return lines_;

    lines_.text = text();
    lines_.font = font();
    lines_.width = width();
    lines_.alignment = horizontal;
    QString shown = lines_.text;
    shown.replace(u'\n', QChar::LineSeparator);
    lines_.layout = std::make_unique<QTextLayout>(shown, lines_.font);
    QTextOption option(horizontal);
    option.setWrapMode(QTextOption::WordWrap);
    lines_.layout->setTextOption(option);
    const QFontMetrics metrics(lines_.font);
    int y = 0;
    lines_.layout->beginLayout();
    for (QTextLine line = lines_.layout->createLine(); line.isValid(); line = lines_.layout->createLine()) {
        line.setLineWidth(lines_.width);
        line.setPosition(QPointF(0, y));
        y += metrics.height();
    }
    lines_.layout->endLayout();
    lines_.height = y;
    return lines_;
}

int TextLabel::wrappedHeight() const
{
    return lines().height;
}

void TextLabel::paintEvent(QPaintEvent* event)
{
    if (!wordWrap()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    lines().layout->draw(&painter, QPointF(0, 0));
}

void ClickLabel::mousePressEvent(QMouseEvent* event)
{
    click_.press(event);
    QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = click_.release(event, rect());
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

namespace {

// A click that may open a modal window runs once the screen reader has had
// its answer: run at once, the window's loop would hold the reply until the
// window closes, and the screen reader gives up waiting long before.
void pressLater(PictureBox* box)
{
    QTimer::singleShot(0, box, [box] { emit box->clicked(); });
}

// Tells screen readers what a picture is: a button when it can be clicked,
// otherwise a graphic, named by its accessible name.
class PictureBoxAccessible : public QAccessibleWidget {
public:
    explicit PictureBoxAccessible(PictureBox* box)
        : QAccessibleWidget(box, box->isClickable() ? QAccessible::Button : QAccessible::Graphic)
    {
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (box()->isClickable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && box()->isClickable())
            pressLater(box());
        else
            QAccessibleWidget::doAction(action);
    }

private:
    PictureBox* box() const { return static_cast<PictureBox*>(widget()); }
};

// A clickable label is a link that screen readers can follow; its name is
// its text, as for any label.
class ClickLabelAccessible : public QAccessibleWidget {
public:
    explicit ClickLabelAccessible(ClickLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override
    {
        const QString own = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && own.isEmpty())
            return static_cast<ClickLabel*>(widget())->text();
        return own;
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            emit static_cast<ClickLabel*>(widget())->clicked();
    }
};

const char* const kOpensModalWindow = "opensModalWindow";

// A menu entry whose command opens a modal window. Qt's own entry runs the
// command inside the screen reader's request, so the window's loop holds
// the answer until the window is closed; this one answers first and runs
// the command at the next turn of the event loop. Otherwise it tells what
// Qt's entry tells.
class ModalMenuEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit ModalMenuEntryAccessible(QAction* action) : action_(action) {}

    bool isValid() const override { return action_; }
    QObject* object() const override { return action_; }
    QWindow* window() const override
    {
        const QWidget* menu = owner();
        return menu ? menu->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    QString text(QAccessible::Text kind) const override
    {
        if (!action_)
            return {};
        if (kind == QAccessible::Name)
            return Controls::shownCaption(action_->text());
        if (kind == QAccessible::Accelerator)
            return QKeySequence::mnemonic(action_->text()).toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        const QMenu* menu = owner();
        if (!menu || !action_)
            return {};
        const QRect place = menu->actionGeometry(action_);
        return QRect(menu->mapToGlobal(place.topLeft()), place.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        const QMenu* menu = owner();
        if (!action_ || !menu || !menu->isVisible() || !action_->isVisible())
            state.invisible = true;
        if (menu && menu->activeAction() == action_)
            state.focused = true;
        if (!action_ || !action_->isEnabled())
            state.disabled = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name != pressAction() || !action_ || !action_->isEnabled())
            return;
        QTimer::singleShot(0, action_, [action = action_] {
            if (action)
                action->trigger();
        });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QMenu* owner() const
    {
        if (action_)
            for (QObject* holder : action_->associatedObjects())
                if (auto* menu = qobject_cast<QMenu*>(holder))
                    return menu;
        return nullptr;
    }

    QPointer<QAction> action_;
};

QAccessibleInterface* accessibleControl(const QString& className, QObject* object)
{
    if (!object)
        return nullptr;
    if (auto* action = qobject_cast<QAction*>(object)) {
        if (action->property(kOpensModalWindow).toBool())
            return new ModalMenuEntryAccessible(action);
        return nullptr;
    }
    if (!object->isWidgetType())
        return nullptr;
    // A panel groups controls inside its window. Left to Qt, a QFrame is a
    // "frame" on the accessibility bus, which screen readers take for a
    // window of its own: they stop at its edge and never reach its contents.
    if (className == QLatin1String("Panel"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
    if (className == QLatin1String("QWidget") && object->objectName() == QLatin1String(kCaptionStandIn))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StaticText);
    if (className == QLatin1String("PictureBox"))
        return new PictureBoxAccessible(static_cast<PictureBox*>(object));
    if (className == QLatin1String("ClickLabel"))
        return new ClickLabelAccessible(static_cast<ClickLabel*>(object));
    // The program's windows are windows to a screen reader, not fillers.
    if (className == QLatin1String("Form"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void Controls::opensModalWindow(QAction* entry)
{
    installAccessibility();
    entry->setProperty(kOpensModalWindow, true);
}

void Controls::installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    Q_UNUSED(installed);
}

PictureBox::PictureBox(QWidget* parent, const QString& name, const QRect& geometry, bool bordered)
    : QWidget(parent), bordered_(bordered)
{
    Controls::installAccessibility();
    setObjectName(name);
    setGeometry(geometry);
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void PictureBox::setFocusable(bool focusable)
{
    setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int inset = bordered_ ? 1 : 0;
    // Between 100 % and 200 % the double-resolution picture is scaled down:
    // smoothly, so that no rows or columns of it are dropped or doubled.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!picture_.isNull())
        painter.drawPixmap(inset, inset, picture_);
    if (bordered_) {
        const QColor border = hasFocus() ? palette().color(QPalette::Highlight) : QColor(Qt::black);
        // Filled, not stroked: a stroked one-pixel line lands half a pixel off
        // at 125 % to 200 % and covers the picture's last row and column.
        const int w = width(), h = height();
        for (const QRect& edge :
             {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)})
            painter.fillRect(edge, border);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(inset + 1, inset + 1, -inset - 1, -inset - 1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    click_.press(event);
    QWidget::mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = click_.release(event, rect());
    QWidget::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (clickable_ && !event->isAutoRepeat()) {
            emit clicked();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

namespace Controls {

QString shownCaption(const QString& designed)
{
    // A lone "&" marks an access key and is not shown; "&&" shows as "&".
    QString shown;
    shown.reserve(designed.size());
    for (qsizetype i = 0; i < designed.size(); ++i) {
        if (designed.at(i) == u'&') {
            if (i + 1 < designed.size() && designed.at(i + 1) == u'&') {
                shown += u'&';
                ++i;
            }
            continue;
        }
        shown += designed.at(i);
    }
    return shown;
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void setBackground(QWidget* widget, const QColor& colour)
{
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
}

void setButtonFace(QWidget* button, const QColor& face, const QColor& text)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, face);
    palette.setColor(QPalette::ButtonText, text);
    button->setPalette(palette);
}

namespace {

void style(QLabel* label, const QString& name, const QRect& geometry, const QString& text, const QFont& font,
           const QColor& colour, const QColor& background)
{
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setText(shownCaption(text));
    label->setFont(font);
    label->setGeometry(geometry);
    setTextColour(label, colour);
    if (background.isValid())
        setBackground(label, background);
}

} // namespace

TextLabel* label(QWidget* parent, const QString& name, const QRect& geometry, const QString& text,
                 const QFont& font, const QColor& colour, const QColor& background)
{
    auto* made = new TextLabel(parent);
    style(made, name, geometry, text, font, colour, background);
    return made;
}

ClickLabel* clickLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& text,
                       const QFont& font, const QColor& colour, const QCursor& pointer,
                       const QColor& background)
{
    installAccessibility();
    auto* made = new ClickLabel(parent);
    style(made, name, geometry, text, font, colour, background);
    made->setCursor(pointer);
    return made;
}

void fitWidthToText(QLabel* label)
{
    const QFontMetrics metrics(label->font());
    const QString text = label->text();
    // The last glyph of a bold face ("r", "f") can reach a pixel past its
    // advance: the label keeps room for all of its ink, or that pixel is cut.
    const QRect ink = metrics.boundingRect(text);
    label->resize(std::max(metrics.horizontalAdvance(text) + 1, ink.x() + ink.width()), label->height());
}

} // namespace Controls
