/*
 * Tests the tell-a-friend referral logic: firstProblem picks the first problem in the entries,
 * trimBlanks strips blanks, and referralAddress builds a query address from the five entries as
 * taf1 to taf5 plus a fixed taf6 page. Rows are made by changing one field of kValid through a
 * pointer to member. The address tests parse the result with QUrl and percent-decode each value to
 * show that typed text comes back exactly. They also check that even entries at their maximum
 * lengths stay under kMaxAddressBytes once encoded.
 */
#include "app/Referral.h"

#include <QUrlQuery>
#include <QtTest>

using modTellAFriend::Referral;

// Lets Referral serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Referral)

namespace {

// Passes every check; its message ends in CR LF, which must survive both trimming and encoding.
const Referral kValid{"Ann", "ann@mail.example", "Your Message\r\n", "Bob", "bob@mail.example"};

// Copies kValid and replaces the one field chosen by the member pointer, so with(&Referral::email,
// "x") differs from kValid only in email.
Referral with(QString Referral::*field, const QString& value)
{
    Referral changed = kValid;
    changed.*field = value;
    return changed;
}

} // namespace

class TestReferral : public QObject {
    Q_OBJECT
private slots:
    void checks_data();
    void checks();
    void trimsBlanksOnly();
    void addressCarriesExactlyWhatWasTyped_data();
    void addressCarriesExactlyWhatWasTyped();
    void addressWithTheHiddenMessage();
    void fullFieldsStayUnderTheAddressLimit_data();
    void fullFieldsStayUnderTheAddressLimit();
};

void TestReferral::checks_data()
{
    using namespace modTellAFriend::Placeholder;
    QTest::addColumn<Referral>("entries");
    QTest::addColumn<QString>("problem");
    const QString distinct = QStringLiteral("Please Enter Distinct Email Addresses");
    const QString proper = QStringLiteral("Please Enter Proper Email Address");

    Referral noEmails = kValid;
    // Two empty e-mails are equal, so the distinct-address message wins over the format message.
    noEmails.email = noEmails.friendEmail = QString();
    QTest::newRow("both e-mails empty") << noEmails << distinct;
    // Blanks are trimmed before comparing, so this matches kValid's e-mail and counts as the same
    // address.
    QTest::newRow("same e-mail, blanks around")
        << with(&Referral::friendEmail, "  ann@mail.example ") << distinct;
    // The comparison heeds letter case: a capital A alone makes the addresses distinct and the
    // entries pass.
    QTest::newRow("letter case makes them distinct")
        << with(&Referral::friendEmail, "Ann@mail.example") << "";
    Referral placeholders = kValid;
    placeholders.email = kEmail;
    placeholders.friendEmail = kFriendEmail;
    QTest::newRow("both e-mails at their placeholders") << placeholders << proper;
    QTest::newRow("no @") << with(&Referral::email, "ann.mail.example") << proper;
    QTest::newRow("no dot") << with(&Referral::friendEmail, "bob@localhost") << proper;
    QTest::newRow("name at its placeholder") << with(&Referral::name, kName) << "Please Enter Your Name";
    QTest::newRow("name only blanks") << with(&Referral::name, "   ") << "Please Enter Your Name";
    // An e-mail address that passes the "@" and "." checks is never empty nor
    // its placeholder, so the two e-mail messages cannot come up.
    QTest::newRow("message at its placeholder")
        << with(&Referral::message, " Your Message ") << "Please Enter Your Message";
    QTest::newRow("friend's name at its placeholder")
        << with(&Referral::friendName, kFriendName) << "Please Enter Your Friend's Name";
    // Invoked at once to empty both names; the expected message shows the user's name is checked
    // first.
    QTest::newRow("name checked before friend's name") << [] {
        Referral r = with(&Referral::name, "");
        r.friendName = QString();
        return r;
    }() << "Please Enter Your Name";
    QTest::newRow("valid, hidden message kept with its line break") << kValid << "";
}

void TestReferral::checks()
{
    QFETCH(Referral, entries);
    QFETCH(QString, problem);
    // An empty expected problem means firstProblem accepts the entries.
    QCOMPARE(modTellAFriend::firstProblem(entries), problem);
}

void TestReferral::trimsBlanksOnly()
{
    QCOMPARE(modTellAFriend::trimBlanks(QStringLiteral("  a b  ")), QStringLiteral("a b"));
    // Only blanks go: the trailing CR LF stays.
    QCOMPARE(modTellAFriend::trimBlanks(QStringLiteral(" Your Message\r\n ")),
             QStringLiteral("Your Message\r\n"));
    // All-blank text trims to a null QString.
    QCOMPARE(modTellAFriend::trimBlanks(QStringLiteral("   ")), QString());
}

void TestReferral::addressCarriesExactlyWhatWasTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("ampersand and key") << "Ann & Co&taf6=http://elsewhere.example";
    QTest::newRow("equals") << "a=b";
    QTest::newRow("hash") << "Ann #1";
    QTest::newRow("plus") << "ann+tag@mail.example";
    QTest::newRow("at") << "ann@mail.example";
    QTest::newRow("blanks inside") << "Ann  Marie Smith";
    QTest::newRow("letters beyond ASCII") << QString::fromUtf8("Zoë Ørsted 李");
    QTest::newRow("line break") << "first\r\nsecond";
    QTest::newRow("percent") << "100% sure %41";
}

void TestReferral::addressCarriesExactlyWhatWasTyped()
{
    QFETCH(QString, typed);
    // The same text in all five fields tests every parameter with it.
    Referral entries{typed, typed, typed, typed, typed};
    const QString address = modTellAFriend::referralAddress(entries);

    // StrictMode makes the URL invalid if any character was left unencoded.
    const QUrl url(address, QUrl::StrictMode);
    QVERIFY(url.isValid());
    QCOMPARE(url.host(), QStringLiteral("www.lumivex.example"));
    QCOMPARE(url.path(), QStringLiteral("/vexa-refer-a-friend.php"));
    QVERIFY(!url.hasFragment());

    // Splitting on '&' yields six pairs only if every '&' inside a value was percent-encoded; the
    // first row puts a raw "&taf6=" in the text to test that.
    const QStringList pairs = url.query(QUrl::FullyEncoded).split(u'&');
    QCOMPARE(pairs.size(), 6);
    for (int i = 0; i < 6; ++i) {
        const QString key = QStringLiteral("taf%1=").arg(i + 1);
        QVERIFY2(pairs[i].startsWith(key), qPrintable(pairs[i]));
        // Percent-decoded, then read as UTF-8, so the value can be compared with the typed
        // QString, non-ASCII letters included.
        const QString value =
            QString::fromUtf8(QByteArray::fromPercentEncoding(pairs[i].mid(key.size()).toLatin1()));
        // The first five carry the typed text; taf6 is always the fixed page address.
        QCOMPARE(value, i < 5 ? typed : QStringLiteral("http://www.lumivex.example/druvelle/"));
    }
}

void TestReferral::addressWithTheHiddenMessage()
{
    // Shows the encoding: "@" as %40, space as %20, CR LF as %0D%0A, and taf6's colon and slashes
    // encoded too.
    QCOMPARE(
        modTellAFriend::referralAddress(kValid),
        QStringLiteral("http://www.lumivex.example/vexa-refer-a-friend.php?taf1=Ann&taf2=ann%40mail.example"
                       "&taf3=Your%20Message%0D%0A&taf4=Bob&taf5=bob%40mail.example"
                       "&taf6=http%3A%2F%2Fwww.lumivex.example%2Fdruvelle%2F"));
}

void TestReferral::fullFieldsStayUnderTheAddressLimit_data()
{
    // The characters that grow most when percent-encoded from UTF-8.
    QTest::addColumn<QString>("filler");
    QTest::newRow("three UTF-8 bytes each") << QString(QChar(0xFFFF));
    QTest::newRow("CJK") << QString::fromUtf8("李");
    QTest::newRow("outside the BMP (two units)") << QString::fromUtf8("😀");
    QTest::newRow("line breaks") << QStringLiteral("\r\n");
    QTest::newRow("lone surrogate") << QString(QChar(0xD800));
    QTest::newRow("reserved ASCII") << QStringLiteral("%");
}

void TestReferral::fullFieldsStayUnderTheAddressLimit()
{
    QFETCH(QString, filler);
    using namespace modTellAFriend::MaxLength;
    // Repeats the filler and cuts to length UTF-16 units, so the two-unit emoji at an odd length
    // ends with half a pair, e.g. length 3 gives one emoji plus its high surrogate.
    const auto full = [&](int length) { return filler.repeated(length).left(length); };
    // Both names use kName and both e-mails kEmail as their maximum lengths.
    const Referral entries{full(kName), full(kEmail), full(kMessage), full(kName), full(kEmail)};
    const QString address = modTellAFriend::referralAddress(entries);
    // What the browser is handed.
    const QByteArray handed = QUrl(address).toEncoded();
    // The byte count is printed if the check fails.
    QVERIFY2(handed.size() < modTellAFriend::kMaxAddressBytes, QByteArray::number(handed.size()));
    // Still six query items, so no filler broke the split into parameters.
    QCOMPARE(QUrlQuery(QUrl(address)).queryItems().size(), 6);
}

// Nothing here needs an application object, so none is made.
QTEST_APPLESS_MAIN(TestReferral)
#include "tst_referral.moc"
