#pragma once

#include <QString>

// The tell-a-friend form's entries and the address that hands them to the
// maker's page script.
namespace modTellAFriend {

struct Referral {
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;
};

namespace Placeholder {
inline const QString kName = QStringLiteral("Your Name");
inline const QString kEmail = QStringLiteral("Your Email Address");
inline const QString kMessage = QStringLiteral("Your Message");
inline const QString kFriendName = QStringLiteral("Friend's Name");
inline const QString kFriendEmail = QStringLiteral("Friend's Email Address");
} // namespace Placeholder

// The most characters (UTF-16 units) each box of the form takes. An e-mail
// address has at most 254; the rest is room enough for a name and a short
// message. Percent-encoded from UTF-8 a character takes at most 9 bytes, so
// with these limits the whole address stays below kMaxAddressBytes: a size
// every browser hands on and common web servers take in a request line.
namespace MaxLength {
constexpr int kName = 100;
constexpr int kEmail = 254;
constexpr int kMessage = 150;
} // namespace MaxLength
constexpr int kMaxAddressBytes = 8192;

// The five texts of the last submission, kept for the whole run.
Referral& storedReferral();

// Removes leading and trailing blanks (only blanks: line breaks stay).
QString trimBlanks(const QString& text);
Referral trimmed(const Referral& entries);

// The message of the first check that fails, or an empty text when the
// entries may be sent.
QString firstProblem(const Referral& entries);

// Every value is percent-encoded from UTF-8, so whatever was typed reaches
// the script as typed and cannot add keys or change the address.
QString referralAddress(const Referral& entries);

} // namespace modTellAFriend
