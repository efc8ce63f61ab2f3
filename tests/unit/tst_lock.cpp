#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

class TestLock : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(dir_.isValid()); }
    void cleanup() { SingleInstance::releaseHeld(); }

    void onlyALiveCopyRefuses();
    void unusablePlacesFallThrough_data();
    void unusablePlacesFallThrough();
    void anotherUsersLockIsNotACopy();
    void staleLockIsTakenOver();
    void sharedFolderNameIsPerUser();

private:
    QString path(const QString& name) const { return dir_.filePath(name); }
    // A folder that cannot hold a file, even for root: a regular file
    // stands where the folder should be.
    QString blockedFolder()
    {
        QFile blocker(path(QStringLiteral("not-a-folder")));
        blocker.open(QIODevice::WriteOnly);
        return blocker.fileName();
    }
    QTemporaryDir dir_;
};

void TestLock::onlyALiveCopyRefuses()
{
    const QStringList paths{path(QStringLiteral("a.lock")), path(QStringLiteral("b.lock"))};
    SingleInstance first(paths);
    QCOMPARE(first.acquire(), SingleInstance::Outcome::Only);
    QCOMPARE(first.lockPath(), paths[0]);
    // The holder lives (this very process): the next copy is refused and
    // does not take the second place instead.
    SingleInstance second(paths);
    QCOMPARE(second.acquire(), SingleInstance::Outcome::AnotherCopy);
    QVERIFY(!QFile::exists(paths[1]));

    SingleInstance::releaseHeld();
    SingleInstance third(paths);
    QCOMPARE(third.acquire(), SingleInstance::Outcome::Only);
}

void TestLock::unusablePlacesFallThrough_data()
{
    QTest::addColumn<bool>("secondUsable");
    QTest::addColumn<SingleInstance::Outcome>("outcome");
    QTest::newRow("next place takes it") << true << SingleInstance::Outcome::Only;
    QTest::newRow("nowhere: run without") << false << SingleInstance::Outcome::Unguarded;
}

void TestLock::unusablePlacesFallThrough()
{
    QFETCH(bool, secondUsable);
    QFETCH(SingleInstance::Outcome, outcome);
    const QString blocked = blockedFolder();
    const QString second = secondUsable ? path(QStringLiteral("fallback.lock")) : blocked + "/other.lock";
    SingleInstance instance({blocked + "/druvelle.lock", second});
    QCOMPARE(instance.acquire(), outcome);
    QCOMPARE(instance.lockPath(), secondUsable ? second : QString());
    if (secondUsable) {
        // The fallback still keeps a second copy out.
        SingleInstance again({blocked + "/druvelle.lock", second});
        QCOMPARE(again.acquire(), SingleInstance::Outcome::AnotherCopy);
    }
}

void TestLock::anotherUsersLockIsNotACopy()
{
    if (::getuid() != 0)
        QSKIP("giving a file to another user needs root");
    // Another user's file under the shared name, naming a live process of
    // this program. Whether or not it could be removed, it is not this
    // user's copy.
    const QString shared = path(QStringLiteral("shared.lock"));
    QFile file(shared);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
               QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() +
               '\n');
    file.close();
    QCOMPARE(::chown(QFile::encodeName(shared).constData(), 65534, 65534), 0);

    SingleInstance instance({shared, path(QStringLiteral("mine.lock"))});
    QCOMPARE(instance.acquire(), SingleInstance::Outcome::Only);
    QCOMPARE(instance.lockPath(), path(QStringLiteral("mine.lock")));
}

void TestLock::staleLockIsTakenOver()
{
    // A copy that was killed left its lock naming a process that is gone.
    const QString lock = path(QStringLiteral("stale.lock"));
    QFile file(lock);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("999999999\ndruvelle\n" + QSysInfo::machineHostName().toUtf8() + '\n');
    file.close();
    SingleInstance instance({lock});
    QCOMPARE(instance.acquire(), SingleInstance::Outcome::Only);
}

void TestLock::sharedFolderNameIsPerUser()
{
    const QStringList paths = SingleInstance::lockPathsFor(QStringLiteral("druvelle"));
    QCOMPARE(paths.last(), QDir::tempPath() + QStringLiteral("/druvelle-%1.lock").arg(::getuid()));
    QCOMPARE(paths.first(), qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/druvelle.lock"));
}

QTEST_GUILESS_MAIN(TestLock)
#include "tst_lock.moc"
