#include "support/RecordingOpener.h"
#include "support/Session.h"
#include "support/Windows.h"
#include "ui/ExitScreen.h"
#include "ui/frmAbout.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"

#include <QApplication>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

namespace {

// The controls the keyboard reaches, in their window's Tab order.
QList<QWidget*> focusChain(QWidget* window)
{
    QList<QWidget*> chain;
    QWidget* start = window->focusWidget();
    for (QWidget* w = start; w;) {
        chain << w;
        w = w->nextInFocusChain();
        while (w != start && !(w->isVisibleTo(window) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()))
            w = w->nextInFocusChain();
        if (w == start)
            break;
    }
    return chain;
}

// Opens About from a window's menu and closes it with Enter, as a keyboard
// user would.
void aboutAndOk(QWidget* window)
{
    QVERIFY(chooseModalEntry(
        window, "mnuAbout", []() -> QWidget* { return frmAbout::loaded(); },
        [] {
            // Whatever fails here, the About window goes, so the test goes on.
            const auto close = qScopeGuard(&frmAbout::unloadIfLoaded);
            QTRY_COMPARE(QApplication::focusWidget(), control(frmAbout::loaded(), "cmdOK"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY(!frmAbout::loaded());
        }));
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Fonts::installSubstitutes(); }
    void init()
    {
        ends_.clear();
        modHelp::setProcessEnd([this](int status) { ends_.append(status); });
    }
    void cleanup() { unloadAllWindows(); }

    void everyFocusedControlShowsIt();
    void exitScreenStartsOnExit_data();
    void exitScreenStartsOnExit();

private:
    QList<int> ends_;
};

// A control with the focus looks different from the same control without
// it, even when the program put the focus there and no Tab was pressed.
void TestKeyboard::everyFocusedControlShowsIt()
{
    int checked = 0;
    visitEveryWindow([&](QWidget* window) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        for (QWidget* widget : focusChain(window)) {
            if (widget->visibleRegion().isEmpty())
                continue; // drawn outside its panel, never seen
            widget->clearFocus();
            const QImage without = widget->grab().toImage();
            widget->setFocus();
            QVERIFY(widget->hasFocus());
            const QImage with = widget->grab().toImage();
            QVERIFY2(with != without, qPrintable(window->objectName() + u'/' + widget->objectName()));
            ++checked;
        }
    });
    // Main 2, reading 7, About 1 and the exit screen's 8 that are seen.
    QCOMPARE(checked, 18);
}

void TestKeyboard::exitScreenStartsOnExit_data()
{
    QTest::addColumn<bool>("switchFirst");
    QTest::newRow("main window closed at once") << false;
    QTest::newRow("after a reading, Back and About") << true;
}

// Each time the exit screen comes up the focus is on Exit: Enter ends the
// program and opens nothing, whatever the exit screen went through before.
void TestKeyboard::exitScreenStartsOnExit()
{
    QFETCH(bool, switchFirst);
    RecordingOpener opener;
    ScriptedRandomScope random{0.0, 0.0, 0.1, 0.99, 0.3, 0.5};
    frmMain* main = &frmMain::instance();
    main->show();
    QVERIFY(QTest::qWaitForWindowActive(main));
    if (switchFirst) {
        QTest::keyClick(control(main, "picMainImage"), Qt::Key_Space);
        flushDeletes();
        frmDisplay* reading = frmDisplay::loaded();
        QVERIFY(reading);
        QVERIFY(QTest::qWaitForWindowActive(reading));
        // Should the exit screen ever be shown, activated and hidden again
        // before it is needed, hiding it moves its focus along; it must
        // still come up on Exit.
        frmNagScreen2* screen = frmNagScreen2::loaded();
        screen->show();
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen));
        HideExitScreen();
        reading->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(reading));
        QTest::keyClick(control(reading, "cmdBack"), Qt::Key_Return);
        flushDeletes();
        main = frmMain::loaded();
        QVERIFY(main);
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        aboutAndOk(main);
    }
    menuEntry(main, "mnuExit")->trigger();
    frmNagScreen2* screen = frmNagScreen2::loaded();
    QVERIFY(screen && screen->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(screen));
    QCOMPARE(QApplication::focusWidget(), control(screen, "cmdClose"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(ends_, QList<int>{0});
    QCOMPARE(opener.opened, QStringList());
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
