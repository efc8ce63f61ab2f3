/*
 * Reports a question as asked whenever its text holds at least one character.
 */
#include "app/Question.h"

namespace Question {

bool isAsked(const QString& text)
{
    return !text.isEmpty();
}

} // namespace Question
