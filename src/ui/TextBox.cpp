#include "TextBox.h"

#include "Fonts.h"

#include <QMouseEvent>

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

void QuestionBox::mouseReleaseEvent(QMouseEvent* event)
{
    TextBox::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        selectAll();
}
