#pragma once

#include <QString>
#include <QStringList>

// One copy of the program per user: the first copy holds a kernel lock
// (flock) on a lock file for as long as it runs, in the user's runtime
// directory or, when that cannot hold it, under a per-user name in the
// temporary folder. The kernel drops the lock when its holder ends, however
// it ends, so what a lock file contains, or whether an ended copy removed
// it, never matters. Only a lock held by a live process of this user counts:
// a place where no lock can be made never keeps the program from starting.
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
    enum class Attempt { Taken, HeldByAnother, Unusable };
    Attempt tryPath(const QString& path);
    void release();

    QStringList lockPaths_;
    QString heldPath_;
    int heldFd_ = -1;
};
