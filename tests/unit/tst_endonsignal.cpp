#include "app/Platform.h"

#include <QtTest>

#include <csignal>
#include <unistd.h>

class TestEndOnSignal : public QObject {
    Q_OBJECT
private slots:
    void aBurstOfSignalsEndsOnceWithoutBlocking();
};

void TestEndOnSignal::aBurstOfSignalsEndsOnceWithoutBlocking()
{
    int ends = 0;
    const Platform::EndRequests endRequests([&ends] { ++ends; });

    // Far more signals than the socket holds bytes, before the event loop
    // reads any: a handler that blocks on the full socket never returns, and
    // the alarm ends the test instead of a hang.
    ::alarm(5);
    for (int i = 0; i < 20000; ++i)
        std::raise(i % 2 ? SIGTERM : SIGHUP);
    ::alarm(0);
    QCOMPARE(ends, 0);

    QTRY_COMPARE(ends, 1);
    QTest::qWait(50);
    QCOMPARE(ends, 1);

    // The next signal ends again.
    std::raise(SIGINT);
    QTRY_COMPARE(ends, 2);
}

QTEST_GUILESS_MAIN(TestEndOnSignal)
#include "tst_endonsignal.moc"
