#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

SingleInstance* held = nullptr;

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

SingleInstance::SingleInstance(QStringList lockPaths) : lockPaths_(std::move(lockPaths)) {}

SingleInstance::~SingleInstance()
{
    release();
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
        switch (tryPath(path)) {
        case Attempt::Taken:
            heldPath_ = path;
            held = this;
            return Outcome::Only;
        case Attempt::HeldByAnother:
            return Outcome::AnotherCopy;
        case Attempt::Unusable:
            break;
        }
    }
    return Outcome::Unguarded;
}

SingleInstance::Attempt SingleInstance::tryPath(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // A copy that ends removes its lock file while it still holds the lock.
    // A copy that opened the file a moment before can then lock a file that
    // no longer has this name, and would hold the lock alone with whoever
    // creates the next file: it starts again on the file the name now gives.
    // Each round needs another copy to end meanwhile, so rounds are few; the
    // bound keeps a pathological folder from holding up a start.
    for (int round = 0; round < 100; ++round) {
        // Not inherited by the programs this one starts (the browser), which
        // would otherwise hold the lock after the program has ended.
        const int fd = ::open(name.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return Attempt::Unusable;
        struct stat opened {};
        // Someone else's file under this user's name proves nothing about
        // this user's copies, and its owner could hold it forever.
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid()) {
            ::close(fd);
            return Attempt::Unusable;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool busy = errno == EWOULDBLOCK;
            ::close(fd);
            return busy ? Attempt::HeldByAnother : Attempt::Unusable;
        }
        struct stat named {};
        if (::stat(name.constData(), &named) == 0 && sameFile(named, opened)) {
            heldFd_ = fd;
            return Attempt::Taken;
        }
        ::close(fd);
    }
    return Attempt::Unusable;
}

void SingleInstance::release()
{
    if (held == this)
        held = nullptr;
    if (heldFd_ < 0)
        return;
    // Removed while still locked, and only while the name is still this file:
    // see tryPath for the copy that opened it meanwhile.
    const QByteArray name = QFile::encodeName(heldPath_);
    struct stat opened {};
    struct stat named {};
    if (::fstat(heldFd_, &opened) == 0 && ::stat(name.constData(), &named) == 0 && sameFile(opened, named))
        ::unlink(name.constData());
    ::close(heldFd_);
    heldFd_ = -1;
    heldPath_.clear();
}

QString SingleInstance::lockPath() const
{
    return heldPath_;
}

void SingleInstance::releaseHeld()
{
    if (held)
        held->release();
}
