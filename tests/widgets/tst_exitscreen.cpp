/*
 * Checks the exit screen: where its controls sit, its window flags and tab order, its texts
 * against golden files, and the support message, which is chosen once when the screen loads. It
 * also checks how closing a main window brings the screen up and how closing the screen ends the
 * program. Further tests cover the links it opens, the placeholder text the boxes show and drop as
 * focus moves, and the referral address that Submit builds. init records every status passed to
 * the process-end hook in ends_ instead of ending the process, and cleanup unloads all windows so
 * each test loads fresh forms. Opened addresses and shown message boxes are captured by recording
 * helpers that live only for the test that creates them.
 */
#include "app/Referral.h"
#include "support/Golden.h"
#include "support/MessageRecorder.h"
#include "support/RecordingOpener.h"
#include "support/ScriptedRandom.h"
#include "support/Windows.h"
#include "ui/Controls.h"
#include "ui/ExitScreen.h"
#include "ui/MakerTexts.h"
#include "ui/TextBox.h"
#include "ui/Twips.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

// Fetches a named child line edit of the screen.
QLineEdit* box(QWidget* screen, const char* name)
{
    return control<QLineEdit>(screen, name);
}

// Moves the focus as Tab or a click between controls would.
void focus(QWidget* widget)
{
    // The Tab reason counts as a move between boxes, which is what makes a box drop or restore its
    // placeholder. Processing events then lets those focus handlers finish before the next check
    // reads the text.
    widget->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

} // namespace

class TestExitScreen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Fonts::installSubstitutes(); }
    void init()
    {
        ends_.clear();
        // Capturing this keeps the statuses, so a test can check how often the end was reached and
        // with what status.
        modHelp::setProcessEnd([this](int status) { ends_.append(status); });
    }
    void cleanup() { unloadAllWindows(); }

    void layout_data();
    void layout();
    void window();
    void texts();
    void messageChosenOnceAtLoad_data();
    void messageChosenOnceAtLoad();
    void closingEitherMainWindowShowsIt_data();
    void closingEitherMainWindowShowsIt();
    void exitEndsTheProgram_data();
    void exitEndsTheProgram();
    void check1OpensTheHomePageAndStaysUnticked();
    void programsLink();
    void placeholders();
    void blankRefusedInEmailBoxes();
    void submit();

private:
    // Statuses passed to the process-end hook, in call order; cleared before each test.
    QList<int> ends_;
};

void TestExitScreen::layout_data()
{
    // Each row names a control, the widget it sits in and four placement numbers for
    // verifyPlacement. Read as left, top, width and height, txtMessage's top of 3600 lies past
    // Frame2's height of 1455, which is why the window test finds it unseen.
    addPlacementColumns();
    const auto row = placementRow;
    row("Picture1", "frmNagScreen2", 360, 120, 540, 540);
    row("Label2", "frmNagScreen2", 120, 840, 6975, 1095);
    row("Check1", "frmNagScreen2", 30, 2040, 7185, 555);
    row("cmdClose", "frmNagScreen2", 6000, 2760, 1245, 375);
    row("Frame2", "frmNagScreen2", 120, 3240, 7065, 1455);
    row("txtName", "Frame2", 85, 360, 3375, 285);
    row("txtEmail", "Frame2", 3600, 360, 3375, 285);
    row("txtFriendName", "Frame2", 85, 720, 3375, 285);
    row("txtFriendEmail", "Frame2", 3600, 720, 3375, 285);
    row("cmdSubmit", "Frame2", 1920, 1080, 3375, 285);
    row("txtMessage", "Frame2", 4800, 3600, 1815, 495);
    row("Frame6", "frmNagScreen2", 7320, 120, 3735, 4575);
    row("Label3", "Frame6", 120, 360, 3495, 3855);
}

void TestExitScreen::layout()
{
    // Loading the screen takes a random value when it picks its message, as
    // messageChosenOnceAtLoad shows, so one is scripted.
    ScriptedRandomScope random{0.0};
    verifyPlacement(&frmNagScreen2::instance());
}

void TestExitScreen::window()
{
    ScriptedRandomScope random{0.0};
    ShowExitScreen();
    frmNagScreen2& screen = frmNagScreen2::instance();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    QCOMPARE(screen.windowTitle(), QStringLiteral("Druvelle v1.10"));
    // The client area, not the outer frame, must match the given twip size.
    QCOMPARE(screen.client()->size(), Twips::size(11115, 4725));
    QVERIFY(screen.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(screen.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // The message box sits below the frame's edge and is never seen.
    QVERIFY(control(&screen, "txtMessage")->visibleRegion().isEmpty());
    QCOMPARE(control<TextBox>(&screen, "txtMessage")->text(), QStringLiteral("Your Message\r\n"));

    QStringList order;
    // Nine Tab presses from the first focused control. The final check, back on cmdClose, proves
    // the cycle has exactly these nine stops in this order.
    for (int i = 0; i < 9; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, QStringList({"cmdClose", "Check1", "Picture1", "txtName", "cmdSubmit", "txtEmail",
                                 "txtFriendEmail", "txtFriendName", "txtMessage"}));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdClose"));
}

void TestExitScreen::texts()
{
    const QStringList messages = Golden::lines("support-messages.txt");
    // The golden file holds one line per support message, with its number and its expected length.
    QCOMPARE(messages.size(), 4);
    for (const QString& line : messages) {
        const QList<int> numberAndLength = Golden::numbers(line);
        const QString message = MakerTexts::supportMessage(numberAndLength[0]);
        QCOMPARE(message.size(), numberAndLength[1]);
        // Every support message names the home site.
        QVERIFY(message.contains(QStringLiteral("www.lumivex.example")));
    }
    const QList<int> programsLengthAndParagraphs =
        Golden::numbers(Golden::lines("other-programs.txt").value(0));
    const QString programs = MakerTexts::otherPrograms();
    QCOMPARE(programs.size(), programsLengthAndParagraphs.value(0));
    // Paragraphs are separated by runs of three or more spaces; their count must match the golden
    // file's second number.
    const QStringList paragraphs = programs.split(QRegularExpression(QStringLiteral(" {3,}")));
    QCOMPARE(paragraphs.size(), programsLengthAndParagraphs.value(1));

    ScriptedRandomScope random{0.0};
    frmNagScreen2& screen = frmNagScreen2::instance();
    // Every text stands whole in its place: the wrapped labels hold their text,
    // the one-line captions fit on one line.
    for (const char* name : {"Label2", "Label3"}) {
        auto* label = control<TextLabel>(&screen, name);
        QVERIFY2(label->wrappedHeight() <= label->height(), name);
    }
    auto* label3 = control<QLabel>(&screen, "Label3");
    // Label3 shows only the first two paragraphs, joined by a line break.
    QCOMPARE(label3->text(), paragraphs[0] + "\n" + paragraphs[1]);
    for (const char* name : {"lblGoToHome", "Label1"}) {
        auto* label = control<QLabel>(&screen, name);
        QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->width());
        // The caption's right edge must also stay inside its parent, not just fit its own width.
        QVERIFY(label->geometry().right() < label->parentWidget()->width());
    }
    auto* check1 = control<QCheckBox>(&screen, "Check1");
    QVERIFY(check1->sizeHint().width() <= check1->width());
    QVERIFY(check1->text().contains(QStringLiteral("www.lumivex.example")));
    // The check box starts unticked.
    QVERIFY(!check1->isChecked());
}

void TestExitScreen::messageChosenOnceAtLoad_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("number");
    // Each row pairs a scripted value with the message number the screen must pick from it.
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("1") << 0.25 << 1;
    QTest::newRow("2") << 0.74 << 2;
    QTest::newRow("3") << 0.99 << 3;
}

void TestExitScreen::messageChosenOnceAtLoad()
{
    QFETCH(double, value);
    QFETCH(int, number);
    ScriptedRandomScope random{value};
    ShowExitScreen();
    // Loading seeds the random source exactly once.
    QCOMPARE(random->seeds(), 1);
    frmNagScreen2* screen = frmNagScreen2::loaded();
    QCOMPARE(screen->supportMessageNumber(), number);
    QCOMPARE(control<QLabel>(screen, "Label2")->text(), MakerTexts::supportMessage(number));
    HideExitScreen();
    ShowExitScreen();
    // Showing again reuses the loaded screen rather than loading a new one.
    QCOMPARE(frmNagScreen2::loaded(), screen);
    QCOMPARE(control<QLabel>(screen, "Label2")->text(), MakerTexts::supportMessage(number));
    // Still one value taken and one seed after the second show: the message is not chosen again.
    QCOMPARE(random->taken(), 1);
    QCOMPARE(random->seeds(), 1);
}

void TestExitScreen::closingEitherMainWindowShowsIt_data()
{
    QTest::addColumn<bool>("reading");
    QTest::addColumn<bool>("byMenu");
    QTest::newRow("main window, close box") << false << false;
    QTest::newRow("main window, File, Exit") << false << true;
    QTest::newRow("reading window, close box") << true << false;
    QTest::newRow("reading window, File, Exit") << true << true;
}

void TestExitScreen::closingEitherMainWindowShowsIt()
{
    QFETCH(bool, reading);
    QFETCH(bool, byMenu);
    // Opening the reading window by a click takes more random values than loading alone, so five
    // are scripted.
    ScriptedRandomScope random{0.0, 0.0, 0.1, 0.2, 0.5};
    frmMain::instance().show();
    if (reading)
        QTest::mouseClick(control(frmMain::loaded(), "picMainImage"), Qt::LeftButton);
    // The window to close is the reading window when one was opened, else the main window.
    Form* open = reading ? static_cast<Form*>(frmDisplay::loaded()) : frmMain::loaded();
    QVERIFY(open && open->isVisible());
    if (byMenu)
        menuEntry(open, "mnuExit")->trigger();
    else
        open->close();
    // Runs the deferred deletes, so loaded() no longer reports forms that are only waiting to be
    // deleted.
    flushDeletes();
    QVERIFY(!frmMain::loaded() && !frmDisplay::loaded());
    QVERIFY(frmNagScreen2::loaded() && frmNagScreen2::loaded()->isVisible());
    // Closing a main window shows the exit screen but does not end the program.
    QVERIFY(ends_.isEmpty());
}

void TestExitScreen::exitEndsTheProgram_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Exit button") << false;
    QTest::newRow("close box") << true;
}

void TestExitScreen::exitEndsTheProgram()
{
    QFETCH(bool, closeBox);
    ScriptedRandomScope random{0.0, 0.0};
    frmMain::instance().show();
    frmMain::loaded()->close();
    // A guarded pointer, so the deletion of the screen can be seen after the deletes are flushed.
    QPointer<frmNagScreen2> screen = frmNagScreen2::loaded();
    QVERIFY(screen && screen->isVisible());
    if (closeBox)
        screen->close();
    else
        QTest::mouseClick(control(screen, "cmdClose"), Qt::LeftButton);
    // The exit screen's own unload calls the end again from inside the
    // first call; the program ends once, with status 0.
    QCOMPARE(ends_, QList<int>{0});
    // Every form is unloaded before the deferred deletes run.
    QVERIFY(Form::loadedForms().isEmpty());
    flushDeletes();
    QVERIFY(!screen);
    // Nothing comes back after the end.
    ShowExitScreen();
    // After the end, asking for the exit screen loads nothing.
    QVERIFY(!frmNagScreen2::loaded());
}

void TestExitScreen::check1OpensTheHomePageAndStaysUnticked()
{
    ScriptedRandomScope random{0.0};
    ShowExitScreen();
    RecordingOpener opener;
    auto* check1 = control<QCheckBox>(frmNagScreen2::loaded(), "Check1");
    QTest::mouseClick(check1, Qt::LeftButton);
    // A click opens the home page and still leaves the box unticked.
    QVERIFY(!check1->isChecked());
    QCOMPARE(opener.opened, QStringList{"http://www.lumivex.example"});
    // Space, the keyboard toggle, also opens the page and leaves the box unticked.
    QTest::keyClick(check1, Qt::Key_Space);
    QVERIFY(!check1->isChecked());
    QCOMPARE(opener.opened.size(), 2);
    // The check box shows a bitmap cursor rather than a standard shape.
    QCOMPARE(check1->cursor().shape(), Qt::BitmapCursor);
}

void TestExitScreen::programsLink()
{
    ScriptedRandomScope random{0.0};
    ShowExitScreen();
    RecordingOpener opener;
    QTest::mouseClick(control(frmNagScreen2::loaded(), "lblGoToHome"), Qt::LeftButton);
    QCOMPARE(opener.opened, QStringList{"http://www.lumivex.example/lumivex"});
}

void TestExitScreen::placeholders()
{
    ScriptedRandomScope random{0.0};
    ShowExitScreen();
    frmNagScreen2* screen = frmNagScreen2::loaded();
    QVERIFY(QTest::qWaitForWindowActive(screen));
    const QList<std::pair<const char*, const char*>> boxes{{"txtName", "Your Name"},
                                                           {"txtEmail", "Your Email Address"},
                                                           {"txtFriendName", "Friend's Name"},
                                                           {"txtFriendEmail", "Friend's Email Address"}};
    QWidget* button = control(screen, "cmdClose");
    for (const auto& [name, placeholder] : boxes) {
        QLineEdit* edit = box(screen, name);
        QCOMPARE(edit->text(), QString::fromLatin1(placeholder));
        focus(edit);
        // Tabbing in to a box that shows its placeholder empties it; leaving it empty restores the
        // placeholder.
        QCOMPARE(edit->text(), QString());
        focus(button);
        QCOMPARE(edit->text(), QString::fromLatin1(placeholder));
        // Blanks around it still count as the placeholder; blanks alone as empty.
        edit->setText(QStringLiteral("  ") + placeholder + QStringLiteral(" "));
        focus(edit);
        QCOMPARE(edit->text(), QString());
        edit->setText(QStringLiteral("   "));
        focus(button);
        QCOMPARE(edit->text(), QString::fromLatin1(placeholder));
        // What the user typed stays.
        focus(edit);
        QTest::keyClicks(edit, QStringLiteral("Ann"));
        focus(button);
        focus(edit);
        QCOMPARE(edit->text(), QStringLiteral("Ann"));
        focus(button);
    }
    // The hidden message keeps its line break, so it is never emptied.
    auto* message = control<TextBox>(screen, "txtMessage");
    focus(message);
    // On focus the message box keeps "Your Message\r\n" whole.
    QCOMPARE(message->text(), QStringLiteral("Your Message\r\n"));
    message->clear();
    focus(button);
    // Emptied and left, the box gets back "Your Message" without the line break.
    QCOMPARE(message->text(), QStringLiteral("Your Message"));

    // A menu or another window taking the focus for a while is no move
    // between the boxes: an emptied box stays empty, so a paste from the
    // box's own menu lands in an empty box.
    QLineEdit* name = box(screen, "txtName");
    focus(name);
    name->clear();
    // For both reasons, focus leaving and coming back neither restores the placeholder nor empties
    // the text.
    for (const Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        QFocusEvent away(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(name, &away);
        QCOMPARE(name->text(), QString());
        // Stands in for a paste from the box's context menu while the focus is away.
        name->insert(QStringLiteral("Ann"));
        QFocusEvent back(QEvent::FocusIn, reason);
        QCoreApplication::sendEvent(name, &back);
        QCOMPARE(name->text(), QStringLiteral("Ann"));
        name->clear();
    }
}

void TestExitScreen::blankRefusedInEmailBoxes()
{
    ScriptedRandomScope random{0.0};
    ShowExitScreen();
    frmNagScreen2* screen = frmNagScreen2::loaded();
    QVERIFY(QTest::qWaitForWindowActive(screen));
    MessageRecorder messages;
    for (const char* name : {"txtEmail", "txtFriendEmail"}) {
        QLineEdit* edit = box(screen, name);
        focus(edit);
        QTest::keyClicks(edit, QStringLiteral("a b"));
        // The blank is dropped as it is typed, the letters on each side go in, and the focus stays
        // in the box.
        QCOMPARE(edit->text(), QStringLiteral("ab"));
        QCOMPARE(QApplication::focusWidget(), edit);
    }
    // One message for each e-mail box, for its single blank.
    QCOMPARE(messages.shown.size(), 2);
    QCOMPARE(messages.shown[0].text, QStringLiteral("Email Address Cannot Contain Space"));
    QCOMPARE(messages.shown[0].icon, MessageBox::Icon::Critical);
    // Other boxes take blanks.
    focus(box(screen, "txtName"));
    QTest::keyClicks(box(screen, "txtName"), QStringLiteral("Ann Lee"));
    QCOMPARE(box(screen, "txtName")->text(), QStringLiteral("Ann Lee"));
    QCOMPARE(messages.shown.size(), 2);
}

void TestExitScreen::submit()
{
    ScriptedRandomScope random{0.0};
    ShowExitScreen();
    frmNagScreen2* screen = frmNagScreen2::loaded();
    MessageRecorder messages;
    RecordingOpener opener;
    QWidget* submitButton = control(screen, "cmdSubmit");

    // Untouched form: both e-mail boxes at their placeholders.
    QTest::mouseClick(submitButton, Qt::LeftButton);
    // The check stops at the first failure: one message, and nothing opened.
    QCOMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown[0].text, QStringLiteral("Please Enter Proper Email Address"));
    QCOMPARE(messages.shown[0].icon, MessageBox::Icon::Critical);
    QVERIFY(opener.opened.isEmpty());

    box(screen, "txtEmail")->setText(QStringLiteral(" ann@mail.example "));
    box(screen, "txtFriendEmail")->setText(QStringLiteral("bob@mail.example"));
    QTest::mouseClick(submitButton, Qt::LeftButton);
    QCOMPARE(messages.shown.last().text, QStringLiteral("Please Enter Your Name"));
    // The stored referral holds the trimmed e-mail, while the box keeps its blanks. So the address
    // is checked and stored before the name check fails.
    QCOMPARE(modTellAFriend::storedReferral().email, QStringLiteral("ann@mail.example"));
    QCOMPARE(box(screen, "txtEmail")->text(), QStringLiteral(" ann@mail.example "));

    box(screen, "txtName")->setText(QStringLiteral("Ann & Co"));
    box(screen, "txtFriendName")->setText(QStringLiteral("Bob"));
    QTest::mouseClick(submitButton, Qt::LeftButton);
    // Still two messages: the proper-address one and the name one; this submit raised none.
    QCOMPARE(messages.shown.size(), 2);
    QCOMPARE(opener.opened,
             QStringList{"http://www.lumivex.example/vexa-refer-a-friend.php?taf1=Ann%20%26%20Co"
                         "&taf2=ann%40mail.example&taf3=Your%20Message%0D%0A&taf4=Bob&taf5=bob%40mail.example"
                         "&taf6=http%3A%2F%2Fwww.lumivex.example%2Fdruvelle%2F"});
    // The exit screen stays, for another request.
    QCOMPARE(frmNagScreen2::loaded(), screen);
    QVERIFY(screen->isVisible());
    // The filled boxes keep their text after a request.
    QCOMPARE(box(screen, "txtName")->text(), QStringLiteral("Ann & Co"));
    // Again: a second request.
    QTest::mouseClick(submitButton, Qt::LeftButton);
    // A second click sends a second request from the same filled form.
    QCOMPARE(opener.opened.size(), 2);
}

QTEST_MAIN(TestExitScreen)
#include "tst_exitscreen.moc"
