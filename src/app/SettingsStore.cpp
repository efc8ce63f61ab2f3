#include "app/SettingsStore.h"

#include "web/MakerSite.h"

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
    settings.setValue(kSection + "/" + key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}
