#include "ui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

// Answers the message box the code under test opens: once it shows, checks
// it and presses the given button. Anything else that shows meanwhile (a box
// not as checked, a box without its modality, a second box, another modal
// window) fails the test and is closed at once, so the call under test
// returns and the test fails there instead of waiting in an event loop; a
// call that returns with no box answered fails on `answered`.
class BoxAnswer : public QObject {
public:
    BoxAnswer(QMessageBox::StandardButton press, std::function<void(QMessageBox&)> check)
        : press_(press), check_(std::move(check))
    {
        connect(&poll_, &QTimer::timeout, this, &BoxAnswer::look);
        poll_.start(10);
    }

    bool answered = false;

private:
    void look()
    {
        QWidget* shown = QApplication::activeModalWidget();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (!shown && window->isVisible() && qobject_cast<QMessageBox*>(window))
                shown = window;
        if (!shown)
            return;
        auto* box = qobject_cast<QMessageBox*>(shown);
        if (!box)
            QTest::qFail("the window shown is not a message box", __FILE__, __LINE__);
        else if (!box->isModal())
            QTest::qFail("the message box is not modal", __FILE__, __LINE__);
        else if (answered)
            QTest::qFail("a second message box", __FILE__, __LINE__);
        if (box && !answered && !QTest::currentTestFailed()) {
            check_(*box);
            QAbstractButton* button = box->button(press_);
            if (!QTest::currentTestFailed() && button) {
                answered = true;
                button->click();
                return;
            }
        }
        if (auto* dialog = qobject_cast<QDialog*>(shown))
            dialog->done(QDialog::Rejected);
        else
            shown->close();
    }

    QMessageBox::StandardButton press_;
    std::function<void(QMessageBox&)> check_;
    QTimer poll_;
};

} // namespace

// The real message boxes, as the user sees them.
class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    void questionShowsTwoLinesAndDefaultsToYes();
    void noticeHasOnlyOk();
};

void TestMessageBox::questionShowsTwoLinesAndDefaultsToYes()
{
    const BoxAnswer answer(QMessageBox::No, [](QMessageBox& box) {
        QCOMPARE(box.windowTitle(), QStringLiteral("Druvelle"));
        QCOMPARE(box.icon(), QMessageBox::Information);
        QCOMPARE(box.text(), QStringLiteral("There maybe an update\nDo you want to check?"));
        QCOMPARE(box.defaultButton(), box.button(QMessageBox::Yes));
        QCOMPARE(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
    });
    const MessageBox::Answer pressed =
        MessageBox::show(QStringLiteral("There maybe an update\rDo you want to check?"),
                         MessageBox::Icon::Information, MessageBox::Buttons::YesNo);
    QVERIFY2(answer.answered, "no message box was answered");
    QCOMPARE(pressed, MessageBox::Answer::No);
}

void TestMessageBox::noticeHasOnlyOk()
{
    const BoxAnswer answer(QMessageBox::Ok, [](QMessageBox& box) {
        QCOMPARE(box.icon(), QMessageBox::Critical);
        QCOMPARE(box.standardButtons(), QMessageBox::Ok);
        QCOMPARE(box.text(), QStringLiteral("Email Address Cannot Contain Space"));
    });
    const MessageBox::Answer pressed =
        MessageBox::show(QStringLiteral("Email Address Cannot Contain Space"), MessageBox::Icon::Critical);
    QVERIFY2(answer.answered, "no message box was answered");
    QCOMPARE(pressed, MessageBox::Answer::Ok);
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
