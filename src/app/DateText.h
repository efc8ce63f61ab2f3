#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// The day of the last reminder as it is stored: ISO 8601 (yyyy-MM-dd), the
// same under every locale, so that a change of regional settings neither
// loses the date nor reads it as another day.
//
// Earlier versions stored it in the locale's short date form; read() still
// takes that form, after ISO, so those dates keep working under the locale
// that wrote them. That form is the locale's short format with two changes
// that make every date read back as itself: a two-digit year widened to four
// digits (Qt reads "26" as 1926), and digits 0-9 with quoted literal words
// dropped, so that the text survived the setting's character shift, which
// keeps only codes up to 255.
namespace DateText {

// The locale's short date form as earlier versions wrote it.
QString format(const QLocale& locale);
QString write(QDate date);
// An invalid QDate when the text is a date neither in ISO nor in the
// locale's form.
QDate read(const QString& text, const QLocale& locale = QLocale::system());

} // namespace DateText
