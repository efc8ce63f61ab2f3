#include "app/SettingsStore.h"

#include "web/MakerSite.h"

#include "app/Platform.h"

#include <QSettings>

namespace {

const QString& kOrganization = MakerSite::kMakerName;
const QString kSection = QStringLiteral("Settings");

} // namespace

UserSettingsStore::UserSettingsStore(QString applicationName) : applicationName_(std::move(applicationName))
{
}

QString UserSettingsStore::read(const QString& key)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganization, applicationName_);
    return settings.value(kSection + "/" + key).toString();
}

bool UserSettingsStore::write(const QString& key, const QString& value)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganization, applicationName_);
    if (!settings.isWritable())
        return false;
    // QSettings writes under a lock file of its own, which it takes over
    // from a dead writer only when the file names a process that has gone
    // or is 30 seconds old. A copy killed just after creating it leaves it
    // empty, and the next start would wait half a minute to store its date.
    Platform::removeUnheldLockFile(settings.fileName() + QStringLiteral(".lock"));
    settings.setValue(kSection + "/" + key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}
