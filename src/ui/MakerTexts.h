#pragma once

#include <QString>

// Texts that name the maker and its site.
namespace MakerTexts {

// Invitation to the maker's discussion board, ending with its address.
QString banner();

// The About window's closing sentence and its link to the home page.
QString aboutRights();
QString aboutHomePageLink();

// The exit screen's support messages, numbered 0 to 3.
inline constexpr int kSupportMessageCount = 4;
QString supportMessage(int number);
// The exit screen's recommendation of the maker's other programs: two
// paragraphs separated by a run of blanks.
QString otherPrograms();
QString visitSiteNow();
QString downloadOurPrograms();
QString visitOurPrograms();

} // namespace MakerTexts
