// The tell-a-friend form: whatever is typed into its five boxes, the checks
// neither crash nor hang, and an address built from entries parses back into
// exactly the script's six keys, each with the value as it was typed.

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

QString typed(FuzzedDataProvider& input)
{
    const std::string bytes = input.ConsumeRandomLengthString(2048);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

QString withoutOuterBlanks(QString text)
{
    while (text.startsWith(u' '))
        text.remove(0, 1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

void requireAddressCarries(const Referral& entries)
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
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    require(items.size() == qsizetype(expected.size()), "exactly six keys", address);
    for (size_t i = 0; i < expected.size(); ++i) {
        require(items[i].first == expected[i].first, "the keys are taf1 to taf6 in order", address);
        require(items[i].second == expected[i].second, "each value decodes to what was typed",
                expected[i].first + ": " + items[i].second + " != " + expected[i].second);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const Referral entries{typed(input), typed(input), typed(input), typed(input), typed(input)};

    // What the form submits: the entries without their outer blanks.
    const Referral submitted = trimmed(entries);
    const std::array<std::pair<QString, QString>, 5> fields{{
        {entries.name, submitted.name},
        {entries.email, submitted.email},
        {entries.message, submitted.message},
        {entries.friendName, submitted.friendName},
        {entries.friendEmail, submitted.friendEmail},
    }};
    for (const auto& [before, after] : fields)
        require(after == withoutOuterBlanks(before), "only outer blanks are trimmed", before);

    const QString problem = firstProblem(submitted);
    if (problem.isEmpty()) {
        // Accepted: two distinct addresses, each with '@' and '.', and no
        // box empty or still showing its hint.
        require(submitted.email != submitted.friendEmail, "accepted addresses differ");
        for (const QString& email : {submitted.email, submitted.friendEmail})
            require(email.contains(u'@') && email.contains(u'.'), "accepted addresses have '@' and '.'",
                    email);
        requireAddressCarries(submitted);
    }
    // Whatever the checks say, the builder itself keeps every value intact.
    requireAddressCarries(entries);
    return 0;
}
