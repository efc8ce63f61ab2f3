#include "app/SettingsStore.h"

#include "web/MakerSite.h"

#include <QFile>
#include <QSettings>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QString& kOrganization = MakerSite::kMakerName;
const QString kSection = QStringLiteral("Settings");

// QSettings writes under a lock file of its own, which it takes over from a
// dead writer only when the file names a process that has gone or is 30
// seconds old. A copy killed just after creating it leaves it empty, and the
// next start would wait half a minute to store its date. The writer holds a
// kernel lock on the file while it writes: a file that no one holds is left
// over, and goes.
void removeLeftoverLock(const QString& settingsFile)
{
    const QByteArray lock = QFile::encodeName(settingsFile + QStringLiteral(".lock"));
    const int fd = ::open(lock.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(lock.constData());
    ::close(fd);
}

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
    removeLeftoverLock(settings.fileName());
    settings.setValue(kSection + "/" + key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}
