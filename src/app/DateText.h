#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// A day written in the locale's short date form, and read back from it.
//
// The locale's own short format is used with two changes that make every
// date read back as itself: a two-digit year is widened to four digits (Qt
// reads "26" as 1926), and digits are written as 0-9 with quoted literal
// words dropped, so that the text survives the setting's character shift,
// which keeps only codes up to 255.
namespace DateText {

QString format(const QLocale& locale);
QString write(QDate date, const QLocale& locale = QLocale::system());
// An invalid QDate when the text is not a date in that form.
QDate read(const QString& text, const QLocale& locale = QLocale::system());

} // namespace DateText
