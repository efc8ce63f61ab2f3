#include "DateText.h"

#include <QRegularExpression>

namespace DateText {

QString format(const QLocale& locale)
{
    QString pattern = locale.dateFormat(QLocale::ShortFormat);
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    pattern.replace(twoDigitYear, QStringLiteral("yyyy"));

    // Quoted literals ("'g.'" in Bulgarian) carry letters that the setting's
    // shift cannot keep; the day, month, year and separators remain.
    static const QRegularExpression quotedNonLatin(QStringLiteral("'[^']*[^\\x{0}-\\x{ff}'][^']*'"));
    pattern.replace(quotedNonLatin, QString());
    static const QRegularExpression nonLatin(QStringLiteral("[^\\x{0}-\\x{ff}]"));
    pattern.replace(nonLatin, QString());
    return pattern.trimmed();
}

QString write(QDate date, const QLocale& locale)
{
    return QLocale::c().toString(date, format(locale));
}

QDate read(const QString& text, const QLocale& locale)
{
    return QLocale::c().toDate(text.trimmed(), format(locale));
}

} // namespace DateText
