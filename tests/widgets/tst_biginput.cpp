/*
 * Pastes, typed keys and input-method commits of far more text than the boxes allow, then checks
 * that the question box on the main window and the referral boxes on the exit screen keep only
 * what fits their limits. A pasted question that was cut must still leave the window working, and
 * a cut referral must still produce a short address. E-mail boxes refuse a paste that holds a
 * blank. Each test drives real widgets through QTest, records message boxes and opened addresses,
 * and unloads every window in cleanup.
 */
#include "app/Referral.h"
#include "support/MessageRecorder.h"
#include "support/RecordingOpener.h"
#include "support/ScriptedRandom.h"
#include "support/Windows.h"
#include "ui/ExitScreen.h"
#include "ui/TextBox.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QUrlQuery>
#include <QtTest>

namespace {

// 1024 × 1024 = 1,048,576 UTF-16 units; the 10 MB rows below are ten of these.
constexpr qsizetype kMegabyte = 1024 * 1024;

// Puts the text on the clipboard, focuses the box and sends the platform paste shortcut, so the
// paste goes through the widget's own paste handling.
void paste(QWidget* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    // The Tab reason makes this focus count as a move between boxes, so an exit-screen box drops
    // its placeholder before the paste. The placeholders test shows that a popup or
    // window-activation focus keeps the box as it is, so the pasted text would not land in an
    // empty box.
    box->setFocus(Qt::TabFocusReason);
    QTest::keySequence(box, QKeySequence::Paste);
}

} // namespace

// Text far longer than anyone types, pasted into the boxes: the boxes keep
// what fits, nothing stalls, and the address sent stays short.
class TestBigInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Fonts::installSubstitutes(); }
    void init()
    {
        // Replaced with a hook that does nothing, so a test that reaches the program's end does
        // not stop the test process.
        modHelp::setProcessEnd([](int) {});
    }
    void cleanup() { unloadAllWindows(); }

    void questionPasteIsCut_data();
    void questionPasteIsCut();
    void questionTypingStopsAtTheLimit();
    void questionInputMethodIsCut();
    void referralFieldsKeepTheirLimits();
    void pastedBlanksRefusedInEmailBoxes();
};

void TestBigInput::questionPasteIsCut_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");
    const int limit = frmMain::kQuestionMaxLength;
    // 10 × 1,048,576 = 10,485,760 'x' with no break, for a box that may try to wrap or lay out the
    // text as one line.
    const QString unbroken(10 * kMegabyte, u'x');
    QTest::newRow("10 MB, one unbroken line") << unbroken << unbroken.left(limit);
    // "word " is five units long, so 2 × 1,048,576 repeats also give 10,485,760 units.
    const QString words = QStringLiteral("word ").repeated(2 * kMegabyte);
    QTest::newRow("10 MB of words") << words << words.left(limit);
    const QString lines = QStringLiteral("line\n").repeated(2 * kMegabyte);
    QTest::newRow("10 MB of lines") << lines << lines.left(limit);
    // Boundary row: exactly the limit goes in whole.
    QTest::newRow("fits exactly") << QString(limit, u'q') << QString(limit, u'q');
    // A character of two UTF-16 units across the limit goes whole.
    const QString pair = QString(limit - 1, u'a') + QString::fromUtf8("😀");
    // limit − 1 'a' plus the two units of the emoji make limit + 1; the cut may not split the
    // pair, so only the 'a's remain.
    QTest::newRow("pair across the limit") << pair << QString(limit - 1, u'a');
}

void TestBigInput::questionPasteIsCut()
{
    QFETCH(QString, pasted);
    QFETCH(QString, kept);
    ScriptedRandomScope random{0.0, 0.0, 0.1, 0.2, 0.5};
    MessageRecorder messages;
    frmMain& main = frmMain::instance();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto* box = control<QuestionBox>(&main, "txtQuestion");
    // The paste replaces everything already in the box.
    box->selectAll();
    paste(box, pasted);
    QCOMPARE(box->toPlainText(), kept);
    // The window still answers: a click on the picture consults.
    QTest::mouseClick(control(&main, "picMainImage"), Qt::LeftButton);
    // The cut happens without a message box.
    QVERIFY(messages.shown.isEmpty());
    QVERIFY(frmDisplay::loaded());
}

void TestBigInput::questionTypingStopsAtTheLimit()
{
    ScriptedRandomScope random{0.0};
    frmMain& main = frmMain::instance();
    main.show();
    auto* box = control<QuestionBox>(&main, "txtQuestion");
    box->setPlainText(QString(frmMain::kQuestionMaxLength, u'a'));
    box->moveCursor(QTextCursor::End);
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("bc"));
    QTest::keyClick(box, Qt::Key_Return);
    // The box was full, so neither "bc" nor Return added anything; the Return adds no line break
    // either.
    QCOMPARE(box->toPlainText(), QString(frmMain::kQuestionMaxLength, u'a'));
    // Typing over a selection replaces it.
    box->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
    QTest::keyClicks(box, QStringLiteral("z"));
    // Typing with the last 'a' selected swaps it for 'z', so the length stays at the limit.
    QCOMPARE(box->toPlainText(), QString(frmMain::kQuestionMaxLength - 1, u'a') + u'z');
    // Deleting makes room again.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QStringLiteral("yx"));
    // Backspace drops 'z' and leaves limit − 1; of "yx", only 'y' fits.
    QCOMPARE(box->toPlainText(), QString(frmMain::kQuestionMaxLength - 1, u'a') + u'y');
}

void TestBigInput::questionInputMethodIsCut()
{
    ScriptedRandomScope random{0.0};
    frmMain& main = frmMain::instance();
    main.show();
    auto* box = control<QuestionBox>(&main, "txtQuestion");
    box->setFocus();
    const auto commit = [box](const QString& text) {
        QInputMethodEvent event;
        event.setCommitString(text);
        QCoreApplication::sendEvent(box, &event);
    };
    const int limit = frmMain::kQuestionMaxLength;
    box->setPlainText(QString(limit - 3, u'a'));
    box->moveCursor(QTextCursor::End);
    // What an input method commits goes in as far as it fits.
    commit(QStringLiteral("bcdef"));
    // Three units were free, so only "bcd" of "bcdef" goes in.
    QCOMPARE(box->toPlainText(), QString(limit - 3, u'a') + QStringLiteral("bcd"));
    commit(QStringLiteral("g"));
    // A commit made when the box is full adds nothing.
    QCOMPARE(box->toPlainText().size(), limit);
    // A character of two UTF-16 units goes whole or not at all.
    box->setPlainText(QString(limit - 1, u'a'));
    box->moveCursor(QTextCursor::End);
    commit(QString::fromUtf8("😀"));
    QCOMPARE(box->toPlainText(), QString(limit - 1, u'a'));
}

void TestBigInput::referralFieldsKeepTheirLimits()
{
    ScriptedRandomScope random{0.0};
    ShowExitScreen();
    frmNagScreen2* screen = frmNagScreen2::loaded();
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    MessageRecorder messages;
    RecordingOpener opener;
    // The euro sign takes three bytes in UTF-8, nine once percent-encoded.
    const QString euros(kMegabyte, QChar(0x20AC));
    using namespace modTellAFriend::MaxLength;
    const struct {
        const char* name;
        QString pasted;
        int limit;
    } fields[]{{"txtName", euros, kName},
               {"txtEmail", "@." + euros, kEmail},
               {"txtFriendName", euros, kName},
               {"txtFriendEmail", ".@" + euros, kEmail}};
    for (const auto& field : fields) {
        QLineEdit* box = control<QLineEdit>(screen, field.name);
        paste(box, field.pasted);
        // Each line edit keeps exactly its first limit characters of the 1,048,576-plus pasted
        // ones.
        QCOMPARE(box->text(), field.pasted.left(field.limit));
    }
    auto* message = control<TextBox>(screen, "txtMessage");
    message->selectAll();
    // 1,048,576 line breaks into the hidden message box; only kMessage of them remain.
    paste(message, QString(kMegabyte, u'\n'));
    QCOMPARE(message->toPlainText(), QString(kMessage, u'\n'));
    QVERIFY(messages.shown.isEmpty());

    QTest::mouseClick(control(screen, "cmdSubmit"), Qt::LeftButton);
    QVERIFY(messages.shown.isEmpty());
    QCOMPARE(opener.opened.size(), 1);
    const QString address = opener.opened.first();
    // On failure the address length is printed; uncut, the name alone would be 1,048,576 × 9 bytes
    // once encoded.
    QVERIFY2(address.size() < modTellAFriend::kMaxAddressBytes, QByteArray::number(address.size()));
    const QUrlQuery query{QUrl(address)};
    // taf1 carries the name and taf5 the friend's e-mail; both decode back to exactly the cut
    // text.
    QCOMPARE(query.queryItemValue(QStringLiteral("taf1"), QUrl::FullyDecoded), euros.left(kName));
    QCOMPARE(query.queryItemValue(QStringLiteral("taf5"), QUrl::FullyDecoded), (".@" + euros).left(kEmail));
}

void TestBigInput::pastedBlanksRefusedInEmailBoxes()
{
    ScriptedRandomScope random{0.0};
    ShowExitScreen();
    frmNagScreen2* screen = frmNagScreen2::loaded();
    // The box must be in the active window for the focus checks below.
    QVERIFY(QTest::qWaitForWindowActive(screen));
    MessageRecorder messages;
    for (const char* name : {"txtEmail", "txtFriendEmail"}) {
        QLineEdit* box = control<QLineEdit>(screen, name);
        paste(box, QStringLiteral("ann@mail"));
        QCOMPARE(box->text(), QStringLiteral("ann@mail"));
        box->setCursorPosition(3);
        paste(box, QStringLiteral(" x "));
        // A paste holding a blank is refused whole: neither the 'x' nor the blanks go in.
        QCOMPARE(box->text(), QStringLiteral("ann@mail"));
        // The refused paste leaves the cursor and the focus where they were.
        QCOMPARE(box->cursorPosition(), 3);
        QCOMPARE(QApplication::focusWidget(), box);
        paste(box, QStringLiteral(".example"));
        // Inserted at position 3, between "ann" and "@mail".
        QCOMPARE(box->text(), QStringLiteral("ann.example@mail"));
    }
    // One message for each e-mail box.
    QCOMPARE(messages.shown.size(), 2);
    QCOMPARE(messages.shown[0].text, QStringLiteral("Email Address Cannot Contain Space"));
    QCOMPARE(messages.shown[0].icon, MessageBox::Icon::Critical);
    // A name takes pasted blanks.
    QLineEdit* name = control<QLineEdit>(screen, "txtName");
    paste(name, QStringLiteral("Ann Lee"));
    QCOMPARE(name->text(), QStringLiteral("Ann Lee"));
    QCOMPARE(messages.shown.size(), 2);
}

QTEST_MAIN(TestBigInput)
#include "tst_biginput.moc"
