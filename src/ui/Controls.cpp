/*
 * Builds the program's custom controls and the helpers that make and colour them: a captioned
 * container panel, labels that wrap tightly and report clicks, and a bordered picture button.
 * TextLabel lays its wrapped text out once in a cached QTextLayout that both wrappedHeight and
 * paintEvent read, so the measured and the drawn lines agree, and shaping is redone only when
 * text, font, width or alignment change. ClickLabel passes its presses and releases through a
 * ClickTracker to turn them into a clicked signal. The Controls helpers strip access-key
 * ampersands from designed captions, set palette roles for text, background and button faces, and
 * size a label to its ink.
 */
#include "ui/Controls.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextLayout>

#include <algorithm>

Panel::Panel(QWidget* parent, const QString& name, const QRect& geometry, const QColor& background)
    : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setGeometry(geometry);
    Controls::setBackground(this, background);
}

void Panel::setCaption(const QString& caption, const QFont& font, const QColor& colour)
{
    setAccessibleName(caption);
    // The caption label is made on the first call only; later calls reuse it, so setting a new
    // caption never stacks a second label.
    if (!caption_) {
        // A label of its own, under everything else in the panel: screen
        // readers read it where it stands, and it takes no click.
        caption_ = new QLabel(this);
        caption_->setObjectName(QStringLiteral("caption"));
        caption_->setTextFormat(Qt::PlainText);
        caption_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
        caption_->lower();
    }
    caption_->setText(caption);
    caption_->setFont(font);
    Controls::setTextColour(caption_, colour);
    const QFontMetrics metrics(font);
    // Width 0 is only a start: fitWidthToText sets the width from the text, and the height is one
    // line of the font.
    caption_->setGeometry(kCaptionLeft, 0, 0, metrics.height());
    Controls::fitWidthToText(caption_);
}

QString Panel::caption() const
{
    return caption_ ? caption_->text() : QString();
}

QColor Panel::captionColour() const
{
    return caption_ ? caption_->palette().color(QPalette::WindowText) : QColor();
}

void ClickTracker::press(const QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

bool ClickTracker::release(const QMouseEvent* event, const QRect& area)
{
    // A press inside followed by a release outside the area gives false, and pressed_ is cleared
    // either way, so a second release without a new press is never a click.
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && area.contains(event->position().toPoint());
    pressed_ = false;
    return click;
}

const TextLabel::Lines& TextLabel::lines() const
{
    const Qt::Alignment horizontal = alignment() & Qt::AlignHorizontal_Mask;
    // The first call always lays out, since width starts at -1 and the layout is null; after that,
    // a match on all four inputs returns the cached lines unchanged.
    if (lines_.layout && lines_.text == text() && lines_.font == font() && lines_.width == width() &&
        lines_.alignment == horizontal)
        return lines_;

    lines_.text = text();
    lines_.font = font();
    lines_.width = width();
    lines_.alignment = horizontal;
    QString shown = lines_.text;
    // The text layout breaks lines at the line separator, so each newline in the text becomes a
    // forced break.
    shown.replace(u'\n', QChar::LineSeparator);
    lines_.layout = std::make_unique<QTextLayout>(shown, lines_.font);
    QTextOption option(horizontal);
    option.setWrapMode(QTextOption::WordWrap);
    lines_.layout->setTextOption(option);
    const QFontMetrics metrics(lines_.font);
    int y = 0;
    lines_.layout->beginLayout();
    // Lines are stacked at multiples of ascent plus descent, without leading: at a height of 13,
    // three lines sit at 0, 13 and 26 and the height is 39.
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
    // Only wrapped labels use the cached layout; unwrapped ones draw as a plain QLabel.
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

PictureBox::PictureBox(QWidget* parent, const QString& name, const QRect& geometry, bool bordered)
    : QAbstractButton(parent), bordered_(bordered)
{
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
    // A bordered box draws its picture one pixel in, inside the border; an unbordered one draws it
    // at the corner.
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
        // The focus mark sits one pixel inside the border: a bordered 100 x 80 box gets the
        // rectangle from (2, 2), 96 x 76.
        option.rect = rect().adjusted(inset + 1, inset + 1, -inset - 1, -inset - 1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    // A click on the press, and only Enter and Space: the other keys do what
    // they do on any control (a button's own would move the focus with the
    // arrow keys).
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Auto-repeat is ignored, so a key held down clicks once; a box that is not clickable
        // passes these keys on like any other key.
        if (clickable_ && !event->isAutoRepeat()) {
            click();
            return;
        }
        break;
    default:
        break;
    }
    // QWidget's handler, not the button's, so the button's own key handling never runs.
    QWidget::keyPressEvent(event);
}

void PictureBox::keyReleaseEvent(QKeyEvent* event)
{
    // The button's own release handling is skipped too, so a released Space adds no second click
    // to the one given on the press.
    QWidget::keyReleaseEvent(event);
}

namespace Controls {

QString shownCaption(const QString& designed)
{
    // A lone "&" marks an access key and is not shown; "&&" shows as "&".
    QString shown;
    shown.reserve(designed.size());
    for (qsizetype i = 0; i < designed.size(); ++i) {
        if (designed.at(i) == u'&') {
            // "Fish && &Chips" becomes "Fish & Chips"; a lone "&" at the end is dropped.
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
    // All three text roles are set, so the colour holds whether the widget paints its text as a
    // label, a text box or a button.
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void setBackground(QWidget* widget, const QColor& colour)
{
    // Without autofill the Window colour would not be painted and the widget would stay
    // transparent.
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
    // The default, invalid colour leaves the label transparent.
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
    // The wider of advance plus one and the ink's right edge wins: an advance of 40 with ink
    // reaching 42 gives 42, and ink reaching 39 gives 41.
    label->resize(std::max(metrics.horizontalAdvance(text) + 1, ink.x() + ink.width()), label->height());
}

} // namespace Controls
