// Times, inside one process, what a user waits for: the main window's first
// paint, and a click on the tree until the reading window's first paint.
// Prints the median of each over the runs and the peak resident memory.

#include "FirstPaint.h"
#include "app/EndProgram.h"
#include "oracle/OghamOracle.h"
#include "ui/ExitScreen.h"
#include "ui/Fonts.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Takes a copy, so sorting leaves the caller's vector alone; needs at least one value. With 25
// runs it returns index 12, the 13th smallest.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Unloading the reading window between runs must not quit the application.
    QApplication::setQuitOnLastWindowClosed(false);
    Fonts::installSubstitutes();
    // A no-op end, so that anything calling EndProgram during a run leaves the benchmark process
    // running.
    modHelp::setProcessEnd([](int) {});
    const int runs = 25;
    std::vector<double> opening;
    std::vector<double> consultation;

    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        frmMain& main = frmMain::instance();
        // Filters are installed before show(), so the first Paint event cannot slip past.
        FirstPaint mainPainted(&main);
        main.show();
        main.CoBrand_Randomize();
        // Waits for an event for at most 5 ms, then checks the flag again.
        while (!mainPainted.painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        // Nanoseconds to fractional milliseconds: 12,345,678 ns gives 12.35 ms.
        opening.push_back(timer.nsecsElapsed() / 1e6);

        QWidget* picture = main.findChild<QWidget*>(QStringLiteral("picMainImage"));
        timer.restart();
        QTest::mouseClick(picture, Qt::LeftButton);
        // Watches the window that the click loaded; it relies on that window painting only once
        // control returns to the event loop.
        FirstPaint readingPainted(frmDisplay::loaded());
        while (!readingPainted.painted)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        consultation.push_back(timer.nsecsElapsed() / 1e6);

        frmDisplay::loaded()->unload();
        HideExitScreen();
        // Runs the deletions queued by deleteLater now, since no outer event loop returns to do
        // so.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    rusage usage{};
    // On Linux ru_maxrss is in kilobytes, so 102400 prints as 100.0 MiB.
    getrusage(RUSAGE_SELF, &usage);
    std::printf("platform %s, %d runs\n", qPrintable(QGuiApplication::platformName()), runs);
    std::printf("main window, load to first paint:      median %.2f ms (first run %.2f ms)\n",
                median(opening), opening.front());
    std::printf("consultation, click to reading painted: median %.2f ms (first run %.2f ms)\n",
                median(consultation), consultation.front());
    std::printf("peak resident memory: %.1f MiB\n", usage.ru_maxrss / 1024.0);
    return 0;
}
