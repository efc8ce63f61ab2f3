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
