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

bool SingleInstance::acquire()
{
    return lock_->tryLock(0);
}
