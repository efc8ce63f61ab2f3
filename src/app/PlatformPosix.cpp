// The system calls of a POSIX system: Linux and the BSDs.
#include "app/Platform.h"

#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

int fdOf(std::intptr_t handle)
{
    return static_cast<int>(handle);
}

} // namespace

FileLock::~FileLock()
{
    if (isHeld())
        ::close(fdOf(handle_));
}

FileLock::Result FileLock::take(const QString& path)
{
    if (isHeld())
        return Result::Unusable;
    const QByteArray name = QFile::encodeName(path);
    // A holder that ends removes its file while it still holds the lock. A
    // process that opened the file a moment before can then lock a file
    // that no longer has this name, and would hold the lock alone with
    // whoever creates the next file: it starts again on the file the name
    // now gives. Each round needs another holder to end meanwhile, so
    // rounds are few; the bound keeps a pathological folder from holding up
    // a start.
    for (int round = 0; round < 100; ++round) {
        // Not inherited by the programs this one starts (the browser), which
        // would otherwise hold the lock after the program has ended.
        const int fd = ::open(name.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0)
            return Result::Unusable;
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid()) {
            ::close(fd);
            return Result::Unusable;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool busy = errno == EWOULDBLOCK;
            ::close(fd);
            return busy ? Result::HeldByAnother : Result::Unusable;
        }
        struct stat named {};
        if (::stat(name.constData(), &named) == 0 && sameFile(named, opened)) {
            handle_ = fd;
            path_ = path;
            return Result::Taken;
        }
        ::close(fd);
    }
    return Result::Unusable;
}

void FileLock::removeAndRelease()
{
    if (!isHeld())
        return;
    // Removed while still locked, and only while the name is still this
    // file: see take() for the process that opened it meanwhile.
    const QByteArray name = QFile::encodeName(path_);
    struct stat opened {};
    struct stat named {};
    if (::fstat(fdOf(handle_), &opened) == 0 && ::stat(name.constData(), &named) == 0 &&
        sameFile(opened, named))
        ::unlink(name.constData());
    ::close(fdOf(handle_));
    handle_ = kNone;
    path_.clear();
}

bool clipboardOffersAreKnownLocally()
{
    return isWayland();
}

QString runtimeFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString userTag()
{
    return QString::number(::getuid());
}

void removeUnheldLockFile(const QString& path)
{
    // The writer holds a kernel lock on the file while it writes: a file
    // that no one holds is left over.
    const QByteArray lock = QFile::encodeName(path);
    const int fd = ::open(lock.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(lock.constData());
    ::close(fd);
}

// SIGTERM, SIGINT and SIGHUP (a logout, Ctrl+C, kill) become a call on the
// event loop. The handler itself only writes one byte to a non-blocking
// socket pair: nothing else is safe inside a signal handler.
namespace {

int pair[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

void onSignal(int)
{
    // Never blocks: when a burst of signals has filled the socket, the bytes
    // already in it wake the event loop all the same.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(pair[0], &byte, 1);
    errno = saved;
}

} // namespace

void EndRequests::listen()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pair) != 0)
        return; // the default actions stay: the next start still takes over the lock
    auto* notifier = new QSocketNotifier(pair[1], QSocketNotifier::Read, this);
    listener_ = notifier;
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        // One end answers every signal that arrived since the last: the
        // socket is emptied, without blocking, before the end starts.
        char bytes[64];
        ssize_t read = 0;
        do
            read = ::read(pair[1], bytes, sizeof bytes);
        while (read > 0 || (read < 0 && errno == EINTR));
        end_();
    });

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kSignals)
        ::sigaction(signal, &action, nullptr);
}

void EndRequests::stopListening()
{
    if (!listener_)
        return;
    for (const int signal : kSignals)
        std::signal(signal, SIG_DFL);
    delete listener_;
    listener_ = nullptr;
    ::close(pair[0]);
    ::close(pair[1]);
    pair[0] = pair[1] = -1;
}

} // namespace Platform
