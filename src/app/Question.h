#pragma once

#include <QString>

// The question typed into the main window: the oracle is consulted only when
// one was asked.
namespace Question {

// Any text counts, even blanks or line breaks alone.
bool isAsked(const QString& text);

} // namespace Question
