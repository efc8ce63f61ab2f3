#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>

// One copy of the program per user: the first copy holds a lock file for as
// long as it runs, in the user's runtime directory or, when that cannot hold
// it, under a per-user name in the temporary folder. A copy that died leaves
// a stale lock, which the next start takes over. Only a lock held by a live
// copy of this user counts: a place where no lock can be made never keeps
// the program from starting.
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
    QStringList lockPaths_;
    std::unique_ptr<QLockFile> lock_;
};
