#include "app/SingleInstance.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

QLockFile* held = nullptr;

bool processAlive(qint64 pid)
{
    if (pid <= 0)
        return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// A lock file that tryLock could neither take nor clear is another copy only
// when it is this user's and names a live process on this machine. A lock
// file still being written has no contents yet: a few seconds' grace keeps
// copies started together from all passing.
bool heldByLiveCopy(const QLockFile& lock, const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() && info.ownerId() != ::getuid())
        return false;
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application))
        return info.isFile() && info.lastModified().secsTo(QDateTime::currentDateTime()) < 5;
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return true; // a copy on another machine sharing this folder: assume it lives
    return processAlive(pid);
}

} // namespace

SingleInstance::SingleInstance(QStringList lockPaths) : lockPaths_(std::move(lockPaths)) {}

SingleInstance::~SingleInstance()
{
    if (held == lock_.get())
        held = nullptr;
}

QStringList SingleInstance::lockPathsFor(const QString& name)
{
    QStringList paths;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        paths.append(runtime + u'/' + name + QStringLiteral(".lock"));
    // The temporary folder is shared: the user's id in the name keeps one
    // user's copy from counting for another's.
    paths.append(QDir::tempPath() + QStringLiteral("/%1-%2.lock").arg(name).arg(::getuid()));
    return paths;
}

SingleInstance::Outcome SingleInstance::acquire()
{
    for (const QString& path : lockPaths_) {
        auto lock = std::make_unique<QLockFile>(path);
        if (lock->tryLock(0)) {
            lock_ = std::move(lock);
            held = lock_.get();
            return Outcome::Only;
        }
        if (lock->error() == QLockFile::LockFailedError && heldByLiveCopy(*lock, path))
            return Outcome::AnotherCopy;
    }
    return Outcome::Unguarded;
}

QString SingleInstance::lockPath() const
{
    return lock_ ? lock_->fileName() : QString();
}

void SingleInstance::releaseHeld()
{
    if (held)
        held->unlock();
    held = nullptr;
}
