/*
 * Builds the program's user-facing texts about its maker, filling in the site's host and the
 * maker's name from MakerSite. Texts with placeholders pass through named(), which substitutes
 * them; the shorter link captions are joined from the same constants directly. The support
 * messages are built once, on the first call to supportMessage(), and kept in a static array.
 */
#include "ui/MakerTexts.h"

#include "web/MakerSite.h"

#include <array>
#include <cassert>

namespace MakerTexts {
namespace {

// The texts write %1 for the site's host and %2 for the maker's name.
QString named(QString text)
{
    // Each call replaces every occurrence of its placeholder, so a text may use %1 or %2 more than
    // once; %1 is replaced before %2.
    return text.replace(QStringLiteral("%1"), MakerSite::kWebHost)
        .replace(QStringLiteral("%2"), MakerSite::kMakerName);
}

} // namespace

QString banner()
{
    // One line in the reading window's banner, two in the main window's.
    return named(QStringLiteral(
        "Talk astrology, tarot, dreams and the Celtic tree signs on our free discussion board at %1"));
}

QString aboutRights()
{
    return named(QStringLiteral("All rights to this software are held by %2, %1."));
}

QString aboutHomePageLink()
{
    // Uses MakerSite::webSite() rather than the bare host that the other texts carry.
    return QStringLiteral("Click here to visit ") + MakerSite::webSite();
}

QString supportMessage(int number)
{
    // clang-format off
    static const std::array<QString, kSupportMessageCount> messages{
        named(QStringLiteral(
            "Programs like this one can only be built and maintained with your support, and the best support "
            "you can give is to visit our discussion site, %1, regularly and take part in "
            "its discussions and other activities.")),
        named(QStringLiteral(
            "Please visit our web site, %1, regularly and take part in its discussions and "
            "other activities. Without these visits from users like you, the Lumivex programs cannot be "
            "supported and maintained.")),
        named(QStringLiteral(
            "Our web site at %1 is a free online discussion forum on esoteric subjects. "
            "Please visit it regularly to help develop and maintain this program.")),
        named(QStringLiteral(
            "Our web site, %1, needs your help! Please visit it regularly and take part in "
            "its discussions and other activities, to help us maintain this program and develop many more "
            "like it.")),
    };
    // clang-format on
    assert(number >= 0 && number < kSupportMessageCount);
    // Callers must pass 0 to kSupportMessageCount - 1; the assertion checks this only in builds
    // with assertions on.
    return messages[static_cast<std::size_t>(number)];
}

// Only the first paragraph goes through named(), so a placeholder written in the second would be
// shown as it stands.
QString otherPrograms()
{
    // The long run of blanks carries the second paragraph onto a line of its own.
    return named(QStringLiteral(
               "If you have enjoyed Druvelle, we warmly recommend the other %2 programs on astrology, "
               "psychic abilities, tarot, numerology and the occult. Each one is made with the same care as "
               "this "
               "oracle. Whether you wish to explore your birth chart, test your intuition, lay out a tarot "
               "spread, find the meaning of your numbers or learn about the hidden arts, there is one for "
               "you.")) +
           QString(122, u' ') +
           QStringLiteral("They are all simple, fun and informative. Why not try them today, and share the "
                          "experience with "
                          "your friends and family?");
}

// Joined directly from kWebHost, so no placeholder is involved; this and the two captions below
// read the same constants.
QString visitSiteNow()
{
    return QStringLiteral("Click here to visit ") + MakerSite::kWebHost + QStringLiteral(" now!");
}

QString downloadOurPrograms()
{
    return QStringLiteral("Download ") + MakerSite::kMakerName + QStringLiteral(" Programs");
}

QString visitOurPrograms()
{
    return QStringLiteral("Click here: visit ") + MakerSite::kMakerName + QStringLiteral(" programs");
}

} // namespace MakerTexts
