// The system calls of Windows.
#include "app/Platform.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <sddl.h>

#include <vector>

namespace Platform {
namespace {

// Windows 10's FileDispositionInfoEx, which MinGW's headers hide behind a
// version test that no _WIN32_WINNT passes.
constexpr auto kFileDispositionInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(21);

HANDLE handleOf(std::intptr_t handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

std::wstring nativeName(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// The volume and the file's number on it: one file, whatever its names.
struct FileIdentity {
    DWORD volume = 0;
    DWORD high = 0;
    DWORD low = 0;
    bool operator==(const FileIdentity&) const = default;
};

bool identify(HANDLE file, FileIdentity& identity, DWORD& attributes)
{
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(file, &information))
        return false;
    identity = {information.dwVolumeSerialNumber, information.nFileIndexHigh, information.nFileIndexLow};
    attributes = information.dwFileAttributes;
    return true;
}

// Whether the name still gives the file that is open.
bool nameGives(const std::wstring& name, HANDLE open)
{
    const HANDLE named = ::CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                       OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (named == INVALID_HANDLE_VALUE)
        return false;
    FileIdentity a;
    FileIdentity b;
    DWORD attributes = 0;
    const bool same = identify(named, a, attributes) && identify(open, b, attributes) && a == b;
    ::CloseHandle(named);
    return same;
}

} // namespace

FileLock::~FileLock()
{
    if (isHeld())
        ::CloseHandle(handleOf(handle_));
}

FileLock::Result FileLock::take(const QString& path)
{
    if (isHeld())
        return Result::Unusable;
    const std::wstring name = nativeName(path);
    // As on POSIX systems, a holder that ends removes its file while it
    // still holds the lock, and a process that opened the file a moment
    // before starts again on the file the name now gives. A name whose file
    // is being removed cannot be opened for that moment (access denied):
    // also worth another round, a few times only, since a place where this
    // user may not write says the same.
    int denied = 0;
    for (int round = 0; round < 100; ++round) {
        // The handle is not inherited (no security attributes) by the
        // programs this one starts (the browser), which would otherwise hold
        // the lock after the program has ended. Others may open and remove
        // the file, as on POSIX systems: only the lock counts.
        const HANDLE file = ::CreateFileW(
            name.c_str(), GENERIC_READ | DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
            nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            if (::GetLastError() == ERROR_ACCESS_DENIED && ++denied < 10) {
                ::Sleep(1);
                continue;
            }
            return Result::Unusable;
        }
        // A link or a folder under the lock's name is not a lock file. The
        // folders the program puts it in (the user's local application
        // data, the user's temporary folder) are the user's own: no other
        // user can have made it.
        FileIdentity identity;
        DWORD attributes = 0;
        if (!identify(file, identity, attributes) ||
            (attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
            ::CloseHandle(file);
            return Result::Unusable;
        }
        OVERLAPPED whole{};
        if (!::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD,
                          &whole)) {
            const DWORD error = ::GetLastError();
            ::CloseHandle(file);
            return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? Result::HeldByAnother
                                                                              : Result::Unusable;
        }
        if (nameGives(name, file)) {
            handle_ = reinterpret_cast<std::intptr_t>(file);
            path_ = path;
            return Result::Taken;
        }
        ::CloseHandle(file);
    }
    return Result::Unusable;
}

void FileLock::removeAndRelease()
{
    if (!isHeld())
        return;
    const HANDLE file = handleOf(handle_);
    // Removed while still locked, and only while the name is still this
    // file. POSIX semantics take the name away at once, as unlink does;
    // where the file system has none (FAT, older Windows), the file goes
    // when the handle closes, just below.
    if (nameGives(nativeName(path_), file)) {
        FILE_DISPOSITION_INFO_EX posix{FILE_DISPOSITION_FLAG_DELETE | FILE_DISPOSITION_FLAG_POSIX_SEMANTICS};
        if (!::SetFileInformationByHandle(file, kFileDispositionInfoEx, &posix, sizeof posix)) {
            FILE_DISPOSITION_INFO onClose{TRUE};
            ::SetFileInformationByHandle(file, FileDispositionInfo, &onClose, sizeof onClose);
        }
    }
    // Closing the handle drops the lock.
    ::CloseHandle(file);
    handle_ = kNone;
    path_.clear();
}

bool clipboardOffersAreKnownLocally()
{
    return true;
}

QString runtimeFolder()
{
    // Qt's runtime folder is the home folder here: the user's local
    // application data holds the files of running programs instead.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString userTag()
{
    // The user's security identifier: unlike the name, never another
    // user's, even after a rename.
    QString tag;
    HANDLE token = nullptr;
    if (::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
        DWORD size = 0;
        ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        std::vector<char> buffer(size);
        wchar_t* text = nullptr;
        if (size && ::GetTokenInformation(token, TokenUser, buffer.data(), size, &size) &&
            ::ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid, &text)) {
            tag = QString::fromWCharArray(text);
            ::LocalFree(text);
        }
        ::CloseHandle(token);
    }
    return tag.isEmpty() ? qEnvironmentVariable("USERNAME") : tag;
}

void removeUnheldLockFile(const QString& path)
{
    // A writer's lock file (QLockFile) is open, without leave to others to
    // remove it, for as long as its writer holds it: a file that opens for
    // this process alone is held by no one, and goes when it is closed.
    const HANDLE file = ::CreateFileW(nativeName(path).c_str(), DELETE, 0, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file != INVALID_HANDLE_VALUE)
        ::CloseHandle(file);
}

// Windows ends a session by asking every top-level window whether it may
// (WM_QUERYENDSESSION), which Qt answers, then telling it that it ends
// (WM_ENDSESSION), after which the process may be ended at any moment:
// the end is called there and then, from the event loop's dispatch of that
// message. A program without a console has no Ctrl+C and no signals; an
// ordinary request to close (taskkill without /F) reaches the windows as a
// close, as a click on their close buttons does.
namespace {

class SessionEnd final : public QObject, public QAbstractNativeEventFilter {
public:
    SessionEnd(std::function<void()>& end, QObject* parent) : QObject(parent), end_(end)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~SessionEnd() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }
    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const MSG* msg = static_cast<const MSG*>(message);
        // Every top-level window hears it, hidden ones too: the end is
        // called once.
        if (msg->message == WM_ENDSESSION && msg->wParam && !ended_) {
            ended_ = true;
            end_();
        }
        return false;
    }

private:
    std::function<void()>& end_;
    bool ended_ = false;
};

} // namespace

void EndRequests::listen()
{
    if (QCoreApplication::instance())
        listener_ = new SessionEnd(end_, this);
}

void EndRequests::stopListening()
{
    delete listener_;
    listener_ = nullptr;
}

} // namespace Platform
