#include "oracle/OghamOracle.h"
#include "support/RecordingOpener.h"
#include "support/ScriptedRandom.h"
#include "support/Windows.h"
#include "ui/ExitScreen.h"
#include "ui/frmAbout.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QMenuBar>
#include <QtTest>

namespace {

QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Every control a user can reach or read has a name for screen readers.
QStringList unnamed(QWidget* window)
{
    QStringList missing;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const bool reachable = widget->focusPolicy() != Qt::NoFocus;
        const bool readable =
            qobject_cast<QLabel*>(widget) && !static_cast<QLabel*>(widget)->text().isEmpty();
        if (!reachable && !readable)
            continue;
        if (widget->objectName().startsWith(QLatin1String("qt_")) || !widget->parentWidget() ||
            qobject_cast<QMenuBar*>(widget))
            continue;
        QAccessibleInterface* iface = accessible(widget);
        if (!iface || iface->text(QAccessible::Name).trimmed().isEmpty())
            missing << widget->objectName() + "(" + widget->metaObject()->className() + ")";
    }
    return missing;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Fonts::installSubstitutes(); }
    void cleanup() { unloadAllWindows(); }

    void everyWindowNamesItsControls();
    void aScreenReaderCanConsult();
    void aReadingCanBeRead();
    void linksCanBeFollowed();
};

void TestAccessibility::everyWindowNamesItsControls()
{
    ScriptedRandomScope random{0.0, 0.0};
    modOghamOracle::currentReading() = Reading{1, 2, 3};
    modOghamOracle::FillReadingWindow(frmDisplay::instance());
    QCOMPARE(unnamed(&frmMain::instance()), QStringList());
    QCOMPARE(unnamed(&frmDisplay::instance()), QStringList());
    QCOMPARE(unnamed(&frmAbout::instance()), QStringList());
    QCOMPARE(unnamed(&frmNagScreen2::instance()), QStringList());
}

void TestAccessibility::aScreenReaderCanConsult()
{
    ScriptedRandomScope random{0.0, 0.0, 0.5, 0.99, 0.2};
    frmMain& main = frmMain::instance();
    main.show();
    QAccessibleInterface* picture = accessible(control(&main, "picMainImage"));
    QCOMPARE(picture->role(), QAccessible::Button);
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Click to consult the oracle"));
    QVERIFY(picture->actionInterface());
    picture->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(frmDisplay::loaded() && frmDisplay::loaded()->isVisible());
}

void TestAccessibility::aReadingCanBeRead()
{
    ScriptedRandomScope random{0.0};
    modOghamOracle::currentReading() = Reading{12, 3, 11};
    modOghamOracle::FillReadingWindow(frmDisplay::instance());
    frmDisplay& display = frmDisplay::instance();
    QAccessibleInterface* picture = accessible(control(&display, "picImageOne"));
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("The Reed"));
    QAccessibleInterface* value = accessible(control(&display, "lblLuckyFlowerTwo"));
    QCOMPARE(value->text(QAccessible::Name), QStringLiteral("Wood Anemone,Buttercup"));
    QCOMPARE(value->text(QAccessible::Description), QStringLiteral("The Present, Lucky Flower"));
    QAccessibleInterface* text = accessible(control(&display, "txtCharacteristicsThree"));
    QCOMPARE(text->text(QAccessible::Name), QStringLiteral("The Future: characteristics"));
    QVERIFY(text->textInterface());
    QCOMPARE(text->textInterface()->characterCount(), 1216);
}

void TestAccessibility::linksCanBeFollowed()
{
    ScriptedRandomScope random{0.0};
    RecordingOpener opener;
    QAccessibleInterface* banner = accessible(control(&frmMain::instance(), "Label61"));
    QCOMPARE(banner->role(), QAccessible::Link);
    QVERIFY(banner->text(QAccessible::Name).endsWith(QStringLiteral("www.lumivex.example")));
    banner->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(opener.opened, QStringList{"http://www.lumivex.example"});
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
