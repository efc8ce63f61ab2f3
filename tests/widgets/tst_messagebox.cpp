#include "ui/MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// The real message boxes, as the user sees them.
class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    void questionShowsTwoLinesAndDefaultsToYes();
    void noticeHasOnlyOk();
};

namespace {

// Inspects the box once it is open, then presses the given button.
void answerWhenOpen(QMessageBox::StandardButton press, const std::function<void(QMessageBox&)>& check)
{
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        check(*box);
        box->button(press)->click();
    });
}

} // namespace

void TestMessageBox::questionShowsTwoLinesAndDefaultsToYes()
{
    answerWhenOpen(QMessageBox::No, [](QMessageBox& box) {
        QCOMPARE(box.windowTitle(), QStringLiteral("Druvelle"));
        QCOMPARE(box.icon(), QMessageBox::Information);
        QCOMPARE(box.text(), QStringLiteral("There maybe an update\nDo you want to check?"));
        QCOMPARE(box.defaultButton(), box.button(QMessageBox::Yes));
        QCOMPARE(box.standardButtons(), QMessageBox::Yes | QMessageBox::No);
    });
    QCOMPARE(MessageBox::show(QStringLiteral("There maybe an update\rDo you want to check?"),
                              MessageBox::Icon::Information, MessageBox::Buttons::YesNo),
             MessageBox::Answer::No);
}

void TestMessageBox::noticeHasOnlyOk()
{
    answerWhenOpen(QMessageBox::Ok, [](QMessageBox& box) {
        QCOMPARE(box.icon(), QMessageBox::Critical);
        QCOMPARE(box.standardButtons(), QMessageBox::Ok);
        QCOMPARE(box.text(), QStringLiteral("Email Address Cannot Contain Space"));
    });
    QCOMPARE(
        MessageBox::show(QStringLiteral("Email Address Cannot Contain Space"), MessageBox::Icon::Critical),
        MessageBox::Answer::Ok);
}

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
