/*
 * Tests the oracle program's main window: its twip-based layout, title, menus, focus order,
 * co-brand offer and opening picture. It also tests what a click on the picture does with an empty
 * or a filled question, including the move to the reading window and back. Each test scripts the
 * random draws with ScriptedRandomScope so that pictures and offers are predictable.
 * RecordingOpener and MessageRecorder capture the pages opened and the message boxes shown, and
 * cleanup unloads every window, so each test's instance() builds a fresh form.
 */
#include "oracle/OghamOracle.h"
#include "support/MessageRecorder.h"
#include "support/RecordingOpener.h"
#include "support/ScriptedRandom.h"
#include "support/Windows.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/ImageList.h"
#include "ui/TextBox.h"
#include "ui/Twips.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QtGui/private/qguiapplication_p.h>
#include <QtTest>
#include <qpa/qwindowsysteminterface.h>

namespace {

// The cast is unchecked, so the caller must pass a PictureBox; every caller here passes
// picMainImage.
QImage pictureOf(QWidget* box)
{
    return static_cast<PictureBox*>(box)->picture().toImage();
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Fonts::installSubstitutes();
        // This is recorded after the substitute fonts are installed.
        // desktopFontChangesReachTheProgram expects the application font to return to it.
        defaultFont_ = QGuiApplication::font();
    }
    void cleanup() { unloadAllWindows(); }

    void twipConversion();
    void layout_data();
    void layout();
    void window();
    void menus();
    void desktopFontChangesReachTheProgram();
    void unavailableEntryCannotBeChosen();
    void offerStacking_data();
    void offerStacking();
    void focusOrder();
    void openingPicture();
    void emptyQuestionIsRefused();
    void anyTextIsAQuestion_data();
    void anyTextIsAQuestion();
    void clickSelectsTheWholeQuestion();
    void consultation();
    void pages_data();
    void pages();
    void helpMenuPages_data();
    void helpMenuPages();

private:
    QFont defaultFont_;
};

void TestMainWindow::twipConversion()
{
    // At 15 twips per pixel, 7440 / 15 = 496 exactly, 2032 / 15 = 135.47 gives 135, and -60 gives
    // -4.
    QCOMPARE(Twips::px(15), 1);
    QCOMPARE(Twips::px(7440), 496);
    QCOMPARE(Twips::px(2032), 135);
    QCOMPARE(Twips::px(-60), -4);
    // Each value converts on its own: 2640 / 15 = 176, 1905 / 15 = 127 and 1965 / 15 = 131.
    QCOMPARE(Twips::rect(2640, 1200, 1905, 1965), QRect(176, 80, 127, 131));
}

void TestMainWindow::layout_data()
{
    addPlacementColumns();
    const auto row = placementRow;
    // Each row gives a control, its parent, and its left, top, width and height in twips.
    // lblFullBrand and lblCobrand share one rectangle, so one of them lies in front of the other.
    row("Frame2", "frmMain", 0, 0, 7455, 615);
    row("Label61", "Frame2", 120, 120, 7200, 465);
    row("fraName", "frmMain", 0, 600, 7455, 3885);
    row("txtQuestion", "fraName", 360, 240, 6735, 855);
    row("picMainImage", "fraName", 2640, 1200, 1905, 1965);
    row("Label4", "fraName", 480, 3360, 6585, 210);
    row("Frame5", "frmMain", 0, 4440, 7455, 855);
    row("lblFullBrand", "Frame5", 120, 160, 7185, 615);
    row("lblCobrand", "Frame5", 120, 160, 7185, 615);
}

void TestMainWindow::layout()
{
    ScriptedRandomScope random{0.0};
    // One random value is enough because building the main window takes one value for its opening
    // picture.
    verifyPlacement(&frmMain::instance());
}

void TestMainWindow::window()
{
    ScriptedRandomScope random{0.0};
    frmMain& main = frmMain::instance();
    main.show();
    QCOMPARE(main.windowTitle(), QStringLiteral("Druvelle v1.10"));
    // The client area, not the frame, measures 7440 x 5295 twips, which is 496 x 353 pixels.
    QCOMPARE(main.client()->size(), Twips::size(7440, 5295));
    // Equal minimum and maximum sizes pin the window to its one size.
    QCOMPARE(main.minimumSize(), main.maximumSize());
    QVERIFY(!(main.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(main.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!main.windowIcon().isNull());

    // The co-brand offer shows a single "&" and keeps its runs of blanks.
    auto* cobrand = control<QLabel>(&main, "lblCobrand");
    QVERIFY(cobrand->text().contains(
        QStringLiteral("site's name &  link here. See \"Help\" for details.    Click")));
    QVERIFY(cobrand->text().startsWith(QStringLiteral("Co-brand this software for your site.  Increase")));
    QVERIFY(!cobrand->text().contains(QStringLiteral("&&")));
    for (const char* name : {"Label61", "lblCobrand", "lblFullBrand"}) {
        auto* label = control<TextLabel>(&main, name);
        // wrappedHeight must fit inside the label, or the last wrapped line would be cut off.
        QVERIFY2(label->wrappedHeight() <= label->height(), name);
    }
    // The instruction stands on one line.
    auto* label4 = control<QLabel>(&main, "Label4");
    // horizontalAdvance ignores wrapping, so this holds only if the whole text fits the label's
    // width unbroken.
    QVERIFY(QFontMetrics(label4->font()).horizontalAdvance(label4->text()) <= label4->width());
}

void TestMainWindow::menus()
{
    ScriptedRandomScope random{0.0};
    auto* bar = frmMain::instance().findChild<QMenuBar*>();
    QVERIFY(bar);
    QStringList top;
    for (QAction* action : bar->actions())
        top << action->objectName() + "=" + action->text();
    QCOMPARE(top, QStringList({"nuFile=&File", "mnuHelp=&Help", "mnuDonate=&Donate",
                               "mnumakemoney=Make Money &Online"}));

    const auto entries = [&](const char* menuName) {
        QStringList names;
        for (QAction* action : control<QMenu>(&frmMain::instance(), menuName)->actions()) {
            names << (action->isSeparator() ? action->objectName() + "=-"
                                            : action->objectName() + "=" + action->text());
            // An entry with a shortcut or a check mark adds an extra line, so the expected lists
            // below also assert that no entry has either.
            if (!action->shortcut().isEmpty() || action->isCheckable())
                names << "shortcut or check mark";
        }
        return names;
    };
    QCOMPARE(entries("nuFile"), QStringList{"mnuExit=E&xit"});
    QCOMPARE(entries("mnuHelp"), QStringList({"mnuOnline=&Online Help", "mnuVisit=&Visit Us Online",
                                              "mnuFileSep1=-", "mnuUpdate=&Check for Software Update",
                                              "mnuFileSep2=-", "mnuAbout=&About Software"}));
    // Donate is an action directly on the bar with no submenu, so it is chosen from the bar
    // itself.
    QVERIFY(!menuEntry(&frmMain::instance(), "mnuDonate")->menu());
}

// The question box is built with its own font as the application's default,
// which must be the desktop's again afterwards: the menus and message boxes
// follow it.
void TestMainWindow::desktopFontChangesReachTheProgram()
{
    ScriptedRandomScope random{0.0, 0.0, 0.0};
    frmMain& main = frmMain::instance();
    auto* question = control<QPlainTextEdit>(&main, "txtQuestion");
    // The question box uses Verdana 8.25, while the application font is still the one captured in
    // initTestCase.
    QCOMPARE(question->font(), Fonts::verdana(8.25));
    QCOMPARE(question->document()->defaultFont(), Fonts::verdana(8.25));
    QCOMPARE(QGuiApplication::font(), defaultFont_);

    // The desktop's font changes while the program runs: until the desktop
    // says so, the program still holds the one from before.
    QFont before = defaultFont_;
    // Five points larger, so the written font cannot compare equal to the desktop's by chance.
    before.setPointSizeF(defaultFont_.pointSizeF() + 5);
    *QGuiApplicationPrivate::app_font = before;
    // Synchronous delivery finishes the theme change, and the font reset it causes, before the
    // next comparison runs.
    QWindowSystemInterface::handleThemeChange<QWindowSystemInterface::SynchronousDelivery>();
    // The program takes the desktop's font up again: it never set one of its
    // own, so menus and message boxes made from now on use the new one.
    QCOMPARE(QGuiApplication::font(), defaultFont_);
    QCOMPARE(QMessageBox().font(), defaultFont_);
    // Unloading the window and flushing the deferred deletes makes instance() build a new main
    // window, whose menus are created after the theme change.
    main.unload();
    flushDeletes();
    QCOMPARE(control<QMenu>(&frmMain::instance(), "nuFile")->font().family(), defaultFont_.family());
    QCOMPARE(control<QMenu>(&frmMain::instance(), "nuFile")->font().pointSizeF(), defaultFont_.pointSizeF());
}

void TestMainWindow::unavailableEntryCannotBeChosen()
{
    ScriptedRandomScope random{0.0};
    RecordingOpener opener;
    frmMain& main = frmMain::instance();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // The disabled Make Money Online title is tried three ways: trigger(), a mouse click on its
    // place in the bar, and the Alt+O mnemonic. None of them may open a page.
    QAction* makeMoney = menuEntry(&main, "mnumakemoney");
    QVERIFY(!makeMoney->isEnabled());
    makeMoney->trigger();
    auto* bar = main.findChild<QMenuBar*>();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(makeMoney).center());
    QTest::keyClick(&main, Qt::Key_O, Qt::AltModifier);
    QVERIFY(opener.opened.isEmpty());
}

void TestMainWindow::offerStacking_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("front");
    // r * 6 + 1 to the nearest integer, halves to even.
    QTest::newRow("1") << 0.0 << 1 << "lblCobrand";
    // 0.5 / 6 * 6 + 1 = 1.5, which rounds to the even 2. Even numbers bring lblFullBrand to the
    // front and odd numbers bring lblCobrand.
    QTest::newRow("1.5 to 2") << 0.5 / 6 << 2 << "lblFullBrand";
    QTest::newRow("3") << 2.0 / 6 << 3 << "lblCobrand";
    QTest::newRow("2.5 to 2") << 1.5 / 6 << 2 << "lblFullBrand";
    QTest::newRow("4") << 3.0 / 6 << 4 << "lblFullBrand";
    QTest::newRow("5") << 4.0 / 6 << 5 << "lblCobrand";
    QTest::newRow("6") << 5.0 / 6 << 6 << "lblFullBrand";
    QTest::newRow("6.5 to 6") << 5.5 / 6 << 6 << "lblFullBrand";
    // 0.99 * 6 + 1 = 6.94, which rounds to 7, the highest number.
    QTest::newRow("7") << 0.99 << 7 << "lblCobrand";
}

void TestMainWindow::offerStacking()
{
    QFETCH(double, value);
    QFETCH(int, number);
    QFETCH(QString, front);
    ScriptedRandomScope random{0.0, value};
    RecordingOpener opener;
    frmMain& main = frmMain::instance();
    main.show();
    // The number stays 0 until CoBrand_Randomize runs; showing the window does not set it.
    QCOMPARE(main.intCoBrandRandomNumber, 0);
    main.CoBrand_Randomize();
    QCOMPARE(main.intCoBrandRandomNumber, number);
    // One value goes to the opening picture and one to the offer, so randomizing draws exactly
    // once.
    QCOMPARE(random->taken(), 2);

    // The label in front is the one seen and the one clicked.
    QWidget* frame5 = control(&main, "Frame5");
    // The centre of the labels' shared rectangle hits whichever label lies on top.
    QWidget* hit = frame5->childAt(Twips::rect(120, 160, 7185, 615).center());
    QVERIFY(hit);
    QCOMPARE(hit->objectName(), front);
    QTest::mouseClick(hit, Qt::LeftButton);
    QCOMPARE(opener.opened,
             QStringList{front == u"lblCobrand" ? "http://help.lumivex.example/co-brand.html"
                                                : "http://help.lumivex.example/fully-branded.html"});
}

void TestMainWindow::focusOrder()
{
    ScriptedRandomScope random{0.0};
    frmMain& main = frmMain::instance();
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QWidget* picture = control(&main, "picMainImage");
    QWidget* question = control(&main, "txtQuestion");
    // The picture starts with the focus, and Tab cycles between just the picture and the question
    // box.
    QCOMPARE(QApplication::focusWidget(), picture);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), question);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), picture);
    QCOMPARE(picture->accessibleName(), QStringLiteral("Click to consult the oracle"));
    QVERIFY(!question->accessibleName().isEmpty());
}

void TestMainWindow::openingPicture()
{
    // Values near both ends and the middle give trees 1, 7 and 13, and each load of the main
    // window takes exactly one value.
    for (const auto& [value, expected] : {std::pair{0.0, 1}, {0.5, 7}, {0.99, 13}}) {
        ScriptedRandomScope random{value};
        QCOMPARE(pictureOf(control(&frmMain::instance(), "picMainImage")), tree(expected));
        QCOMPARE(random->taken(), 1);
        // Unloading lets the next instance() build the window again and draw a new opening
        // picture.
        unloadAllWindows();
    }
}

void TestMainWindow::emptyQuestionIsRefused()
{
    ScriptedRandomScope random{0.5};
    MessageRecorder messages;
    frmMain& main = frmMain::instance();
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    auto* question = control<QPlainTextEdit>(&main, "txtQuestion");
    question->clear();
    // The reading is saved so the test can show that the refused click leaves it unchanged.
    const Reading before = modOghamOracle::currentReading();

    QTest::mouseClick(control(&main, "picMainImage"), Qt::LeftButton);

    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].text, QStringLiteral("Plese Enter Your Question"));
    QCOMPARE(messages.shown[0].icon, MessageBox::Icon::Information);
    QCOMPARE(messages.shown[0].buttons, MessageBox::Buttons::Ok);
    QCOMPARE(random->taken(), 1); // the opening picture only
    QCOMPARE(QApplication::focusWidget(), question);
    QCOMPARE(frmMain::loaded(), &main);
    QVERIFY(main.isVisible());
    QVERIFY(!frmDisplay::loaded());
    // The picture drawn from 0.5, tree 7, stays in place because the refused click draws nothing.
    QCOMPARE(pictureOf(control(&main, "picMainImage")), tree(7));
    QCOMPARE(modOghamOracle::currentReading().Past, before.Past);
}

void TestMainWindow::anyTextIsAQuestion_data()
{
    QTest::addColumn<QString>("question");
    // An empty row value makes the test check the box's initial text instead of setting a new one.
    QTest::newRow("initial text") << QString();
    QTest::newRow("blanks") << "   ";
    QTest::newRow("line breaks") << "\n\n";
}

void TestMainWindow::anyTextIsAQuestion()
{
    QFETCH(QString, question);
    // One value goes to the opening picture, and the rest are consumed once the click goes on to
    // the reading.
    ScriptedRandomScope random{0.0, 0.0, 0.1, 0.2, 0.5};
    MessageRecorder messages;
    frmMain& main = frmMain::instance();
    auto* box = control<QPlainTextEdit>(&main, "txtQuestion");
    if (question.isEmpty())
        QCOMPARE(box->toPlainText(), QStringLiteral("Enter Your Question Here\n"));
    else
        box->setPlainText(question);
    main.show();
    QTest::mouseClick(control(&main, "picMainImage"), Qt::LeftButton);
    QVERIFY(messages.shown.isEmpty());
    QVERIFY(frmDisplay::loaded());
}

void TestMainWindow::clickSelectsTheWholeQuestion()
{
    ScriptedRandomScope random{0.0};
    frmMain& main = frmMain::instance();
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    auto* box = control<QPlainTextEdit>(&main, "txtQuestion");
    box->setPlainText(QStringLiteral("Will the harvest be good?"));
    // The box is clicked twice: a click on a question that is already selected must still select
    // all of it.
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(30, 8));
        QCOMPARE(box->textCursor().selectedText(), QStringLiteral("Will the harvest be good?"));
    }
    // Typing replaces the whole selection, leaving only the new text.
    QTest::keyClicks(box->viewport(), QStringLiteral("Love?"));
    QCOMPARE(box->toPlainText(), QStringLiteral("Love?"));
}

void TestMainWindow::consultation()
{
    // Opening picture; the draw (1, 7, 13); the exit screen's message.
    ScriptedRandomScope random{0.0, 0.0, 0.5, 0.99, 0.3};
    QPointer<frmMain> main = &frmMain::instance();
    main->show();
    QTest::mouseClick(control(main, "picMainImage"), Qt::LeftButton);

    // All five scripted values are used: one for the opening picture, three for the draw and one
    // for the exit screen's message.
    QCOMPARE(random->taken(), 5);
    QCOMPARE(random->seeds(), 1); // the exit screen's first load
    // The main window is unloaded at once but deleted later, so the QPointer clears only after
    // flushDeletes.
    QVERIFY(!frmMain::loaded());
    flushDeletes();
    QVERIFY(!main);
    frmDisplay* display = frmDisplay::loaded();
    QVERIFY(display && display->isVisible());
    // The exit screen is already loaded while the reading shows, but it is not visible.
    QVERIFY(frmNagScreen2::loaded() && !frmNagScreen2::loaded()->isVisible());
    // The draw 1, 7 and 13 names Birch, Oak and Elder for the past, present and future panels.
    QCOMPARE(display->panel(frmDisplay::Past).treeName->text(), QStringLiteral("The Birch Tree"));
    QCOMPARE(display->panel(frmDisplay::Present).treeName->text(), QStringLiteral("The Oak Tree"));
    QCOMPARE(display->panel(frmDisplay::Future).treeName->text(), QStringLiteral("The Elder Tree"));

    // Back gives a fresh main window with the co-brand offer in front.
    random->add({0.5});
    QTest::mouseClick(control(display, "cmdBack"), Qt::LeftButton);
    flushDeletes();
    QVERIFY(!frmDisplay::loaded());
    frmMain* again = frmMain::loaded();
    QVERIFY(again && again->isVisible());
    QCOMPARE(control<QPlainTextEdit>(again, "txtQuestion")->toPlainText(),
             QStringLiteral("Enter Your Question Here\n"));
    QCOMPARE(pictureOf(control(again, "picMainImage")), tree(7));
    // The fresh window starts at number 0, and with that number the co-brand label lies in front.
    QCOMPARE(again->intCoBrandRandomNumber, 0);
    QCOMPARE(control(again, "Frame5")->childAt(Twips::rect(120, 160, 7185, 615).center())->objectName(),
             QStringLiteral("lblCobrand"));
    QVERIFY(!frmNagScreen2::loaded()->isVisible());
    // Still one seed: the exit screen stayed loaded, so it was not seeded again.
    QCOMPARE(random->seeds(), 1);
}

void TestMainWindow::pages_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("page");
    QTest::newRow("Label61") << "Label61"
                             << "http://www.lumivex.example";
    QTest::newRow("lblCobrand") << "lblCobrand"
                                << "http://help.lumivex.example/co-brand.html";
    // An empty page means the click on Label4 must open nothing.
    QTest::newRow("Label4") << "Label4"
                            << "";
}

void TestMainWindow::pages()
{
    QFETCH(QString, control);
    QFETCH(QString, page);
    ScriptedRandomScope random{0.0};
    RecordingOpener opener;
    frmMain& main = frmMain::instance();
    main.show();
    // A name with no matching widget is looked up as a menu entry instead.
    if (QWidget* widget = main.findChild<QWidget*>(control))
        QTest::mouseClick(widget, Qt::LeftButton);
    else
        menuEntry(&main, qPrintable(control))->trigger();
    QCOMPARE(opener.opened, page.isEmpty() ? QStringList() : QStringList{page});
    // Opening a page leaves the same main window loaded.
    QCOMPARE(frmMain::loaded(), &main);
}

void TestMainWindow::helpMenuPages_data()
{
    QTest::addColumn<bool>("reading");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("page");
    const QList<std::pair<const char*, const char*>> entries{
        {"mnuOnline", "http://www.lumivex.example/druvelle/druvelle-help.html"},
        {"mnuVisit", "http://www.lumivex.example"},
        {"mnuUpdate", "http://www.lumivex.example/druvelle/download-druvelle.html"},
        {"mnuDonate", "http://help.lumivex.example/donate.html"},
        // Never available: choosing it anyhow opens nothing.
        {"mnumakemoney", ""}};
    // Every entry is tried in both windows, ten rows in all.
    for (const bool reading : {false, true})
        for (const auto& [entry, page] : entries)
            QTest::addRow("%s, %s", reading ? "reading window" : "main window", entry)
                << reading << QString::fromLatin1(entry) << QString::fromLatin1(page);
}

// The menu both main windows share, in each of them.
void TestMainWindow::helpMenuPages()
{
    QFETCH(bool, reading);
    QFETCH(QString, entry);
    QFETCH(QString, page);
    ScriptedRandomScope random{0.0};
    RecordingOpener opener;
    Form* window = &frmMain::instance();
    if (reading) {
        // A fixed Reading{1, 2, 3} fills the reading window without clicking through the main one.
        modOghamOracle::currentReading() = Reading{1, 2, 3};
        modOghamOracle::FillReadingWindow(frmDisplay::instance());
        window = &frmDisplay::instance();
    }
    window->show();
    // The entry is triggered directly, and the window must still be visible after its page, if
    // any, opens.
    menuEntry(window, qPrintable(entry))->trigger();
    QCOMPARE(opener.opened, page.isEmpty() ? QStringList() : QStringList{page});
    QVERIFY(window->isVisible());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
