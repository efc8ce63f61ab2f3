/*
 * Tests the reading window filled with a past, present and future tree: the values and pictures
 * the fill puts in, where controls sit, the menus, focus order, the Back command, the clipboard
 * guard, the pages a click opens, and the exit screen on close. Each test gets its window from
 * showReading, which sets the oracle's current reading, fills the window, unloads the main window,
 * shows the reading window and hides the exit screen. init gives each test a fresh scripted random
 * source with nothing queued, so any draw a test expects must be added first. Controls and menu
 * entries are found by object name, so the expected names here must match those the window builds.
 */
#include "oracle/OghamOracle.h"
#include "support/Golden.h"
#include "support/RecordingOpener.h"
#include "support/ScriptedRandom.h"
#include "support/Windows.h"
#include "ui/Controls.h"
#include "ui/ExitScreen.h"
#include "ui/ImageList.h"
#include "ui/TextBox.h"
#include "ui/Twips.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"

#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QtTest>

namespace {

// Shows a reading window filled with a reading, as a consultation would.
frmDisplay& showReading(TreeNumber past, TreeNumber present, TreeNumber future)
{
    // The reading is set before the fill, because FillReadingWindow is what turns the current
    // reading into labels, texts and pictures.
    modOghamOracle::currentReading() = Reading{past, present, future};
    modOghamOracle::FillReadingWindow(frmDisplay::instance());
    // Unloaded after the fill, so any main window the fill needed is gone before the reading
    // window is shown, as after a consultation.
    frmMain::unloadIfLoaded();
    frmDisplay& display = frmDisplay::instance();
    display.show();
    // The exit screen is hidden after the reading window shows, so the tests below click and type
    // into the reading window only.
    HideExitScreen();
    return display;
}

// Ten stems which, joined with a suffix, name one value label per panel. For example,
// "lblLuckyMonth" + "Three" gives lblLuckyMonthThree. Their order fixes the indexes in
// secondFillReplacesEverything's snapshot.
const char* const kValueStems[] = {"lblTreeName",      "lblKeywords",   "lblRulingPlanet", "lblRulingAnimal",
                                   "lblOghamTerm",     "lblLuckyColor", "lblLuckyMonth",   "lblLuckyLetter",
                                   "lblLuckyGemstone", "lblLuckyFlower"};
// The panel suffixes in past, present, future order, matching Frame1, Frame3 and Frame4 in
// layout_data.
const char* const kSuffixes[] = {"One", "Two", "Three"};

} // namespace

// QtTest runs initTestCase once, then each test slot with init before it and cleanup after it.
// Data slots feed one run per row.
class TestReadingWindow : public QObject {
    Q_OBJECT
private slots:
    // Installed once, before any window is built, so every width and height measured below uses
    // the same fonts.
    void initTestCase() { Fonts::installSubstitutes(); }
    void init()
    {
        // A test adds the values of what it draws: the fill of a reading
        // draws nothing and loads no other window.
        random_.emplace();
    }
    void cleanup()
    {
        // Windows go first, while the scripted source still exists. The source is then dropped so
        // the next init starts it empty.
        unloadAllWindows();
        random_.reset();
    }

    void fill();
    void secondFillReplacesEverything();
    void layout_data();
    void layout();
    void valuesStandWholeOnOneLine();
    void menus();
    void focusOrderAndBackByKey_data();
    void focusOrderAndBackByKey();
    void back_data();
    void back();
    void clipboardGuard();
    void headingsAndPages_data();
    void headingsAndPages();
    void closingShowsTheExitScreen();

private:
    // Optional so that each test's scope begins in init and ends in cleanup, not with the test
    // object.
    std::optional<ScriptedRandomScope> random_;
};

void TestReadingWindow::fill()
{
    // Trees 1, 12 and 13 give the Birch, the Reed and the Elder, as the comparisons below check.
    frmDisplay& display = showReading(1, 12, 13);
    // The fill takes its pictures from the picture list, not from a main
    // window it would have to build.
    QVERIFY(!frmMain::loaded());
    // Not even built ahead: the fill must need no main window at all.
    QVERIFY(!frmMain::prepared());
    const auto value = [&](const char* name) { return control<QLabel>(&display, name)->text(); };
    QCOMPARE(value("lblTreeNameOne"), QStringLiteral("The Birch Tree"));
    QCOMPARE(value("lblTreeNameTwo"), QStringLiteral("The Reed"));
    QCOMPARE(value("lblTreeNameThree"), QStringLiteral("The Elder Tree"));
    QCOMPARE(value("lblLuckyMonthThree"), QStringLiteral("The month of Samhain"));
    QCOMPARE(value("lblRulingAnimalTwo"), QStringLiteral("The Hound Dog "));
    QCOMPARE(value("lblLuckyLetterTwo"), QStringLiteral("'N,G"));
    const auto text = [&](const char* name) { return control<TextBox>(&display, name)->toPlainText(); };
    const QList<Golden::Characteristics> lengths = Golden::characteristics();
    // Golden lengths are indexed by tree number minus one, so the Reed, tree 12, is lengths[11].
    QCOMPARE(text("txtCharacteristicsOne").size(), lengths[1 - 1].total);
    QCOMPARE(text("txtCharacteristicsTwo").size(), lengths[12 - 1].total);
    // The Reed's text from its first words to its last, its paragraphs as the design breaks them.
    const QString reed = text("txtCharacteristicsTwo");
    // One piece per line break, so the paragraph count of the golden text must match exactly.
    QCOMPARE(reed.split(u'\n').size(), lengths[12 - 1].paragraphs.size());
    QVERIFY2(reed.startsWith(QLatin1String("The Reed")), qPrintable(reed.left(40)));
    QCOMPARE(display.panel(frmDisplay::Past).picture->picture().toImage(), tree(1));
    QCOMPARE(display.panel(frmDisplay::Present).picture->picture().toImage(), tree(12));
    QCOMPARE(display.panel(frmDisplay::Future).picture->picture().toImage(), tree(13));
    QCOMPARE(display.panel(frmDisplay::Future).picture->accessibleName(), QStringLiteral("The Elder Tree"));
}

void TestReadingWindow::secondFillReplacesEverything()
{
    // This first fill draws nothing, so the later refill can be checked against it entry by entry.
    frmDisplay& display = showReading(1, 12, 13);
    // Per panel, ten value labels then the characteristics text: 11 entries, panels One, Two,
    // Three in turn.
    const auto snapshot = [&] {
        QStringList values;
        for (const char* suffix : kSuffixes) {
            for (const char* stem : kValueStems)
                values << control<QLabel>(&display, qPrintable(QString::fromLatin1(stem) + suffix))->text();
            values << control<TextBox>(&display, qPrintable(QStringLiteral("txtCharacteristics") + suffix))
                          ->toPlainText();
        }
        return values;
    };
    // Parts the refill must not touch: the title, frame captions, and each LabelN's caption and
    // position.
    const auto fixedParts = [&] {
        QStringList parts{display.windowTitle()};
        for (const char* frame : {"Frame1", "Frame3", "Frame4"})
            parts << static_cast<Panel*>(control(&display, frame))->caption();
        for (QLabel* label : display.findChildren<QLabel*>(QRegularExpression("^Label\\d+$")))
            parts << label->objectName() + label->text() + QString::number(label->x()) +
                         QString::number(label->y());
        return parts;
    };
    const QStringList first = snapshot();
    const QStringList fixed = fixedParts();

    // The pictures come from the main window, loaded again here.
    (*random_)->add({0.0, 0.0});
    modOghamOracle::currentReading() = Reading{5, 9, 10};
    // The same window is filled again, without showReading, so leftovers from the first reading
    // would show.
    modOghamOracle::FillReadingWindow(frmDisplay::instance());
    const QStringList second = snapshot();
    // 33 is 3 panels times 11 entries.
    QCOMPARE(second.size(), 33);
    // Every entry must differ from the first fill unless it was empty there.
    for (int i = 0; i < 33; ++i)
        QVERIFY2(first[i] != second[i] || first[i].isEmpty(), qPrintable(first[i]));
    // Index 9 is lblLuckyFlowerOne; 11 + 9 and 22 + 9 are the same label in panels Two and Three.
    QCOMPARE(second[0], QStringLiteral("The Willow Tree "));
    QCOMPARE(second[9], QStringLiteral("Primrose"));
    QCOMPARE(second[11 + 9], QStringLiteral("Valerian"));
    QCOMPARE(second[22 + 9], QStringLiteral("Valerian"));
    QCOMPARE(display.panel(frmDisplay::Past).picture->picture().toImage(), tree(5));
    QCOMPARE(display.panel(frmDisplay::Present).picture->picture().toImage(), tree(9));
    QCOMPARE(display.panel(frmDisplay::Future).picture->picture().toImage(), tree(10));
    // The refill changed only the values, not the fixed captions or their places.
    QCOMPARE(fixedParts(), fixed);

    // Trailing blanks stay, on screen too: the label is as wide as its text.
    modOghamOracle::currentReading() = Reading{11, 3, 2};
    modOghamOracle::FillReadingWindow(frmDisplay::instance());
    auto* animal = control<QLabel>(&display, "lblRulingAnimalOne");
    QCOMPARE(animal->text(), QStringLiteral("The Butterfly  "));
    // The label is sized to its text plus one pixel, so the two trailing blanks widen it on
    // screen.
    QCOMPARE(animal->width(), QFontMetrics(animal->font()).horizontalAdvance(animal->text()) + 1);
    QCOMPARE(control<QLabel>(&display, "lblTreeNameTwo")->text(), QStringLiteral("The Ash Tree "));
    QCOMPARE(control<QLabel>(&display, "lblLuckyLetterTwo")->text(), QStringLiteral("'N"));
}

void TestReadingWindow::layout_data()
{
    // Each row names a control, its parent and the placement verifyPlacement expects.
    addPlacementColumns();
    const auto row = placementRow;
    row("Frame3", "frmDisplay", 8880, 480, 4455, 7095);
    row("Frame4", "frmDisplay", 4440, 480, 4455, 7095);
    row("Frame1", "frmDisplay", 0, 480, 4455, 7095);
    row("Frame5", "frmDisplay", 0, 7560, 13335, 615);
    row("Label61", "frmDisplay", 555, 0, 12240, 465);
    row("cmdBack", "Frame5", 11880, 160, 1215, 375);
    row("lblFullBrand", "Frame5", 120, 120, 10545, 405);
    // lblFullBrand and lblCobrand share one place in Frame5. headingsAndPages clicks there to
    // reach the one in front.
    row("lblCobrand", "Frame5", 120, 120, 10545, 405);
    const char* frames[] = {"Frame1", "Frame3", "Frame4"};
    for (int panel = 0; panel < 3; ++panel) {
        const QString suffix = QLatin1String(kSuffixes[panel]);
        // The third panel's picture starts further right than the other two.
        row("picImage" + suffix, frames[panel], panel == 2 ? 1200 : 1080, 720, 1905, 1965);
        row("txtCharacteristics" + suffix, frames[panel], 120, 6000, 4215, 975);
    }
}

void TestReadingWindow::layout()
{
    verifyPlacement(&showReading(1, 2, 3));
}

void TestReadingWindow::valuesStandWholeOnOneLine()
{
    // Headings and values: the rows of every panel, at their places, never cut off.
    frmDisplay& display = showReading(3, 13, 11);
    // The client area, without menu bar or frame, has the design's size.
    QCOMPARE(display.client()->size(), Twips::size(13350, 8190));
    const QList<std::pair<const char*, int>> headings{
        {"Label4", 2880},  {"Label21", 2880}, {"Label31", 2880}, {"Label12", 5520}, {"Label2", 5520},
        {"Label23", 5520}, {"Label13", 5760}, {"Label1", 5760},  {"Label22", 5760}};
    for (const auto& [name, top] : headings) {
        auto* heading = control<QLabel>(&display, name);
        // Each heading sits at the same left edge. There are three headings per top, one for each
        // panel.
        QCOMPARE(heading->pos(), QPoint(Twips::px(120), Twips::px(top)));
    }
    QCOMPARE(control<QLabel>(&display, "Label19")->text(), QStringLiteral("Ruling Animal"));
    // The two banner labels are left out: they wrap, and are checked below by wrappedHeight.
    for (QLabel* value : display.findChildren<QLabel*>(QRegularExpression("^lbl(?!Cobrand|FullBrand)"))) {
        const QFontMetrics metrics(value->font());
        QVERIFY2(metrics.horizontalAdvance(value->text()) <= value->width(), qPrintable(value->objectName()));
        QVERIFY2(value->geometry().right() < value->parentWidget()->width(), qPrintable(value->objectName()));
        // The text must fit the label's width, stay inside its parent, and be no taller than the
        // label plus two pixels.
        QVERIFY2(metrics.height() <= value->height() + 2, qPrintable(value->objectName()));
    }
    // The tree name is centred over the picture.
    for (const auto& [suffix, centre] : {std::pair{"One", 2032}, {"Three", 2152}}) {
        auto* name = control<QLabel>(&display, qPrintable(QStringLiteral("lblTreeName") + suffix));
        // Within one pixel, allowing for rounding in the conversion.
        QVERIFY(qAbs(name->geometry().center().x() - Twips::px(centre)) <= 1);
        QCOMPARE(name->y(), Twips::px(360));
    }
    QCOMPARE(control<QLabel>(&display, "lblLuckyFlowerOne")->text(),
             QStringLiteral("Wood Anemone,Buttercup"));

    // The banner and the offer stand whole in their strips.
    for (const char* name : {"Label61", "lblCobrand", "lblFullBrand"}) {
        auto* label = control<TextLabel>(&display, name);
        QVERIFY2(label->wrappedHeight() <= label->height(), name);
    }
    QCOMPARE(control<QLabel>(&display, "lblLuckyMonthTwo")->text(), QStringLiteral("The month of Samhain"));
}

void TestReadingWindow::menus()
{
    frmDisplay& display = showReading(1, 2, 3);
    QStringList all;
    // Top-level entries, then each menu's entries indented by two spaces. Separators show as "-",
    // and a disabled action is marked unavailable.
    for (QAction* action : display.findChild<QMenuBar*>()->actions()) {
        all << action->objectName() + "=" + action->text() + (action->isEnabled() ? "" : " (unavailable)");
        if (action->menu())
            for (QAction* entry : action->menu()->actions())
                all << "  " + entry->objectName() + "=" + (entry->isSeparator() ? "-" : entry->text());
    }
    QCOMPARE(all, QStringList({"mnuFile=&File", "  mnuBack=Back", "  mnuExit=E&xit", "mnuHelp=&Help",
                               "  mnuOnline=&Online Help", "  mnuVisit=&Visit Us Online", "  mnuSep1=-",
                               "  mnuUpdate=Check for Software &Update", "  mnuSep2=-",
                               "  mnuAbout=&About Software", "mnuDonate=&Donate",
                               "mnumakemoney=Make Money &Online (unavailable)"}));
}

void TestReadingWindow::focusOrderAndBackByKey_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestReadingWindow::focusOrderAndBackByKey()
{
    QFETCH(int, key);
    frmDisplay& display = showReading(1, 2, 3);
    // Active, so the key clicks below go to this window's focus chain.
    QVERIFY(QTest::qWaitForWindowActive(&display));
    QStringList order;
    // Seven Tabs record eight names. Focus coming back to cmdBack shows the chain has exactly
    // seven stops.
    for (int i = 0; i < 7; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    order << QApplication::focusWidget()->objectName();
    QCOMPARE(order,
             QStringList({"cmdBack", "picImageOne", "picImageTwo", "picImageThree", "txtCharacteristicsOne",
                          "txtCharacteristicsTwo", "txtCharacteristicsThree", "cmdBack"}));

    // The new main window's picture, the exit screen's message.
    (*random_)->add({0.5, 0.3});
    // Focus is on cmdBack again here, so Enter or Space presses it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(frmMain::loaded());
    QVERIFY(!frmDisplay::loaded());
}

void TestReadingWindow::back_data()
{
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("button") << false;
    QTest::newRow("File, Back") << true;
}

void TestReadingWindow::back()
{
    QFETCH(bool, fromMenu);
    frmDisplay& display = showReading(1, 2, 3);
    // The new main window's picture, the exit screen's message.
    (*random_)->add({0.99, 0.3});
    if (fromMenu)
        menuEntry(&display, "mnuBack")->trigger();
    else
        QTest::mouseClick(control(&display, "cmdBack"), Qt::LeftButton);
    // Deferred deletions run before checking which windows are loaded.
    flushDeletes();
    QVERIFY(!frmDisplay::loaded());
    QVERIFY(frmMain::loaded() && frmMain::loaded()->isVisible());
    QVERIFY(frmNagScreen2::loaded() && !frmNagScreen2::loaded()->isVisible());
    // The queued 0.99 draw gives the new main window tree 13.
    QCOMPARE(static_cast<PictureBox*>(control(frmMain::loaded(), "picMainImage"))->picture().toImage(),
             tree(13));
}

void TestReadingWindow::clipboardGuard()
{
    QClipboard* clipboard = QApplication::clipboard();
    // Windows tells of a change to the clipboard on a later turn of the
    // event loop, X11 at once: the program hears of it before it is touched.
    const auto put = [clipboard](const QString& text) {
        // The spy is made before setText, so a change signalled at once is caught too.
        QSignalSpy changed(clipboard, &QClipboard::changed);
        clipboard->setText(text);
        QTRY_VERIFY(!changed.isEmpty());
    };
    put(QStringLiteral("another program's text"));
    frmDisplay& display = showReading(4, 5, 6);
    QVERIFY(QTest::qWaitForWindowExposed(&display));
    // The fill itself empties the clipboard.
    QVERIFY(clipboard->text().isEmpty());

    // A copy made with the keyboard stays until the mouse touches a box.
    auto* box = control<TextBox>(&display, "txtCharacteristicsTwo");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+A then Ctrl+C copies the whole text. Moving the mouse over a label leaves the copy in
    // place.
    QCOMPARE(clipboard->text(), box->toPlainText());
    QTest::mouseMove(control(&display, "lblTreeNameOne"));
    QCOMPARE(clipboard->text(), box->toPlainText());

    // Puts text on the clipboard, touches the box's viewport, then waits up to a second for the
    // clipboard to empty. Returns whether it did.
    const auto touches = [&](const std::function<void(QWidget*)>& touch, const char* name) {
        put(QStringLiteral("copied"));
        touch(control<TextBox>(&display, name)->viewport());
        // A move of the mouse reaches a window of the Windows platform as
        // the system's own event, on a later turn of the event loop.
        return QTest::qWaitFor([clipboard] { return clipboard->text().isEmpty(); }, 1000);
    };
    // Move, press, release and right click over a box each empty the clipboard.
    QVERIFY(touches([](QWidget* w) { QTest::mouseMove(w, QPoint(20, 20)); }, "txtCharacteristicsOne"));
    QVERIFY(touches([](QWidget* w) { QTest::mousePress(w, Qt::LeftButton, {}, QPoint(10, 10)); },
                    "txtCharacteristicsTwo"));
    QVERIFY(touches([](QWidget* w) { QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(10, 10)); },
                    "txtCharacteristicsThree"));
    QVERIFY(touches([](QWidget* w) { QTest::mouseClick(w, Qt::RightButton, {}, QPoint(12, 12)); },
                    "txtCharacteristicsOne"));
    // With nothing put there since it was last emptied, a mouse passing
    // over a box asks nothing of the clipboard.
    QWidget* viewport = control<TextBox>(&display, "txtCharacteristicsTwo")->viewport();
    QTest::mouseMove(viewport, QPoint(5, 20));
    QVERIFY(clipboard->text().isEmpty());
    // With the clipboard already empty, further moves over a box emit no change at all.
    QSignalSpy changes(clipboard, &QClipboard::changed);
    for (int x = 10; x < 60; x += 10)
        QTest::mouseMove(viewport, QPoint(x, 20));
    QCOMPARE(changes.size(), 0);

    // Elsewhere in the window the clipboard is left alone.
    QVERIFY(!touches([&](QWidget*) { QTest::mouseClick(control(&display, "Label7"), Qt::LeftButton); },
                     "txtCharacteristicsOne"));

    auto* readOnly = control<TextBox>(&display, "txtCharacteristicsOne");
    // Typed keys leave a read-only box's text as it was.
    QVERIFY(readOnly->isReadOnly());
    const QString before = readOnly->toPlainText();
    readOnly->setFocus();
    QTest::keyClicks(readOnly, QStringLiteral("xyz"));
    QCOMPARE(readOnly->toPlainText(), before);
}

void TestReadingWindow::headingsAndPages_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("page");
    // An empty page means the click must open nothing.
    QTest::newRow("Label19, The Present's ruling animal") << "Label19"
                                                          << "http://help.lumivex.example/co-brand.html";
    QTest::newRow("Label6, The Past's ruling animal") << "Label6"
                                                      << "";
    QTest::newRow("Label29, The Future's ruling animal") << "Label29"
                                                         << "";
    QTest::newRow("Label20") << "Label20"
                             << "";
    QTest::newRow("lblTreeNameTwo") << "lblTreeNameTwo"
                                    << "";
    QTest::newRow("picImageOne") << "picImageOne"
                                 << "";
    QTest::newRow("Label61") << "Label61"
                             << "http://www.lumivex.example";
    QTest::newRow("lblCobrand in front") << "Frame5"
                                         << "http://help.lumivex.example/co-brand.html";
    // The Help menu and the entries beside it: tst_mainwindow, helpMenuPages.
}

void TestReadingWindow::headingsAndPages()
{
    QFETCH(QString, control);
    QFETCH(QString, page);
    frmDisplay& display = showReading(1, 2, 3);
    // Collects the pages asked for in opened, so the comparison below sees every request.
    RecordingOpener opener;
    // Frame5 is clicked inside, at a point where a brand label lies. The row name says lblCobrand
    // is in front there.
    if (control == u"Frame5") {
        QWidget* frame5 = ::control(&display, "Frame5");
        QTest::mouseClick(frame5->childAt(QPoint(30, 10)), Qt::LeftButton);
    } else if (QWidget* widget = display.findChild<QWidget*>(control)) {
        QTest::mouseClick(widget, Qt::LeftButton);
    } else {
        // Neither a special case nor a child widget: the name is taken as a menu entry. None of
        // the rows here takes this path.
        menuEntry(&display, qPrintable(control))->trigger();
    }
    QCOMPARE(opener.opened, page.isEmpty() ? QStringList() : QStringList{page});
    // The click leaves the reading window loaded.
    QCOMPARE(frmDisplay::loaded(), &display);
}

void TestReadingWindow::closingShowsTheExitScreen()
{
    // Two runs: first the window's own close, then File, Exit.
    for (bool fromMenu : {false, true}) {
        // The exit screen's message.
        (*random_)->add({0.0});
        frmDisplay& display = showReading(1, 2, 3);
        if (fromMenu)
            menuEntry(&display, "mnuExit")->trigger();
        else
            display.close();
        // Both paths unload the reading window, load no main window, and show the exit screen.
        QVERIFY(!frmDisplay::loaded());
        QVERIFY(!frmMain::loaded());
        QVERIFY(frmNagScreen2::loaded() && frmNagScreen2::loaded()->isVisible());
        HideExitScreen();
        // Hidden and flushed, so the next run starts with no window left over.
        flushDeletes();
    }
}

QTEST_MAIN(TestReadingWindow)
#include "tst_readingwindow.moc"
