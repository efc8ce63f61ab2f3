#include "SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

SingleInstance::SingleInstance(const QString& name)
{
    QString directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (directory.isEmpty())
        directory = QDir::tempPath();
    lock_ = std::make_unique<QLockFile>(directory + QStringLiteral("/") + name + QStringLiteral(".lock"));
}

namespace {

QLockFile* held = nullptr;

} // namespace

bool SingleInstance::acquire()
{
    if (!lock_->tryLock(0))
        return false;
    held = lock_.get();
    return true;
}

void SingleInstance::releaseHeld()
{
    if (held)
        held->unlock();
    held = nullptr;
}
