/*
 * Every way text comes in asks room() how many characters fit in place of the selection: a key, a
 * paste or drop, and an input method's commit. A key whose text does not fit is dropped whole,
 * while pasted and committed text is cut by fitting(). A limit of 0 or less leaves all three to
 * the base class. QuestionBox adds a select-all after each left click.
 */
#include "ui/TextBox.h"

#include "ui/Fonts.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextCursor>

TextBox::TextBox(QWidget* parent, const QString& name, const QRect& geometry) : QPlainTextEdit(parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setFont(Fonts::verdana(8.25));
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
}

QString TextBox::text() const
{
    // The document keeps paragraphs, not line ends: give them back as CR LF.
    return toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

qsizetype TextBox::room() const
{
    const QTextCursor cursor = textCursor();
    // The document counts one paragraph end more than the text holds.
    const qsizetype length = document()->characterCount() - 1;
    // Example: with a limit of 10 and text "abc", the character count is 4 and the length is 3.
    // With two characters selected the room is 10 - 3 + 2 = 9. Text already longer than the limit,
    // such as text set by code, gives a negative room.
    return maxLength_ - length + (cursor.selectionEnd() - cursor.selectionStart());
}

QString TextBox::fitting(const QString& text) const
{
    if (maxLength_ <= 0 || text.size() <= room())
        return text;
    // A negative room keeps nothing. Example: room 5, and text "abcd" followed by one character
    // stored as a surrogate pair at 4 and 5. Keep starts at 5, position 4 holds the high
    // surrogate, so only "abcd" goes in.
    qsizetype keep = std::max<qsizetype>(room(), 0);
    // Never half a character: a surrogate pair stays whole or goes.
    if (keep > 0 && text.at(keep - 1).isHighSurrogate())
        --keep;
    return text.left(keep);
}

void TextBox::insertFromMimeData(const QMimeData* source)
{
    if (maxLength_ <= 0 || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    // Cut before inserting: the whole text never reaches the layout.
    textCursor().insertText(fitting(source->text()));
    ensureCursorVisible();
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    // Backspace and arrows give empty or unprintable text, and shortcuts carry a modifier, so they
    // still work at the limit. Return and Enter give CR and count as writing.
    const bool writes = !typed.isEmpty() && (typed.at(0).isPrint() || typed.at(0) == u'\r') &&
                        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    // Selected characters count back into the room, so typing over a selection still works at the
    // limit.
    if (maxLength_ > 0 && writes && typed.size() > room()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    // The preedit itself is never cut. Only the commit shrinks, and the replacement range stays,
    // so the input method's replacement still lands where it meant.
    if (maxLength_ > 0 && event->commitString().size() > room()) {
        QInputMethodEvent cut(event->preeditString(), event->attributes());
        cut.setCommitString(fitting(event->commitString()), event->replacementStart(),
                            event->replacementLength());
        QPlainTextEdit::inputMethodEvent(&cut);
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

void QuestionBox::mouseReleaseEvent(QMouseEvent* event)
{
    TextBox::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        selectAll();
}
