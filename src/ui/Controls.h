#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QTextLayout>

#include <memory>

class QPlainTextEdit;

// A flat frame that serves as a coloured container, with an optional caption
// at its top left. Its children are placed relative to its own top left.
class Panel : public QFrame {
    Q_OBJECT
public:
    Panel(QWidget* parent, const QString& name, const QRect& geometry, const QColor& background);
    void setCaption(const QString& caption, const QFont& font, const QColor& colour);
    QString caption() const;
    QColor captionColour() const;

private:
    static constexpr int kCaptionLeft = 8;
    QLabel* caption_ = nullptr;
};

// A left-button press and release over the same control make a click.
class ClickTracker {
public:
    void press(const QMouseEvent* event);
    // True when the release completes a click inside the area.
    bool release(const QMouseEvent* event, const QRect& area);

private:
    bool pressed_ = false;
};

// A label whose wrapped lines sit as close as the designed layouts assume:
// one line every ascent plus descent, without the font's extra leading.
class TextLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // The height its text takes at its width.
    int wrappedHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The wrapped lines, laid out again only when what they depend on changes:
    // shaping a text costs far more than drawing it.
    struct Lines {
        QString text;
        QFont font;
        int width = -1;
        Qt::Alignment alignment;
        int height = 0;
        std::unique_ptr<QTextLayout> layout;
    };
    const Lines& lines() const;
    mutable Lines lines_;
};

// A label that reports a click and shows the hand pointer.
class ClickLabel : public TextLabel {
    Q_OBJECT
public:
    using TextLabel::TextLabel;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    ClickTracker click_;
};

// A picture inside a one-pixel border. When it takes the focus it says so
// with a highlighted border. A button, so a click on it is a click; a
// clickable one also answers Enter and Space, and is a button to screen
// readers (a picture that is not is a graphic).
class PictureBox : public QAbstractButton {
    Q_OBJECT
public:
    PictureBox(QWidget* parent, const QString& name, const QRect& geometry, bool bordered = true);
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return picture_; }
    void setFocusable(bool focusable);
    void setClickable(bool clickable) { clickable_ = clickable; }
    bool isClickable() const { return clickable_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QPixmap picture_;
    bool bordered_;
    bool clickable_ = false;
};

namespace Controls {

// Label text as it is shown: "&&" in a designed caption stands for one "&".
QString shownCaption(const QString& designed);

// A one-colour label, transparent unless a background is given.
TextLabel* label(QWidget* parent, const QString& name, const QRect& geometry, const QString& text,
                 const QFont& font, const QColor& colour, const QColor& background = QColor());
ClickLabel* clickLabel(QWidget* parent, const QString& name, const QRect& geometry, const QString& text,
                       const QFont& font, const QColor& colour, const QCursor& pointer,
                       const QColor& background = QColor());

// Makes a label exactly as wide as its text at its current left edge.
void fitWidthToText(QLabel* label);

void setTextColour(QWidget* widget, const QColor& colour);
void setBackground(QWidget* widget, const QColor& colour);
// A push button with a designed face colour and the text colour that goes with it.
void setButtonFace(QWidget* button, const QColor& face, const QColor& text);

} // namespace Controls
