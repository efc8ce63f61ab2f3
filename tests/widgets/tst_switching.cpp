#include "support/MessageRecorder.h"
#include "support/ScriptedRandom.h"
#include "support/Windows.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"

#include <QPushButton>
#include <QtTest>

namespace {

// Counts each time a window of the given name is shown, from before it
// exists to after it is gone.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(const QString& name) : name_(name) { qApp->installEventFilter(this); }
    ~ShowCounter() override { qApp->removeEventFilter(this); }
    int shows = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && watched->objectName() == name_)
            ++shows;
        return false;
    }

private:
    QString name_;
};

// The shows and hides of the program's windows, in order: "+frmMain" is a
// show, "-frmDisplay" a hide.
class Mapping : public QObject {
public:
    Mapping() { qApp->installEventFilter(this); }
    ~Mapping() override { qApp->removeEventFilter(this); }
    QStringList steps;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool show = event->type() == QEvent::Show;
        if ((show || event->type() == QEvent::Hide) && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && watched->objectName().startsWith(u"frm"))
            steps.append((show ? u'+' : u'-') + watched->objectName());
        return false;
    }
};

int windowsNamed(const QString& name)
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += widget->objectName() == name ? 1 : 0;
    return count;
}

void postClick(QWidget* target)
{
    const QPointF centre = QRectF(target->rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QCoreApplication::postEvent(
            target, new QMouseEvent(type, centre, target->mapToGlobal(centre), Qt::LeftButton,
                                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                    Qt::NoModifier));
}

void postKey(QWidget* target, Qt::Key key)
{
    QCoreApplication::postEvent(target,
                                new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QStringLiteral("\r")));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
}

} // namespace

class TestSwitching : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Fonts::installSubstitutes(); }
    void init()
    {
        modHelp::setProcessEnd([](int) {});
    }
    void cleanup() { unloadAllWindows(); }

    void switchesNeverShowTheExitScreen();
    void aWindowComesUpOnlyAfterTheOneItReplacesHasGone();
    void secondClickDuringAConsultationIsIgnored_data();
    void secondClickDuringAConsultationIsIgnored();
};

void TestSwitching::switchesNeverShowTheExitScreen()
{
    ShowCounter exitScreen(QStringLiteral("frmNagScreen2"));
    // Opening picture, then each consultation's draw and each Back's picture;
    // the exit screen's message once, at its load.
    ScriptedRandomScope random{0.0};
    frmMain::instance().show();
    for (int cycle = 0; cycle < 5; ++cycle) {
        random->add({0.0, 0.5, 0.99});
        if (cycle == 0)
            random->add({0.3});
        QTest::mouseClick(control(frmMain::loaded(), "picMainImage"), Qt::LeftButton);
        QVERIFY(frmDisplay::loaded() && frmDisplay::loaded()->isVisible());
        // The first switch loads it, and its load handler runs then.
        QVERIFY(frmNagScreen2::loaded());
        QCOMPARE(random->seeds(), 1);
        QVERIFY(frmNagScreen2::loaded()->isHidden());

        random->add({0.5});
        QTest::mouseClick(control(frmDisplay::loaded(), "cmdBack"), Qt::LeftButton);
        QVERIFY(frmMain::loaded() && frmMain::loaded()->isVisible());
        QVERIFY(frmNagScreen2::loaded()->isHidden());
        flushDeletes();
    }
    QCOMPARE(exitScreen.shows, 0);
    QCOMPARE(random->taken(), 1 + 3 * 5 + 1 + 5);

    // Closing the main window does show it.
    frmMain::loaded()->close();
    QCOMPARE(exitScreen.shows, 1);
    QVERIFY(frmNagScreen2::loaded()->isVisible());
}

void TestSwitching::aWindowComesUpOnlyAfterTheOneItReplacesHasGone()
{
    // A desktop that sees both at once numbers their shared title, or lets
    // the newcomer come up behind the other.
    ScriptedRandomScope random{0.0, 0.0, 0.5, 0.99, 0.3, 0.5};
    frmMain::instance().show();
    Mapping mapping;
    QTest::mouseClick(control(frmMain::loaded(), "picMainImage"), Qt::LeftButton);
    QCOMPARE(mapping.steps, QStringList({"-frmMain", "+frmDisplay"}));

    // Back loads the new main window first (its picture is drawn then), yet
    // shows it only once the reading window is gone.
    mapping.steps.clear();
    QObject::connect(frmDisplay::loaded(), &Form::unloaded, frmDisplay::loaded(), [&] {
        mapping.steps.append(QStringLiteral("unloaded, new main loaded: ") +
                             (frmMain::loaded() ? u'y' : u'n'));
    });
    QTest::mouseClick(control(frmDisplay::loaded(), "cmdBack"), Qt::LeftButton);
    QCOMPARE(mapping.steps, QStringList({"-frmDisplay", "unloaded, new main loaded: y", "+frmMain"}));
    QCOMPARE(random->taken(), 6);

    // Closing the main window: the exit screen comes up after it has gone.
    mapping.steps.clear();
    frmMain::loaded()->close();
    QCOMPARE(mapping.steps, QStringList({"-frmMain", "+frmNagScreen2"}));
}

void TestSwitching::secondClickDuringAConsultationIsIgnored_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("double click") << false;
    QTest::newRow("Enter twice") << true;
}

void TestSwitching::secondClickDuringAConsultationIsIgnored()
{
    QFETCH(bool, byKey);
    MessageRecorder messages;
    // Enough values for a second draw, so that one would show in the count.
    ScriptedRandomScope random{0.0, 0.0, 0.5, 0.99, 0.3, 0.1, 0.2, 0.4, 0.6, 0.7, 0.8};
    frmMain& main = frmMain::instance();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QWidget* picture = control(&main, "picMainImage");
    // Both arrive before the first is handled, as the window system delivers
    // a double click.
    for (int i = 0; i < 2; ++i) {
        if (byKey)
            postKey(picture, Qt::Key_Return);
        else
            postClick(picture);
    }
    QCoreApplication::processEvents();
    flushDeletes();

    QVERIFY(messages.shown.isEmpty());
    QCOMPARE(random->taken(), 5); // one opening picture, one draw, one exit screen message
    QCOMPARE(windowsNamed(QStringLiteral("frmDisplay")), 1);
    QVERIFY(frmDisplay::loaded()->isVisible());
    QCOMPARE(windowsNamed(QStringLiteral("frmMain")), 0);
    QVERIFY(!frmMain::loaded());
}

QTEST_MAIN(TestSwitching)
#include "tst_switching.moc"
