// The Windows side of the system calls: the one-copy lock, the removal of a
// writer's leftover lock file, the end of the session. Run under Wine by the
// cross build, with the Windows platform plugin (the session's messages go
// to native windows).
#include "app/Platform.h"
#include "app/SingleInstance.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <windows.h>

#include <cstdio>
#include <cstring>

using Result = Platform::FileLock::Result;

namespace {

// The test program started again as another process that takes the lock at
// path, says so on its output and waits to be ended.
constexpr char kHold[] = "--hold";

int holdLock(const char* path)
{
    Platform::FileLock lock;
    if (lock.take(QString::fromLocal8Bit(path)) != Result::Taken)
        return 1;
    std::puts("held");
    std::fflush(stdout);
    ::Sleep(INFINITE);
    return 0;
}

} // namespace

class TestPlatformWindows : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(dir_.isValid()); }

    void onlyOneHolderAtATime();
    void unusablePlaces_data();
    void unusablePlaces();
    void leftoverFileIsTakenOver();
    void killedHolderIsTakenOver();
    void startedProgramsDoNotInheritTheLock();
    void lockIsInTheLocalApplicationData();
    void userTagIsTheUsersSid();
    void unheldLockFileGoesAHeldOneStays();
    void endOfTheSessionEndsOnce();

private:
    QString path(const QString& name) const { return dir_.filePath(name); }
    QProcess* startHolder(const QString& lockPath)
    {
        auto* holder = new QProcess(this);
        holder->start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kHold), lockPath});
        if (!holder->waitForReadyRead(60000) || !holder->readAll().startsWith("held")) {
            holder->kill();
            holder->waitForFinished();
            return nullptr;
        }
        return holder;
    }
    QTemporaryDir dir_;
};

void TestPlatformWindows::onlyOneHolderAtATime()
{
    const QString lock = path(QStringLiteral("one.lock"));
    Platform::FileLock first;
    QCOMPARE(first.take(lock), Result::Taken);
    QVERIFY(first.isHeld());
    QCOMPARE(first.path(), lock);
    // Another handle, even in the same process, is refused.
    Platform::FileLock second;
    QCOMPARE(second.take(lock), Result::HeldByAnother);
    QVERIFY(!second.isHeld());

    first.removeAndRelease();
    QVERIFY(!first.isHeld());
    QVERIFY2(!QFile::exists(lock), "the released lock file is left");
    QCOMPARE(second.take(lock), Result::Taken);
}

void TestPlatformWindows::unusablePlaces_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder under the name") << QStringLiteral("folder");
    QTest::newRow("a missing folder") << QStringLiteral("missing");
    QTest::newRow("a file where the folder should be") << QStringLiteral("file");
}

void TestPlatformWindows::unusablePlaces()
{
    QFETCH(QString, kind);
    QString lock;
    if (kind == QLatin1String("folder")) {
        lock = path(QStringLiteral("folder.lock"));
        QVERIFY(QDir().mkdir(lock));
    } else if (kind == QLatin1String("missing")) {
        lock = path(QStringLiteral("missing/any.lock"));
    } else {
        QFile blocker(path(QStringLiteral("not-a-folder")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        lock = blocker.fileName() + QStringLiteral("/any.lock");
    }
    Platform::FileLock attempt;
    QCOMPARE(attempt.take(lock), Result::Unusable);
    QVERIFY(!attempt.isHeld());

    // The next place of the list takes it.
    SingleInstance instance({lock, path(QStringLiteral("fallback.lock"))});
    QCOMPARE(instance.acquire(), SingleInstance::Outcome::Only);
    QCOMPARE(instance.lockPath(), path(QStringLiteral("fallback.lock")));
}

void TestPlatformWindows::leftoverFileIsTakenOver()
{
    // What a killed copy leaves: a file that nobody holds, whatever it says.
    const QString lock = path(QStringLiteral("leftover.lock"));
    QFile file(lock);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("12345\ndruvelle\n");
    file.close();
    Platform::FileLock next;
    QCOMPARE(next.take(lock), Result::Taken);
}

void TestPlatformWindows::killedHolderIsTakenOver()
{
    const QString lock = path(QStringLiteral("killed.lock"));
    QProcess* holder = startHolder(lock);
    QVERIFY2(holder, "the other process did not take the lock");
    Platform::FileLock refused;
    QCOMPARE(refused.take(lock), Result::HeldByAnother);

    // Ended with no chance to clean up (TerminateProcess): its file stays,
    // its lock goes.
    holder->kill();
    QVERIFY(holder->waitForFinished(60000));
    QVERIFY(QFile::exists(lock));
    Platform::FileLock next;
    QCOMPARE(next.take(lock), Result::Taken);
}

void TestPlatformWindows::startedProgramsDoNotInheritTheLock()
{
    // A program started while the lock is held (the browser) inherits what
    // can be inherited; the lock must not outlive the holder in it.
    const QString lock = path(QStringLiteral("inherited.lock"));
    Platform::FileLock held;
    QCOMPARE(held.take(lock), Result::Taken);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kHold), path(QStringLiteral("child-own.lock"))});
    QVERIFY(child.waitForReadyRead(60000));
    held.removeAndRelease();

    Platform::FileLock next;
    QCOMPARE(next.take(lock), Result::Taken);
    child.kill();
    child.waitForFinished();
}

void TestPlatformWindows::lockIsInTheLocalApplicationData()
{
    // Qt's runtime folder on Windows is the home folder; the lock goes to
    // the user's local application data, then to the user's temporary folder.
    const QStringList paths = SingleInstance::lockPathsFor(QStringLiteral("druvelle"));
    QCOMPARE(paths.size(), 2);
    QCOMPARE(paths.first(), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                QStringLiteral("/druvelle.lock"));
    QCOMPARE(paths.last(), QDir::tempPath() + QStringLiteral("/druvelle-%1.lock").arg(Platform::userTag()));
    QVERIFY2(!paths.first().startsWith(QDir::homePath() + QStringLiteral("/druvelle")),
             qPrintable(paths.first()));
}

void TestPlatformWindows::userTagIsTheUsersSid()
{
    const QString tag = Platform::userTag();
    QVERIFY2(tag.startsWith(QLatin1String("S-1-")), qPrintable(tag));
    QCOMPARE(Platform::userTag(), tag);
}

void TestPlatformWindows::unheldLockFileGoesAHeldOneStays()
{
    const QString leftover = path(QStringLiteral("settings.ini.lock"));
    QFile file(leftover);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    Platform::removeUnheldLockFile(leftover);
    QVERIFY2(!QFile::exists(leftover), "a lock file nobody holds is left");

    // QLockFile holds its file open while it holds the lock, as QSettings'
    // writer does.
    const QString held = path(QStringLiteral("held.ini.lock"));
    QLockFile writer(held);
    QVERIFY(writer.tryLock(0));
    Platform::removeUnheldLockFile(held);
    QVERIFY2(QFile::exists(held), "a held lock file was removed");
    writer.unlock();

    // And a name that is no file is left alone (the registry's settings).
    Platform::removeUnheldLockFile(QStringLiteral("\\HKEY_CURRENT_USER\\Software\\Nobody\\none.lock"));
}

void TestPlatformWindows::endOfTheSessionEndsOnce()
{
    int ends = 0;
    const Platform::EndRequests requests([&ends] { ++ends; });
    // Windows sends the session's messages to every top-level window,
    // hidden ones too.
    QWidget first;
    QWidget second;
    const auto one = reinterpret_cast<HWND>(first.winId());
    const auto other = reinterpret_cast<HWND>(second.winId());

    // Asked, then told that the session goes on (another program refused):
    // nothing ends.
    ::SendMessageW(one, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
    ::SendMessageW(one, WM_ENDSESSION, FALSE, ENDSESSION_LOGOFF);
    QCOMPARE(ends, 0);

    ::SendMessageW(one, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
    ::SendMessageW(one, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    ::SendMessageW(other, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    QCOMPARE(ends, 1);
}

int main(int argc, char* argv[])
{
    if (argc == 3 && std::strcmp(argv[1], kHold) == 0)
        return holdLock(argv[2]);
    QApplication application(argc, argv);
    TestPlatformWindows test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platform_windows.moc"
