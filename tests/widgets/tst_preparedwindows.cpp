#include "support/Golden.h"
#include "support/ScriptedRandom.h"
#include "support/Windows.h"
#include "ui/Controls.h"
#include "ui/ExitScreen.h"
#include "ui/TextBox.h"
#include "ui/Warmup.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPointer>
#include <QtTest>

namespace {

// The windows a screen reader is offered: the application's children.
QList<QObject*> accessibleWindows()
{
    QList<QObject*> windows;
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    for (int i = 0; i < application->childCount(); ++i)
        windows.append(application->child(i)->object());
    return windows;
}

} // namespace

// Windows built ahead at idle must stay out of sight until their first use,
// and be loaded by that use exactly as a window built then would be.
class TestPreparedWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Fonts::installSubstitutes(); }
    void cleanup() { unloadAllWindows(); }

    void preparedWindowsAreNeitherLoadedNorSeen();
    void firstUseTakesOverAndLoads();
    void consultationAfterTheWarmUp();
    void warmUpStopsWithItsWindow();
    void wrappedLabelFollowsTextAndWidth();
};

void TestPreparedWindows::preparedWindowsAreNeitherLoadedNorSeen()
{
    ScriptedRandomScope random{0.0};
    frmMain& main = frmMain::instance();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    const QList<QObject*> before = accessibleWindows();

    frmNagScreen2::prepare();
    frmDisplay::prepare();
    frmDisplay* display = frmDisplay::prepared();
    frmNagScreen2* exitScreen = frmNagScreen2::prepared();
    QVERIFY(display && exitScreen);

    QCOMPARE(Form::loadedForms(), QList<Form*>{&main});
    QVERIFY(!frmDisplay::loaded() && !frmNagScreen2::loaded());
    for (Form* form : {static_cast<Form*>(display), static_cast<Form*>(exitScreen)}) {
        QVERIFY(!form->isVisible());
        // No native window: nothing for the display server or a screen reader to find.
        QVERIFY(!form->windowHandle());
    }
    QCOMPARE(accessibleWindows(), before);
    // Neither load handler ran: the exit screen seeds and draws when it loads.
    QCOMPARE(random->seeds(), 0);
    QCOMPARE(random->taken(), 1);

    // A second preparation keeps the first.
    frmDisplay::prepare();
    QCOMPARE(frmDisplay::prepared(), display);
}

void TestPreparedWindows::firstUseTakesOverAndLoads()
{
    ScriptedRandomScope random{0.8};
    frmNagScreen2::prepare();
    QPointer<frmNagScreen2> prepared = frmNagScreen2::prepared();

    ShowExitScreen();
    QCOMPARE(frmNagScreen2::loaded(), prepared.data());
    QVERIFY(!frmNagScreen2::prepared());
    QVERIFY(prepared->isVisible());
    QCOMPARE(Form::loadedForms(), QList<Form*>{prepared.data()});
    QCOMPARE(random->seeds(), 1);
    QCOMPARE(prepared->supportMessageNumber(), 3);

    // Unloaded, it is gone; the next use builds afresh.
    prepared->unload();
    flushDeletes();
    QVERIFY(!prepared);
    QVERIFY(!frmNagScreen2::loaded() && !frmNagScreen2::prepared());
}

void TestPreparedWindows::consultationAfterTheWarmUp()
{
    // Opening picture; the draw (1, 7, 13); the exit screen's message.
    ScriptedRandomScope random{0.0, 0.0, 0.5, 0.99, 0.3};
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(QStringLiteral("another program's text"));

    frmMain& main = frmMain::instance();
    main.show();
    Warmup::afterFirstPaint(main);
    QTRY_VERIFY(frmDisplay::prepared() && frmNagScreen2::prepared());
    // The warm-up is over once its steps have left the window.
    QTRY_VERIFY(!main.findChild<QObject*>(QStringLiteral("warmUp"), Qt::FindDirectChildrenOnly));
    QPointer<frmDisplay> prepared = frmDisplay::prepared();
    QPointer<frmNagScreen2> exitScreen = frmNagScreen2::prepared();

    // Nothing of the warm-up showed or touched what the user has.
    QCOMPARE(clipboard->text(), QStringLiteral("another program's text"));
    QCOMPARE(random->taken(), 1);
    QCOMPARE(Form::loadedForms(), QList<Form*>{&main});
    for (const ReadingPanel* panel :
         {&prepared->panel(frmDisplay::Past), &prepared->panel(frmDisplay::Future)})
        QVERIFY(panel->characteristics->toPlainText().isEmpty());

    QTest::mouseClick(control(&main, "picMainImage"), Qt::LeftButton);
    QCOMPARE(frmDisplay::loaded(), prepared.data());
    QCOMPARE(frmNagScreen2::loaded(), exitScreen.data());
    // Loaded in the order a consultation loads them: the fill, then the exit screen.
    QCOMPARE(Form::loadedForms(), (QList<Form*>{prepared.data(), exitScreen.data()}));
    QVERIFY(prepared->isVisible() && !exitScreen->isVisible());
    QCOMPARE(random->taken(), 5);
    QCOMPARE(random->seeds(), 1);
    QVERIFY(clipboard->text().isEmpty());
    QCOMPARE(prepared->panel(frmDisplay::Past).treeName->text(), QStringLiteral("The Birch Tree"));
    QCOMPARE(prepared->panel(frmDisplay::Present).treeName->text(), QStringLiteral("The Oak Tree"));
    QCOMPARE(prepared->panel(frmDisplay::Future).luckyMonth->text(), QStringLiteral("The month of Samhain"));
    QCOMPARE(prepared->panel(frmDisplay::Future).characteristics->toPlainText().size(),
             Golden::characteristics()[13 - 1].total);
    QCOMPARE(prepared->panel(frmDisplay::Present).picture->picture().toImage(), tree(7));
}

void TestPreparedWindows::warmUpStopsWithItsWindow()
{
    // The opening picture, then the exit screen's message as the window closes.
    ScriptedRandomScope random{0.0, 0.3};
    QPointer<frmMain> main = &frmMain::instance();
    main->show();
    Warmup::afterFirstPaint(*main);
    QPointer<QObject> steps = main->findChild<QObject*>(QStringLiteral("warmUp"));
    QVERIFY(steps);
    // Closed before the warm-up began: its steps go with it, nothing is built.
    main->unload();
    flushDeletes();
    QVERIFY(!main && !steps);
    QVERIFY(!frmDisplay::prepared() && !frmNagScreen2::prepared());
}

void TestPreparedWindows::wrappedLabelFollowsTextAndWidth()
{
    TextLabel label;
    label.setFont(Fonts::verdana(8.25, true, true));
    label.setWordWrap(true);
    label.setText(QStringLiteral("Home Business Opportunity. Start your own Internet business."));
    label.resize(600, 40);
    const int oneLine = label.wrappedHeight();
    label.resize(150, 40);
    const int narrow = label.wrappedHeight();
    QVERIFY(narrow > oneLine);
    label.setText(label.text() + QStringLiteral(" Get this software fully branded for your website."));
    QVERIFY(label.wrappedHeight() > narrow);
    label.resize(600, 40);
    label.setText(QStringLiteral("Home Business Opportunity. Start your own Internet business."));
    QCOMPARE(label.wrappedHeight(), oneLine);

    // A change of font or alignment draws the label as one built that way draws.
    const auto picture = [](TextLabel& shown) {
        QImage image(shown.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        shown.render(&image);
        return image;
    };
    const auto builtAs = [&](const QFont& font, Qt::Alignment alignment) {
        TextLabel fresh;
        fresh.setFont(font);
        fresh.setAlignment(alignment);
        fresh.setWordWrap(true);
        fresh.setText(label.text());
        fresh.resize(label.size());
        return picture(fresh);
    };
    const QImage before = picture(label);
    label.setFont(Fonts::verdana(9.75, true, true));
    QCOMPARE(picture(label), builtAs(label.font(), label.alignment()));
    QVERIFY(picture(label) != before);
    const QImage left = picture(label);
    label.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QCOMPARE(picture(label), builtAs(label.font(), label.alignment()));
    QVERIFY(picture(label) != left);
}

QTEST_MAIN(TestPreparedWindows)
#include "tst_preparedwindows.moc"
