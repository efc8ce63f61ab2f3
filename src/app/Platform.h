#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

// What the program needs of the system beneath Qt that Qt does not offer,
// and the one question it asks about the windowing system. The build picks
// one implementation of the system calls: PlatformPosix.cpp, or
// PlatformWindows.cpp.
namespace Platform {

// A lock on a file that the system drops when its holder ends, however it
// ends: what the file holds, or whether an ended holder removed it, never
// matters.
class FileLock {
public:
    enum class Result {
        Taken,         // held by this process until released
        HeldByAnother, // a live process holds it
        Unusable,      // no lock can be had there: a missing or foreign file, a folder we cannot write
    };

    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Opens the file, creating it for this user alone, and locks it without
    // waiting. A file that belongs to another user is unusable: its owner
    // could hold it forever.
    Result take(const QString& path);
    // Removes the file, while it still bears the locked file's name, and
    // drops the lock.
    void removeAndRelease();
    bool isHeld() const { return handle_ != kNone; }
    QString path() const { return path_; }

private:
    static constexpr std::intptr_t kNone = -1;
    QString path_;
    std::intptr_t handle_ = kNone;
};

// A part of a file name that keeps this user's files in a shared folder
// apart from another user's.
QString userTag();

// The user's own folder for the files of a running program (the one-copy
// lock), or empty when there is none.
QString runtimeFolder();

// Removes a lock file of another program's that nobody holds any more, as a
// writer killed while writing leaves it.
void removeUnheldLockFile(const QString& path);

// While it lives, the system's requests that the program end (a signal, the
// end of the session) call `end` on the event loop, so that the program
// ends the ordinary way: its lock released, nothing half written.
class EndRequests : public QObject {
public:
    explicit EndRequests(std::function<void()> end, QObject* parent = nullptr);
    ~EndRequests() override;
    EndRequests(const EndRequests&) = delete;
    EndRequests& operator=(const EndRequests&) = delete;

private:
    void listen();
    void stopListening();
    std::function<void()> end_;
    QObject* listener_ = nullptr;
};

// Whether the system itself keeps the list of formats on offer on the
// clipboard, so that a program learns it without asking the clipboard's
// owner (Windows, a Wayland compositor; not X11).
bool clipboardOffersAreKnownLocally();

// Whether the windows are on a Wayland compositor, which places them itself,
// may stack a window over its modal window, and tells a client the contents
// of the clipboard without asking its owner.
bool isWayland();

} // namespace Platform
