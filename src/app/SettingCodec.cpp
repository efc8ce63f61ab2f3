/*
 * Encodes by adding kSettingShift to each character code and decodes by subtracting it; a
 * character whose shifted code leaves 0..255 is dropped, so code 250 encodes to nothing.
 */
#include "app/SettingCodec.h"

namespace modHelp {
namespace {

QString shifted(const QString& text, int shift)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        const int code = c.unicode() + shift;
        if (code >= 0 && code <= 255)
            result += QChar(code);
    }
    return result;
}

} // namespace

QString EncodeSetting(const QString& text)
{
    return shifted(text, kSettingShift);
}

QString DecodeSetting(const QString& text)
{
    return shifted(text, -kSettingShift);
}

} // namespace modHelp
