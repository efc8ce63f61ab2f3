#include "app/UpdateReminder.h"

#include "app/DateText.h"
#include "app/SettingCodec.h"
#include "app/SettingsStore.h"

// One carriage return between the lines, as the message always had; the
// message box shows it as a line break.
const QString UpdateReminder::kPrompt = QStringLiteral("There maybe an update to this software available\r"
                                                       "Do you want to check for an update?");

namespace {

const QString& durationKey()
{
    static const QString key = modHelp::EncodeSetting(QStringLiteral("Duration"));
    return key;
}

} // namespace

UpdateReminder::UpdateReminder(Seams seams) : s_(std::move(seams)) {}

bool UpdateReminder::storeToday()
{
    return s_.store.write(durationKey(), modHelp::EncodeSetting(DateText::write(s_.today)));
}

void UpdateReminder::run()
{
    const QString stored = modHelp::DecodeSetting(s_.store.read(durationKey()));
    if (stored.isEmpty()) {
        storeToday();
        return;
    }

    const QDate last = DateText::read(stored, s_.locale);
    if (!last.isValid())
        return; // not a date: leave it as it is and ask nothing

    const qint64 days = s_.today.daysTo(last);
    if (days >= -kQuietDays && days <= kQuietDays)
        return;

    const bool yes = s_.ask(kPrompt);
    if (!storeToday())
        return;
    if (yes)
        s_.openDownloadPage();
}
