/*
 * Tests the reversible setting codec, the text form of the update reminder's stored date and
 * UpdateReminder's choice to ask about an update. MemoryStore is an in-memory SettingsStore that
 * counts write calls and can be made to fail them. Key and value are both stored through
 * EncodeSetting, so storeDate and storedDate encode the "Duration" entry the way the reminder
 * reads it. Each reminder run takes the store, a fixed today, a locale, a question callback that
 * returns the user's answer and a download callback; the checks then read what was asked and what
 * the store holds. The last test uses the real UserSettingsStore under a temporary config home.
 */
#include "app/DateText.h"
#include "app/SettingCodec.h"
#include "app/SettingsStore.h"
#include "app/UpdateReminder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

namespace {

class MemoryStore : public SettingsStore {
public:
    // count is checked first so that a read of a missing key does not add it to the map; a missing
    // key reads as a null QString.
    QString read(const QString& key) override { return values.count(key) ? values[key] : QString(); }
    bool write(const QString& key, const QString& value) override
    {
        // Counted before the failure check, so failed attempts count as writes too.
        ++writes;
        // With failWrites set, the value is left as it was and false is returned.
        if (failWrites)
            return false;
        values[key] = value;
        return true;
    }
    std::map<QString, QString> values;
    bool failWrites = false;
    int writes = 0;
};

// A fixed today keeps every offset and the expected "2026-12-13" stable.
const QDate kToday(2026, 12, 13);
const QLocale kUs(QLocale::English, QLocale::UnitedStates);

QString storedDate(MemoryStore& store)
{
    // Reads the date text as the reminder keeps it: the key encoded, the stored value decoded.
    return modHelp::DecodeSetting(store.read(modHelp::EncodeSetting(QStringLiteral("Duration"))));
}

void storeDate(MemoryStore& store, const QString& text)
{
    // Writes into the map directly, past write(), so setup neither counts as a write nor meets
    // failWrites.
    store.values[modHelp::EncodeSetting(QStringLiteral("Duration"))] = modHelp::EncodeSetting(text);
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void codecRoundTrip_data();
    void codecRoundTrip();
    void codecDropsCodesOutOfRange();
    void dateReadsBack_data();
    void dateReadsBack();
    void reminderAcrossLocales_data();
    void reminderAcrossLocales();
    void reminder_data();
    void reminder();
    void reminderLeavesANonDateAlone();
    void reminderAbandonsAfterAFailedWrite();
    void userStoreReportsAReadOnlyFile();
};

void TestSettings::codecRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("key") << "Duration";
    QTest::newRow("us date") << "12/13/2026";
    QTest::newRow("german date") << "13.12.2026";
    QTest::newRow("iso date") << "2026-12-13";
    QTest::newRow("korean date") << "2026. 12. 13.";
    QTest::newRow("empty") << "";
}

void TestSettings::codecRoundTrip()
{
    QFETCH(QString, text);
    const QString encoded = modHelp::EncodeSetting(text);
    // The codec maps character for character: the length is kept, and any non-empty text comes out
    // changed.
    QCOMPARE(encoded.size(), text.size());
    if (!text.isEmpty())
        QVERIFY(encoded != text);
    QCOMPARE(modHelp::DecodeSetting(encoded), text);
}

void TestSettings::codecDropsCodesOutOfRange()
{
    const int shift = modHelp::kSettingShift;
    // A code that would pass 255 is dropped; the rest keep their order.
    const QString high = QString(QChar(256 - shift)) + QStringLiteral("A") + QString(QChar(255));
    QCOMPARE(modHelp::EncodeSetting(high), QString(QChar('A' + shift)));
    // Decoding drops codes that would fall below 0.
    const QString low = QString(QChar(shift - 1)) + QString(QChar('B' + shift));
    // shift - 1 would decode below 0 and is dropped; 'B' + shift decodes to 'B'.
    QCOMPARE(modHelp::DecodeSetting(low), QStringLiteral("B"));
    // Characters beyond the 8-bit range are dropped too.
    QCOMPARE(modHelp::EncodeSetting(QStringLiteral(u"\u0433x")), QString(QChar('x' + shift)));
}

void TestSettings::dateReadsBack_data()
{
    QTest::addColumn<QString>("locale");
    // Locales whose own short date forms differ in order, separators and digits.
    for (const char* name : {"en_US", "en_GB", "de_DE", "fr_FR", "ja_JP", "ko_KR", "bg_BG", "es_ES", "it_IT",
                             "zh_CN", "ar_EG", "fa_IR", "ru_RU", "nl_NL", "hu_HU", "sv_SE"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestSettings::dateReadsBack()
{
    QFETCH(QString, locale);
    const QLocale loc(locale);
    // Jan 2 has one-digit day and month, and 1999-12-31 ends a year and a century.
    for (const QDate date : {kToday, QDate(2026, 1, 2), QDate(1999, 12, 31), QDate(2031, 7, 30)}) {
        // Stored now: ISO through the setting's shift and back.
        const QString text = DateText::write(date);
        // DateText::write takes no locale: it always gives the ISO form.
        QCOMPARE(text, date.toString(Qt::ISODate));
        const QString stored = modHelp::DecodeSetting(modHelp::EncodeSetting(text));
        QCOMPARE(stored, text);
        // The ISO text reads back as the same date whatever the locale.
        QCOMPARE(DateText::read(stored, loc), date);
        // Stored by earlier versions in the locale's own form: still read
        // under that locale.
        const QString earlier = QLocale::c().toString(date, DateText::format(loc));
        QCOMPARE(modHelp::DecodeSetting(modHelp::EncodeSetting(earlier)), earlier);
        QCOMPARE(DateText::read(earlier, loc), date);
    }
    // Text that is no date, or an impossible one like month 13, reads as an invalid QDate.
    QVERIFY(!DateText::read(QStringLiteral("soon"), loc).isValid());
    QVERIFY(!DateText::read(QStringLiteral("2026-13-45"), loc).isValid());
}

void TestSettings::reminderAcrossLocales_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("earlierForm"); // a date text an earlier version stored, or empty
    QTest::addColumn<int>("age");
    QTest::addColumn<bool>("asks");
    const struct {
        const char* writer;
        const char* reader;
    } moves[]{{"de_DE", "en_US"}, {"ar_EG", "en_US"}, {"en_US", "ja_JP"}, {"ja_JP", "de_DE"}};
    for (const auto& move : moves)
        for (const int age : {12, 14, 15, 40})
            QTest::addRow("%s -> %s, %d days", move.writer, move.reader, age)
                << move.writer << move.reader << QString() << age << (age >= 15);
    // Dates stored in the old locale form keep working under that locale.
    QTest::newRow("de form under de, 15 days") << "de_DE"
                                               << "de_DE"
                                               << "28.11.2026" << 15 << true;
    QTest::newRow("de form under de, 12 days") << "de_DE"
                                               << "de_DE"
                                               << "01.12.2026" << 12 << false;
    QTest::newRow("ar form under ar, 12 days") << "ar_EG"
                                               << "ar_EG"
                                               << "1/12/2026" << 12 << false;
    QTest::newRow("en form under en, 15 days") << "en_US"
                                               << "en_US"
                                               << "11/28/2026" << 15 << true;
}

void TestSettings::reminderAcrossLocales()
{
    QFETCH(QString, writer);
    QFETCH(QString, reader);
    QFETCH(QString, earlierForm);
    QFETCH(int, age);
    QFETCH(bool, asks);

    MemoryStore store;
    // Runs the reminder once on the shared store with the given today and locale, answers no to
    // any question, and returns how many questions came.
    const auto run = [&](QDate today, const QString& locale) {
        int questions = 0;
        UpdateReminder({store, today, QLocale(locale),
                        [&](const QString&) {
                            ++questions;
                            return false;
                        },
                        [] {}})
            .run();
        return questions;
    };
    if (earlierForm.isEmpty()) {
        // The first start, age days ago, under the writer's locale.
        QCOMPARE(run(kToday.addDays(-age), writer), 0);
    } else {
        storeDate(store, earlierForm);
        // Confirms the row's old-form text is age days before today under the writer's locale,
        // e.g. "28.11.2026" under de_DE is 15 days before 13 December.
        QCOMPARE(DateText::read(earlierForm, QLocale(writer)), kToday.addDays(-age));
    }
    // The second run, today and under the reader's locale, asks only if the stored date is at
    // least 15 days old.
    QCOMPARE(run(kToday, reader), asks ? 1 : 0);
    const QString untouched = earlierForm.isEmpty() ? DateText::write(kToday.addDays(-age)) : earlierForm;
    // When it asks, today goes in ISO form even though the answer was no; otherwise the stored
    // text is left as it was.
    QCOMPARE(storedDate(store), asks ? QStringLiteral("2026-12-13") : untouched);
}

void TestSettings::reminder_data()
{
    QTest::addColumn<int>("storedOffset"); // days from today, or INT_MIN for nothing stored
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<bool>("storesToday");
    // Nothing stored: no question, but today is stored.
    QTest::newRow("first start") << INT_MIN << true << false << true;
    QTest::newRow("-14") << -14 << true << false << false;
    // A date 14 days ahead does not ask, yet 15 ahead does: the distance counts either way.
    QTest::newRow("14") << 14 << true << false << false;
    QTest::newRow("today") << 0 << true << false << false;
    QTest::newRow("-15, yes") << -15 << true << true << true;
    QTest::newRow("-15, no") << -15 << false << true << true;
    QTest::newRow("15, yes") << 15 << true << true << true;
    QTest::newRow("a year ago, no") << -365 << false << true << true;
}

void TestSettings::reminder()
{
    QFETCH(int, storedOffset);
    QFETCH(bool, answerYes);
    QFETCH(bool, asks);
    QFETCH(bool, storesToday);

    MemoryStore store;
    const QString before =
        storedOffset == INT_MIN ? QString() : DateText::write(kToday.addDays(storedOffset));
    if (!before.isEmpty())
        storeDate(store, before);
    QStringList prompts;
    int downloads = 0;
    UpdateReminder({store, kToday, kUs,
                    [&](const QString& prompt) {
                        prompts.append(prompt);
                        return answerYes;
                    },
                    [&] { ++downloads; }})
        .run();

    QCOMPARE(prompts.size(), asks ? 1 : 0);
    // The exact prompt, with one CR between its two sentences.
    if (asks)
        QCOMPARE(prompts.first(), QStringLiteral("There maybe an update to this software available\r"
                                                 "Do you want to check for an update?"));
    // A download follows only a yes.
    QCOMPARE(downloads, asks && answerYes ? 1 : 0);
    QCOMPARE(storedDate(store), storesToday ? QStringLiteral("2026-12-13") : before);
    // A run makes at most one write call, and none when it neither asks nor starts first.
    QCOMPARE(store.writes, storesToday ? 1 : 0);
}

void TestSettings::reminderLeavesANonDateAlone()
{
    MemoryStore store;
    storeDate(store, QStringLiteral("not a date"));
    bool asked = false;
    // The callback records the question and answers yes, so a question, had it come, would be
    // taken up.
    UpdateReminder({store, kToday, kUs, [&](const QString&) { return asked = true; }, [] {}}).run();
    QVERIFY(!asked);
    QCOMPARE(store.writes, 0);
    QCOMPARE(storedDate(store), QStringLiteral("not a date"));
}

void TestSettings::reminderAbandonsAfterAFailedWrite()
{
    MemoryStore store;
    // Thirty days old, well past the threshold, so the reminder asks.
    storeDate(store, DateText::write(kToday.addDays(-30)));
    store.failWrites = true;
    int asked = 0;
    int downloads = 0;
    UpdateReminder({store, kToday, kUs,
                    [&](const QString&) {
                        ++asked;
                        return true;
                    },
                    [&] { ++downloads; }})
        .run();
    // Asked and answered yes, and the store was tried once; with the write failed, no download
    // followed.
    QCOMPARE(asked, 1);
    QCOMPARE(store.writes, 1);
    QCOMPARE(downloads, 0);
}

void TestSettings::userStoreReportsAReadOnlyFile()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // Points the config home at the temporary folder, so the user store writes inside it.
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    UserSettingsStore store(QStringLiteral("druvelle-test"));
    // Write and read take the key as given.
    QVERIFY(store.write(QStringLiteral("K|yh{pvu"), QStringLiteral("value")));
    QCOMPARE(store.read(QStringLiteral("K|yh{pvu")), QStringLiteral("value"));
    // An absent key reads as a null QString.
    QCOMPARE(store.read(QStringLiteral("missing")), QString());

#ifndef Q_OS_WIN // the store is the registry there, which no file can block
    // A store that cannot be written, even by a user whom file permissions do
    // not stop: a directory stands where the settings file belongs.
    UserSettingsStore blocked(QStringLiteral("druvelle-blocked"));
    // Makes a directory at the path given for the blocked store's settings file.
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Lumivex/druvelle-blocked.conf")));
    // The write reports failure, and nothing can be read back.
    QVERIFY(!blocked.write(QStringLiteral("K|yh{pvu"), QStringLiteral("other")));
    QCOMPARE(blocked.read(QStringLiteral("K|yh{pvu")), QString());
#endif
}

// No application object is created.
QTEST_APPLESS_MAIN(TestSettings)
#include "tst_settings.moc"
