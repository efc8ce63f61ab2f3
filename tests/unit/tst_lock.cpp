#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <sys/mman.h>
#include <sys/wait.h>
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
    void leftoverLockFileIsTakenOver_data();
    void leftoverLockFileIsTakenOver();
    void lockOfAKilledHolderIsTakenOver();
    void copiesComingAndGoingNeverHoldItTogether();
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

void TestLock::leftoverLockFileIsTakenOver_data()
{
    // What an ended copy may leave behind, killed at any instant: the
    // contents of the file say nothing about a live copy.
    QTest::addColumn<QByteArray>("contents");
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("half written") << QByteArray("12");
    QTest::newRow("a pid that has gone") << QByteArray("999999999\ndruvelle\n" + host + '\n');
    // The pid of the ended copy now belongs to another live process.
    QTest::newRow("a reused live pid") << QByteArray::number(::getppid()) + "\ndruvelle\n" + host + '\n';
    QTest::newRow("this very process") << QByteArray::number(::getpid()) + "\ndruvelle\n" + host + '\n';
}

void TestLock::leftoverLockFileIsTakenOver()
{
    QFETCH(QByteArray, contents);
    const QString lock = path(QStringLiteral("leftover.lock"));
    QFile file(lock);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
    file.close();
    SingleInstance instance({lock, path(QStringLiteral("fallback.lock"))});
    QCOMPARE(instance.acquire(), SingleInstance::Outcome::Only);
    QCOMPARE(instance.lockPath(), lock);
}

// Forks a child that takes the lock and waits to be killed; returns its pid
// once it holds the lock.
static pid_t childHolding(const QStringList& paths)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        SingleInstance instance(paths);
        const char outcome = instance.acquire() == SingleInstance::Outcome::Only ? 'y' : 'n';
        if (::write(ready[1], &outcome, 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char outcome = 'n';
    const bool told = ::read(ready[0], &outcome, 1) == 1;
    ::close(ready[0]);
    return told && outcome == 'y' ? child : -1;
}

void TestLock::lockOfAKilledHolderIsTakenOver()
{
    const QStringList paths{path(QStringLiteral("a.lock")), path(QStringLiteral("b.lock"))};
    const pid_t holder = childHolding(paths);
    QVERIFY(holder > 0);
    SingleInstance refused(paths);
    QCOMPARE(refused.acquire(), SingleInstance::Outcome::AnotherCopy);
    // Killed with no chance to clean up: its lock file stays, its lock goes.
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    QVERIFY(QFile::exists(paths[0]));
    SingleInstance next(paths);
    QCOMPARE(next.acquire(), SingleInstance::Outcome::Only);
    QCOMPARE(next.lockPath(), paths[0]);
}

void TestLock::copiesComingAndGoingNeverHoldItTogether()
{
    // Processes take and give up the lock over and over, each removing the
    // file as it ends. At no instant may two of them hold it, not even one
    // that locked a file an ending copy had just removed.
    const QStringList paths{path(QStringLiteral("busy.lock"))};
    auto* shared = static_cast<std::atomic<int>*>(::mmap(
        nullptr, 3 * sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    QVERIFY(shared != MAP_FAILED);
    std::atomic<int>& holders = shared[0];
    std::atomic<int>& overlaps = shared[1];
    std::atomic<int>& taken = shared[2];
    holders = 0;
    overlaps = 0;
    taken = 0;
    constexpr int copies = 6;
    constexpr int rounds = 2000;
    QList<pid_t> children;
    for (int i = 0; i < copies; ++i) {
        const pid_t child = ::fork();
        if (child == 0) {
            for (int round = 0; round < rounds; ++round) {
                SingleInstance instance(paths);
                if (instance.acquire() != SingleInstance::Outcome::Only)
                    continue;
                taken.fetch_add(1);
                if (holders.fetch_add(1) != 0)
                    overlaps.fetch_add(1);
                ::usleep(50);
                holders.fetch_sub(1);
            } // the destructor removes the file and lets go
            ::_exit(0);
        }
        QVERIFY(child > 0);
        children.append(child);
    }
    int failed = 0;
    for (const pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        failed += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const int overlapsSeen = overlaps.load();
    const int takenSeen = taken.load();
    ::munmap(shared, 3 * sizeof(std::atomic<int>));
    QCOMPARE(failed, 0);
    QCOMPARE(overlapsSeen, 0);
    QVERIFY2(takenSeen > copies, "the lock changed hands");
}

void TestLock::sharedFolderNameIsPerUser()
{
    const QStringList paths = SingleInstance::lockPathsFor(QStringLiteral("druvelle"));
    QCOMPARE(paths.last(), QDir::tempPath() + QStringLiteral("/druvelle-%1.lock").arg(::getuid()));
    QCOMPARE(paths.first(), qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/druvelle.lock"));
}

QTEST_GUILESS_MAIN(TestLock)
#include "tst_lock.moc"
