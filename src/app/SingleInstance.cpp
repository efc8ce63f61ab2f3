/*
 * Takes the first usable lock file from a list and keeps a file-scope pointer to the instance
 * holding it, so releaseHeld can remove that lock without a reference. release clears the pointer
 * before removing the file.
 */
#include "app/SingleInstance.h"

#include <QDir>

namespace {

SingleInstance* held = nullptr;

} // namespace

SingleInstance::SingleInstance(QStringList lockPaths) : lockPaths_(std::move(lockPaths)) {}

SingleInstance::~SingleInstance()
{
    release();
}

QStringList SingleInstance::lockPathsFor(const QString& name)
{
    QStringList paths;
    const QString runtime = Platform::runtimeFolder();
    // When the runtime folder is empty, only the temporary-folder path remains.
    if (!runtime.isEmpty())
        paths.append(runtime + u'/' + name + QStringLiteral(".lock"));
    // The temporary folder is shared: the user in the name keeps one user's
    // copy from counting for another's.
    paths.append(QDir::tempPath() + QStringLiteral("/%1-%2.lock").arg(name, Platform::userTag()));
    return paths;
}

SingleInstance::Outcome SingleInstance::acquire()
{
    for (const QString& path : lockPaths_) {
        // Unusable moves on to the next path; only Taken or a lock held elsewhere ends the search.
        switch (lock_.take(path)) {
        case Platform::FileLock::Result::Taken:
            held = this;
            return Outcome::Only;
        case Platform::FileLock::Result::HeldByAnother:
            return Outcome::AnotherCopy;
        case Platform::FileLock::Result::Unusable:
            break;
        }
    }
    return Outcome::Unguarded;
}

void SingleInstance::release()
{
    if (held == this)
        held = nullptr;
    lock_.removeAndRelease();
}

QString SingleInstance::lockPath() const
{
    return lock_.path();
}

void SingleInstance::releaseHeld()
{
    if (held)
        held->release();
}
