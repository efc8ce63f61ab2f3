#pragma once

#include <QPlainTextEdit>

// A multi-line text box as the windows use it: word wrap, a vertical scroll
// bar that is always there, and Tab moving to the next control.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const QString& name, const QRect& geometry);

    // The text with Windows line ends, as it was given.
    QString text() const;

    // The most characters the user can put in (0: no limit). Typing stops
    // there and a paste or drop is cut to what fits, before it reaches the
    // document: the layout of one long unbroken line costs time that grows
    // with the square of its length.
    void setMaxLength(int characters) { maxLength_ = characters; }
    int maxLength() const { return maxLength_; }

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // How many more characters fit in place of the selection.
    qsizetype room() const;
    QString fitting(const QString& text) const;

    int maxLength_ = 0;
};

// The question box: every click selects the whole question, so typing
// replaces it.
class QuestionBox : public TextBox {
    Q_OBJECT
public:
    using TextBox::TextBox;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
