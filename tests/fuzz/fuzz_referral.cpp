// The tell-a-friend form: whatever is typed into its five boxes, the checks
// neither crash nor hang, and an address built from entries parses back into
// exactly the script's six keys, each with the value as it was typed; the
// address the form sends stays under the size web servers take.

#include "Require.h"

#include "app/Referral.h"
#include "web/MakerSite.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QUrl>
#include <QUrlQuery>

#include <array>
#include <string>

using namespace modTellAFriend;

namespace {

QString typedText(FuzzedDataProvider& input)
{
    const std::string bytes = input.ConsumeRandomLengthString(4096);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// What a box of the form holds of a typed text: at most its limit, cut
// between characters.
QString held(const QString& text, int limit)
{
    QString kept = text.left(limit);
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    return kept;
}

QString withoutOuterBlanks(QString text)
{
    while (text.startsWith(u' '))
        text.remove(0, 1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QString requireAddressCarries(const Referral& entries)
{
    const QString address = referralAddress(entries);
    const QUrl url(address, QUrl::StrictMode);
    require(url.isValid(), "the address is a valid URL", address + "\n" + url.errorString());
    require(url.scheme() == u"http" && url.host() == u"www.lumivex.example" &&
                url.path() == u"/vexa-refer-a-friend.php" && !url.hasFragment(),
            "the address goes to the referral script and nowhere else", address);

    const QString folder = MakerSite::webSite() + "/" + MakerSite::kProductSlug + "/";
    const std::array<std::pair<QString, QString>, 6> expected{{
        {QStringLiteral("taf1"), entries.name},
        {QStringLiteral("taf2"), entries.email},
        {QStringLiteral("taf3"), entries.message},
        {QStringLiteral("taf4"), entries.friendName},
        {QStringLiteral("taf5"), entries.friendEmail},
        {QStringLiteral("taf6"), folder},
    }};
    // Values are decoded as the page script does: percent escapes to bytes,
    // bytes as UTF-8. (QUrl's own full decoding leaves Unicode noncharacters
    // such as U+7FFFF escaped, which says nothing about the address.)
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyEncoded);
    require(items.size() == qsizetype(expected.size()), "exactly six keys", address);
    for (size_t i = 0; i < expected.size(); ++i) {
        require(items[qsizetype(i)].first == expected[i].first, "the keys are taf1 to taf6 in order",
                address);
        const QString value =
            QString::fromUtf8(QByteArray::fromPercentEncoding(items[qsizetype(i)].second.toLatin1()));
        require(value == expected[i].second, "each value decodes to what was typed",
                expected[i].first + ": " + value + " != " + expected[i].second);
    }
    return address;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const Referral typed{typedText(input), typedText(input), typedText(input), typedText(input),
                         typedText(input)};
    // Whatever the builder is given, it keeps every value intact.
    requireAddressCarries(typed);

    using namespace MaxLength;
    const Referral boxes{held(typed.name, kName), held(typed.email, kEmail), held(typed.message, kMessage),
                         held(typed.friendName, kName), held(typed.friendEmail, kEmail)};

    // What the form submits: the boxes without their outer blanks.
    const Referral submitted = trimmed(boxes);
    const std::array<std::pair<QString, QString>, 5> fields{{
        {boxes.name, submitted.name},
        {boxes.email, submitted.email},
        {boxes.message, submitted.message},
        {boxes.friendName, submitted.friendName},
        {boxes.friendEmail, submitted.friendEmail},
    }};
    for (const auto& [before, after] : fields)
        require(after == withoutOuterBlanks(before), "only outer blanks are trimmed", before);

    if (!firstProblem(submitted).isEmpty())
        return 0;
    // Accepted: two distinct addresses, each with '@' and '.'.
    require(submitted.email != submitted.friendEmail, "accepted addresses differ");
    for (const QString& email : {submitted.email, submitted.friendEmail})
        require(email.contains(u'@') && email.contains(u'.'), "accepted addresses have '@' and '.'", email);
    const QString address = requireAddressCarries(submitted);
    require(address.toUtf8().size() < kMaxAddressBytes, "the address handed to the browser stays under 8 KiB",
            QString::number(address.toUtf8().size()));
    return 0;
}
