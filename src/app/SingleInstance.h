#pragma once

#include "app/Platform.h"

#include <QString>
#include <QStringList>

// One copy of the program per user: the first copy holds a lock on a lock
// file for as long as it runs (Platform::FileLock, which the system drops
// when its holder ends, however it ends), in the user's runtime folder or,
// when that cannot hold it, under a per-user name in the temporary folder.
// Only a lock held by a live process of this user counts: a place where no
// lock can be made never keeps the program from starting.
class SingleInstance {
public:
    enum class Outcome {
        Only,        // this copy holds the lock until it ends
        AnotherCopy, // a live copy of this user holds it
        Unguarded,   // no lock could be taken anywhere: run without one
    };

    // Tries the lock files in order.
    explicit SingleInstance(QStringList lockPaths);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    Outcome acquire();
    // Where the lock is held, if it is.
    QString lockPath() const;

    // The lock files of the program called name in this environment.
    static QStringList lockPathsFor(const QString& name);
    // Removes the lock this process holds, if any: the end of the program
    // does not wait for destructors.
    static void releaseHeld();

private:
    void release();

    QStringList lockPaths_;
    Platform::FileLock lock_;
};
