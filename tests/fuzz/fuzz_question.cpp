// The question check: whatever text reaches the question box, the check
// neither crashes nor hangs, and any text at all counts as a question, so a
// consultation is refused only for an empty box.

#include "Require.h"

#include "app/Question.h"

#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto* bytes = reinterpret_cast<const char*>(data);
    // The same bytes as pasted text, and as raw UTF-16 (lone surrogates and all).
    const QString pasted = QString::fromUtf8(bytes, qsizetype(size));
    std::u16string units(size / sizeof(char16_t), u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    const QString raw = QString::fromStdU16String(units);
    for (const QString& text : {pasted, raw})
        require(Question::isAsked(text) == (text.size() > 0),
                "a question is asked exactly when the box is not empty", text.left(80));
    return 0;
}
