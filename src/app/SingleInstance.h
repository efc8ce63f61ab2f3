#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// One copy of the program per user: the first copy holds a lock file in the
// user's runtime directory for as long as it runs. A copy that died leaves a
// stale lock, which the next start takes over.
class SingleInstance {
public:
    explicit SingleInstance(const QString& name);
    // True when this is the only copy; the lock is then held until exit.
    bool acquire();
    // Removes the lock this process holds, if any: the end of the program
    // does not wait for destructors.
    static void releaseHeld();

private:
    std::unique_ptr<QLockFile> lock_;
};
