/*
 * Checks the tell-a-friend entries and builds the address that sends them. firstProblem trims
 * spaces from each entry before checking, in order, that the two e-mails differ, that each
 * contains '@' and '.', and that no field is empty or still shows its placeholder; it returns the
 * first failure's message. referralAddress encodes the entries untrimmed as keys taf1 to taf6.
 * storedReferral hands out one function-local instance that lasts the whole run.
 */
#include "app/Referral.h"

#include "web/MakerSite.h"

#include <QUrl>

#include <array>
#include <utility>

namespace modTellAFriend {

Referral& storedReferral()
{
    static Referral referral;
    return referral;
}

QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // Only U+0020 counts as a blank, so tabs and line breaks stay: " a\n " trims to "a\n".
    while (first < last && text.at(first) == u' ')
        ++first;
    while (last > first && text.at(last - 1) == u' ')
        --last;
    return text.mid(first, last - first);
}

Referral trimmed(const Referral& entries)
{
    return Referral{trimBlanks(entries.name), trimBlanks(entries.email), trimBlanks(entries.message),
                    trimBlanks(entries.friendName), trimBlanks(entries.friendEmail)};
}

QString firstProblem(const Referral& entries)
{
    const Referral r = trimmed(entries);
    // This check comes before the emptiness checks, so two empty e-mails report "Distinct" rather
    // than a missing e-mail; the comparison is case-sensitive.
    if (r.email == r.friendEmail)
        return QStringLiteral("Please Enter Distinct Email Addresses");
    if (!r.email.contains(u'@') || !r.friendEmail.contains(u'@'))
        return QStringLiteral("Please Enter Proper Email Address");
    if (!r.email.contains(u'.') || !r.friendEmail.contains(u'.'))
        return QStringLiteral("Please Enter Proper Email Address");

    // The references bind to members of r and to the placeholder constants, both of which outlive
    // the loop; a field equal to its placeholder counts as empty.
    const std::array<std::tuple<const QString&, const QString&, QString>, 5> required{{
        {r.name, Placeholder::kName, QStringLiteral("Please Enter Your Name")},
        {r.email, Placeholder::kEmail, QStringLiteral("Please Enter Your Email")},
        {r.message, Placeholder::kMessage, QStringLiteral("Please Enter Your Message")},
        {r.friendName, Placeholder::kFriendName, QStringLiteral("Please Enter Your Friend's Name")},
        {r.friendEmail, Placeholder::kFriendEmail, QStringLiteral("Please Enter Your Friend's Email")},
    }};
    for (const auto& [value, placeholder, problem] : required)
        if (value.isEmpty() || value == placeholder)
            return problem;
    return {};
}

QString referralAddress(const Referral& entries)
{
    const QString folder = MakerSite::webSite() + "/" + MakerSite::kProductSlug + "/";
    const std::array<std::pair<const char*, QString>, 6> keys{{
        {"taf1", entries.name},
        {"taf2", entries.email},
        {"taf3", entries.message},
        {"taf4", entries.friendName},
        {"taf5", entries.friendEmail},
        {"taf6", folder},
    }};
    // The first key gets '?' and every later one '&', giving script?taf1=…&taf2=…&…&taf6=…, with
    // the product folder last.
    QString address = MakerSite::webSite() + "/vexa-refer-a-friend.php";
    char separator = '?';
    for (const auto& [key, value] : keys) {
        address += QLatin1Char(separator) + QLatin1String(key) + u'=' +
                   QString::fromLatin1(QUrl::toPercentEncoding(value));
        separator = '&';
    }
    return address;
}

} // namespace modTellAFriend
