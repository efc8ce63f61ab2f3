// The stored reminder date: whatever bytes the settings file holds, decoding
// and reading them neither crashes nor hangs, and every date the program
// writes reads back as that same day.

#include "Require.h"

#include "app/DateText.h"
#include "app/SettingCodec.h"
#include "app/SettingsStore.h"
#include "app/UpdateReminder.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QHash>

#include <iterator>
#include <string>

namespace {

// Short date forms that differ in order, separators, digits, era and quoted
// words.
const char* const kLocales[] = {"C",     "en_US", "en_GB", "de_DE", "fr_FR", "ja_JP", "ko_KR", "zh_CN",
                                "ar_EG", "ar_SA", "fa_IR", "he_IL", "bg_BG", "hu_HU", "lt_LT", "es_ES",
                                "it_IT", "nl_NL", "pl_PL", "ru_RU", "th_TH", "hi_IN", "sv_SE", "eu_ES"};

class MemoryStore final : public SettingsStore {
public:
    QString read(const QString& key) override { return values.value(key); }
    bool write(const QString& key, const QString& value) override
    {
        values.insert(key, value);
        ++writes;
        return true;
    }
    QHash<QString, QString> values;
    int writes = 0;
};

const QString& durationKey()
{
    static const QString key = modHelp::EncodeSetting(QStringLiteral("Duration"));
    return key;
}

struct Run {
    int questions = 0;
    int downloads = 0;
};

Run remind(MemoryStore& store, QDate today, const QLocale& locale)
{
    Run run;
    UpdateReminder reminder({store, today, locale,
                             [&run](const QString&) {
                                 ++run.questions;
                                 return run.questions % 2 == 1;
                             },
                             [&run] { ++run.downloads; }});
    reminder.run();
    return run;
}

QDate storedDay(MemoryStore& store, const QLocale& locale)
{
    return DateText::read(modHelp::DecodeSetting(store.read(durationKey())), locale);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const QLocale locale(
        QString::fromLatin1(kLocales[input.ConsumeIntegralInRange<size_t>(0, std::size(kLocales) - 1)]));
    const QLocale later(
        QString::fromLatin1(kLocales[input.ConsumeIntegralInRange<size_t>(0, std::size(kLocales) - 1)]));
    // Any day with a four-digit year.
    const QDate first(1000, 1, 1);
    const QDate today =
        first.addDays(input.ConsumeIntegralInRange<qint64>(0, first.daysTo(QDate(9999, 12, 31))));
    const bool latin1 = input.ConsumeBool();
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const QString text = latin1 ? QString::fromLatin1(bytes.data(), qsizetype(bytes.size()))
                                : QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));

    // Any text in the file: read as the reminder reads it.
    DateText::read(modHelp::DecodeSetting(text), locale);
    DateText::read(text, locale);

    // The reminder over whatever is stored asks at most once, and whatever it
    // writes is today.
    {
        MemoryStore store;
        store.values.insert(durationKey(), text);
        const Run run = remind(store, today, locale);
        require(run.questions <= 1, "asks at most once");
        require(run.downloads <= run.questions, "opens the download page only after asking");
        if (store.writes > 0)
            require(storedDay(store, locale) == today, "what the reminder writes reads back as today",
                    locale.name() + " " + today.toString(Qt::ISODate) + " " + store.read(durationKey()));
    }

    // A first start stores today silently; it reads back as today, so the
    // same day asks nothing and writes nothing more.
    {
        MemoryStore store;
        require(remind(store, today, locale).questions == 0, "a first start asks nothing");
        require(store.writes == 1, "a first start stores the day");
        require(storedDay(store, locale) == today, "the stored day reads back as itself",
                locale.name() + " " + today.toString(Qt::ISODate) + " " + store.read(durationKey()));
        require(storedDay(store, later) == today, "the stored day reads back as itself under another locale",
                locale.name() + " > " + later.name() + " " + today.toString(Qt::ISODate));
        const Run again = remind(store, today.addDays(14), locale);
        require(again.questions == 0 && store.writes == 1, "fourteen days later it is still quiet");
    }

    // A day stored by earlier versions, in the locale's own form, still reads
    // back under that locale.
    const QString earlier = QLocale::c().toString(today, DateText::format(locale));
    require(DateText::read(earlier, locale) == today, "a day in the locale's form reads back as itself",
            locale.name() + " " + earlier);

    // The character shift gives back every text it can hold.
    QString shiftable;
    for (QChar c : text)
        if (c.unicode() + modHelp::kSettingShift <= 255)
            shiftable += c;
    require(modHelp::DecodeSetting(modHelp::EncodeSetting(shiftable)) == shiftable, "decode(encode(t)) == t",
            shiftable);
    return 0;
}
