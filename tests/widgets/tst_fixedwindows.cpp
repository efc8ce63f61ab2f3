/*
 * Checks that each fixed-size window is centred on the available screen area, or starts at the
 * area's edge when it is too large, and that maximizing or going full screen is undone. init
 * scripts six zero random values so that building a window is predictable. cleanup unloads every
 * window before dropping that script, so each row starts with no window loaded.
 */
#include "support/ScriptedRandom.h"
#include "support/Windows.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"

#include <QScreen>
#include <QtTest>

#include <optional>

namespace {

// Any name other than frmMain or frmDisplay falls through to the exit screen.
Form& showWindow(const QString& name)
{
    Form* form = nullptr;
    if (name == u"frmMain")
        form = &frmMain::instance();
    else if (name == u"frmDisplay")
        form = &frmDisplay::instance();
    else
        form = &frmNagScreen2::instance();
    form->show();
    return *form;
}

// One axis of a window's frame: centred when it fits the available area,
// else starting where the area starts.
void verifyAxis(const char* axis, int start, int length, int areaStart, int areaLength)
{
    if (length <= areaLength) {
        // This is twice the distance between the frame's centre and the area's centre, so no
        // halving is lost to rounding. For example, start 100, length 600 and area 0..800 give 800
        // - 800 = 0, and the tolerance of 4 allows 2 pixels off centre.
        const int offCentre = (2 * start + length) - (2 * areaStart + areaLength);
        QVERIFY2(std::abs(offCentre) <= 4, axis);
    } else {
        // A frame larger than the area cannot be centred, so it must begin at the area's start and
        // keep its top-left corner inside.
        QVERIFY2(start == areaStart, axis);
    }
}

} // namespace

// The windows keep their one size and stay on the screen whatever its size.
class TestFixedWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Fonts::installSubstitutes(); }
    void init()
    {
        random_.emplace();
        (*random_)->add({0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    }
    void cleanup()
    {
        unloadAllWindows();
        random_.reset();
    }

    void placedOnScreen_data();
    void placedOnScreen();
    void stretchingIsUndone_data();
    void stretchingIsUndone();

private:
    std::optional<ScriptedRandomScope> random_;
};

void TestFixedWindows::placedOnScreen_data()
{
    // The offscreen screen is 800 x 600: the reading window is wider.
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("wider");
    QTest::newRow("main") << "frmMain" << false;
    QTest::newRow("reading") << "frmDisplay" << true;
    QTest::newRow("exit screen") << "frmNagScreen2" << false;
}

void TestFixedWindows::placedOnScreen()
{
    QFETCH(QString, window);
    QFETCH(bool, wider);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Form& form = showWindow(window);
    const QRect frame = form.frameGeometry();
    // Only the reading window is wider than the area, so only its x axis takes the start-at-edge
    // branch of verifyAxis.
    QCOMPARE(frame.width() > area.width(), wider);
    verifyAxis("x", frame.x(), frame.width(), area.x(), area.width());
    verifyAxis("y", frame.y(), frame.height(), area.y(), area.height());
    QVERIFY(area.contains(frame.topLeft()));
}

void TestFixedWindows::stretchingIsUndone_data()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("maximized") << Qt::WindowMaximized;
    QTest::newRow("full screen") << Qt::WindowFullScreen;
}

void TestFixedWindows::stretchingIsUndone()
{
    QFETCH(Qt::WindowState, state);
    Form& form = showWindow(QStringLiteral("frmMain"));
    const QSize size = form.size();
    form.setWindowState(state);
    // Both the widget's state and the native window's state must drop back to none. QTRY_COMPARE
    // polls because the reversal comes through the event loop.
    QTRY_COMPARE(form.windowState(), Qt::WindowNoState);
    QTRY_COMPARE(form.windowHandle()->windowStates(), Qt::WindowNoState);
    QCOMPARE(form.size(), size);
    QVERIFY(form.isVisible());
    QVERIFY(form.frameGeometry().width() < QGuiApplication::primaryScreen()->availableGeometry().width());
}

QTEST_MAIN(TestFixedWindows)
#include "tst_fixedwindows.moc"
