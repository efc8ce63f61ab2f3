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
// that wrote them. That form is the locale's short format changed so that
// every date reads back as itself: a two-digit year is widened to four digits
// (Qt reads "26" as 1926), and, because the setting's character shift keeps
// only codes up to 255, every character above 255 is dropped, together with
// the whole of any quoted literal that holds one; blanks left at either end
// are trimmed. Both forms are read with the C locale's digits and names.
namespace DateText {

// The locale's short date form as earlier versions wrote it.
QString format(const QLocale& locale);
QString write(QDate date);
// An invalid QDate when the text is a date neither in ISO nor in the
// locale's form.
QDate read(const QString& text, const QLocale& locale = QLocale::system());

} // namespace DateText
