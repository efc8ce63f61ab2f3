#include "app/DateText.h"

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

namespace {

const QString kIso = QStringLiteral("yyyy-MM-dd");

} // namespace

QString write(QDate date)
{
    return QLocale::c().toString(date, kIso);
}

QDate read(const QString& text, const QLocale& locale)
{
    const QString trimmed = text.trimmed();
    const QDate iso = QLocale::c().toDate(trimmed, kIso);
    if (iso.isValid())
        return iso;
    return QLocale::c().toDate(trimmed, format(locale));
}

} // namespace DateText
