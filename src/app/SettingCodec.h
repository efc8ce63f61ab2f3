#pragma once

#include <QString>

// The stored setting's own character shift. Both the key and the value pass
// through it; codes that would leave 0..255 are dropped.
namespace modHelp {

inline constexpr int kSettingShift = 7;

QString EncodeSetting(const QString& text);
QString DecodeSetting(const QString& text);

} // namespace modHelp
