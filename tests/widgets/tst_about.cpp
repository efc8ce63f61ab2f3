/*
 * Tests the About window: where its controls sit and how they are sized, its flags and texts, its
 * modality over frmMain or frmDisplay, the ways to close it, its two links, and its placement at
 * the screen centre. Each test opens it through the owner's mnuAbout entry with chooseModalEntry,
 * which runs a check while the modal window is up. whileAboutIsOpen wraps that and unloads the
 * window once the check returns. init gives each test a fresh scripted random source holding four
 * zeros; cleanup unloads all windows and then drops that source, so no window or value carries
 * over between tests.
 */
#include "oracle/OghamOracle.h"
#include "support/RecordingOpener.h"
#include "support/ScriptedRandom.h"
#include "support/Windows.h"
#include "ui/Controls.h"
#include "ui/Twips.h"
#include "ui/frmAbout.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>

namespace {

// Opens the About window from a main window's menu and runs the check
// while it is open; returns once the About window is gone.
void whileAboutIsOpen(QWidget* owner, const std::function<void(frmAbout&)>& check)
{
    // The lambda tells chooseModalEntry how to find the About window once the entry is chosen; the
    // check runs as the third argument.
    QVERIFY(chooseModalEntry(
        owner, "mnuAbout", []() -> QWidget* { return frmAbout::loaded(); },
        [&] {
            // Whatever fails here, the About window goes, so the test goes on.
            const auto close = qScopeGuard(&frmAbout::unloadIfLoaded);
            // The guard unloads the window when the check returns, also when a failed QVERIFY
            // inside returns early.
            check(*frmAbout::loaded());
        }));
}

} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Fonts::installSubstitutes(); }
    void init()
    {
        // A new scripted source each test, before values are added to it.
        random_.emplace();
        (*random_)->add({0.0, 0.0, 0.0, 0.0});
    }
    void cleanup()
    {
        // Windows go before the scripted source they may draw from.
        unloadAllWindows();
        random_.reset();
    }

    void layout_data();
    void layout();
    void window();
    void modalOverEitherMainWindow();
    void keysAndCloseBoxCloseIt_data();
    void keysAndCloseBoxCloseIt();
    void links();
    void centredEachTime();

private:
    // Optional so init can build a new scope and cleanup can end it.
    std::optional<ScriptedRandomScope> random_;
};

void TestAbout::layout_data()
{
    // The placement columns come first; the row lambda fills them as name, form, rect in twips,
    // then sizedToText.
    addPlacementColumns();
    QTest::addColumn<bool>("sizedToText");
    const auto row = [](const char* name, const QRect& twips, bool sizedToText) {
        QTest::newRow(name) << QString::fromLatin1(name) << QStringLiteral("frmAbout") << twips
                            << sizedToText;
    };
    // Rects are in twips as designed; these three keep their designed size.
    row("Label1", QRect(360, 960, 6375, 675), false);
    row("Label3", QRect(360, 2280, 6255, 615), false);
    row("cmdOK", QRect(5400, 3360, 1260, 345), false);
    // These are sized to their contents instead of the designed width and height.
    row("Label2", QRect(840, 240, 3285, 240), true);
    row("lblHomePage", QRect(2760, 1920, 4050, 195), true);
    row("lblCobrand", QRect(4440, 2880, 2355, 195), true);
    row("Picture1", QRect(120, 120, 480, 480), true);
}

void TestAbout::layout()
{
    QFETCH(QString, name);
    QFETCH(bool, sizedToText);
    frmAbout& about = frmAbout::instance();
    verifyPlacement(&about, sizedToText ? Sized::ToContents : Sized::AsDesigned);
    if (!sizedToText)
        return;
    // Sized to its contents, which stand whole inside the window.
    QWidget* widget = control(&about, qPrintable(name));
    // The control ends inside the client area.
    QVERIFY(widget->geometry().right() < about.client()->width());
    if (auto* label = qobject_cast<QLabel*>(widget))
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width());
}

void TestAbout::window()
{
    frmAbout& about = frmAbout::instance();
    QCOMPARE(about.windowTitle(), QStringLiteral("Druvelle v1.10"));
    // The client area's size in pixels, apart from the frame.
    QCOMPARE(about.client()->size(), QSize(455, 258));
    // A dialog window with a close box but no minimise or maximise button.
    QVERIFY((about.windowFlags() & Qt::WindowType_Mask) == Qt::Dialog);
    QVERIFY(!(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(about.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(frmAbout::description().startsWith(QStringLiteral(
        "Druvelle is an oracle based on the Celtic Alphabet. The Celtic tree signs are considered to "
        "be divine and used for fortune telling purposes. ")));
    QVERIFY(frmAbout::description().contains(QStringLiteral("Lumivex")));
    for (const char* name : {"Label1", "Label3"}) {
        auto* label = control<TextLabel>(&about, name);
        // Each wrapped description fits the label's height.
        QVERIFY2(label->wrappedHeight() <= label->height(), name);
    }
    // The rule runs across the window above the button.
    QWidget* line = control(&about, "Line1");
    QCOMPARE(line->height(), 2);
    // The line starts at or left of 0 and ends at or past the last client column, so it spans the
    // full width.
    QVERIFY(line->x() <= 0 && line->geometry().right() >= about.client()->width() - 1);
    QVERIFY(line->geometry().bottom() < control(&about, "cmdOK")->y());
}

void TestAbout::modalOverEitherMainWindow()
{
    // The first pass opens About over the main window, the second over the reading window.
    for (bool reading : {false, true}) {
        QWidget* owner;
        if (reading) {
            // The reading window is opened after a current reading is set.
            modOghamOracle::currentReading() = Reading{1, 2, 3};
            owner = &frmDisplay::instance();
        } else {
            owner = &frmMain::instance();
        }
        owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner));
        RecordingOpener opener;
        whileAboutIsOpen(owner, [&](frmAbout& about) {
            QVERIFY(about.isVisible());
            QCOMPARE(about.windowModality(), Qt::ApplicationModal);
            QCOMPARE(QApplication::activeModalWidget(), &about);
            // The owner's native window is the modal window's transient parent.
            QCOMPARE(about.windowHandle()->transientParent(), owner->windowHandle());
            // Retried, since focus comes only after the window is shown.
            QTRY_COMPARE(QApplication::focusWidget(), control(&about, "cmdOK"));
            // The window beneath takes no clicks: sent through the window
            // system, as a user's click is, it is blocked.
            QWidget* banner = control(owner, "Label61");
            // Through the window handle the click takes the window system's path, which modality
            // blocks; neither it nor Alt+D on the owner may reach the opener.
            QTest::mouseClick(owner->windowHandle(), Qt::LeftButton, {},
                              banner->mapTo(owner, banner->rect().center()));
            QTest::keyClick(owner->windowHandle(), Qt::Key_D, Qt::AltModifier);
            QVERIFY(opener.opened.isEmpty());
        });
        // Closing About leaves its owner open.
        QVERIFY(owner->isVisible());
        // Windows are unloaded between owners, and two more scripted values are added for the
        // second pass.
        unloadAllWindows();
        (*random_)->add({0.0, 0.0});
    }
}

void TestAbout::keysAndCloseBoxCloseIt_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("OK") << "OK";
    QTest::newRow("close box") << "close box";
}

void TestAbout::keysAndCloseBoxCloseIt()
{
    QFETCH(QString, how);
    frmMain& main = frmMain::instance();
    main.show();
    bool closed = false;
    QVERIFY(chooseModalEntry(
        &main, "mnuAbout", []() -> QWidget* { return frmAbout::loaded(); },
        [&] {
            frmAbout* about = frmAbout::loaded();
            QWidget* ok = control(about, "cmdOK");
            // Enter, Esc and the OK click go to the button; the last row closes the window as its
            // close box would.
            if (how == u"Enter")
                QTest::keyClick(ok, Qt::Key_Return);
            else if (how == u"Esc")
                QTest::keyClick(ok, Qt::Key_Escape);
            else if (how == u"OK")
                QTest::mouseClick(ok, Qt::LeftButton);
            else
                about->close();
            // Read at once after the action; if the window stayed, it is unloaded so the modal
            // call can return.
            closed = !frmAbout::loaded();
            if (!closed)
                about->unload();
        }));
    QVERIFY(closed);
    QVERIFY(main.isVisible());
}

void TestAbout::links()
{
    frmMain& main = frmMain::instance();
    main.show();
    RecordingOpener opener;
    whileAboutIsOpen(&main, [&](frmAbout& about) {
        // Two clicks on the co-brand label make two requests, both for the fully-branded page.
        for (int i = 0; i < 2; ++i)
            QTest::mouseClick(control(&about, "lblCobrand"), Qt::LeftButton);
        QTest::mouseClick(control(&about, "lblHomePage"), Qt::LeftButton);
        // Following a link leaves About open and loaded.
        QCOMPARE(frmAbout::loaded(), &about);
        QVERIFY(about.isVisible());
        // The link shows a custom bitmap cursor.
        QCOMPARE(control(&about, "lblHomePage")->cursor().shape(), Qt::BitmapCursor);
    });
    QCOMPARE(opener.opened,
             QStringList({"http://help.lumivex.example/fully-branded.html",
                          "http://help.lumivex.example/fully-branded.html", "http://www.lumivex.example"}));
}

void TestAbout::centredEachTime()
{
    frmMain& main = frmMain::instance();
    main.show();
    // The centre of the primary screen's available area, away from any taskbar.
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    for (int i = 0; i < 2; ++i) {
        whileAboutIsOpen(&main, [&](frmAbout& about) {
            // Centred within 2 pixels; moving it away shows the second opening centres it again
            // instead of keeping its last place.
            QVERIFY((about.frameGeometry().center() - centre).manhattanLength() <= 2);
            about.move(10, 10);
        });
    }
}

// A full application, since the windows need one.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
