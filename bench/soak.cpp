// A long session in one process: 1000 consultations, each followed by Back.
// Prints the resident memory at cycles 10, 100, 500 and 1000, so that growth
// that every new pair of windows adds shows up.

#include "FirstPaint.h"
#include "app/EndProgram.h"
#include "ui/ExitScreen.h"
#include "ui/Fonts.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <set>

namespace {

void untilPainted(QWidget* window)
{
    FirstPaint paint(window);
    while (!paint.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Resident memory in KiB, as the kernel counts it now.
long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// The offscreen platform warns at every window it cannot hint; the figures
// are what this run is for.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("does not support propagateSizeHints")))
        std::fputs(qPrintable(qFormatLogMessage(type, context, message) + QLatin1Char('\n')), stderr);
}

} // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(quietOffscreen);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    Fonts::installSubstitutes();
    modHelp::setProcessEnd([](int) {});
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 1000;
    const std::set<int> reported{10, 100, 500, 1000, cycles};

    frmMain::instance().show();
    untilPainted(&frmMain::instance());
    std::printf("platform %s, %d consultation / Back cycles\n", qPrintable(QGuiApplication::platformName()),
                cycles);
    const long start = residentKiB();
    long atTen = start;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        QTest::mouseClick(frmMain::loaded()->findChild<QWidget*>(QStringLiteral("picMainImage")),
                          Qt::LeftButton);
        untilPainted(frmDisplay::loaded());
        QTest::mouseClick(frmDisplay::loaded()->findChild<QPushButton*>(QStringLiteral("cmdBack")),
                          Qt::LeftButton);
        untilPainted(frmMain::loaded());
        if (reported.count(cycle)) {
            const long now = residentKiB();
            if (cycle == 10)
                atTen = now;
            std::printf("cycle %4d: resident %.1f MiB\n", cycle, now / 1024.0);
        }
    }
    const long growth = residentKiB() - atTen;
    std::printf("growth from cycle 10 to %d: %.2f MiB\n", cycles, growth / 1024.0);
    frmMain::unloadIfLoaded();
    HideExitScreen();
    return 0;
}
