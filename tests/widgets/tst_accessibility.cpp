#include "oracle/OghamOracle.h"
#include "support/Golden.h"
#include "support/MessageRecorder.h"
#include "support/RecordingOpener.h"
#include "support/ScriptedRandom.h"
#include "support/Windows.h"
#include "ui/Controls.h"
#include "ui/ExitScreen.h"
#include "ui/ScreenReaders.h"
#include "ui/Warmup.h"
#include "ui/frmAbout.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <QtTest>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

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

// Every accessibility event the program sends, by the object it is about.
QList<QPointer<QObject>> eventSources;
QList<QAccessible::Event> eventTypes;

// Stands in for the platform's bridge to screen readers: it receives what
// the program lets through and, as the bridge does, asks each event's
// control for its name and state.
void recordEvent(QAccessibleEvent* event)
{
    eventSources.append(event->object());
    eventTypes.append(event->type());
    if (QAccessibleInterface* iface = event->accessibleInterface(); iface && iface->isValid()) {
        iface->text(QAccessible::Name);
        iface->state();
    }
}

int eventsFrom(const QObject* window)
{
    int count = 0;
    for (const QPointer<QObject>& source : eventSources)
        for (const QObject* object = source; object; object = object->parent())
            if (object == window) {
                ++count;
                break;
            }
    return count;
}

QList<QAccessibleInterface*> related(QObject* object, QAccessible::Relation relation)
{
    QList<QAccessibleInterface*> found;
    for (const auto& pair : accessible(object)->relations(relation))
        found.append(pair.first);
    return found;
}

const char* const kHeadings[] = {"Keywords",     "Ruling Planet",  "Ruling Animal",
                                 "Ogham Term",   "Lucky Color",    "Lucky Month",
                                 "Lucky Letter", "Lucky Gemstone", "Lucky Flower"};
const char* const kValues[] = {"lblKeywords",    "lblRulingPlanet",  "lblRulingAnimal",
                               "lblOghamTerm",   "lblLuckyColor",    "lblLuckyMonth",
                               "lblLuckyLetter", "lblLuckyGemstone", "lblLuckyFlower"};

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Fonts::installSubstitutes();
        // As the program starts; what it lets through reaches the stand-in
        // where it would reach the platform's bridge.
        ScreenReaders::install();
        ScreenReaders::setBridge(recordEvent);
        // As a screen reader does: without it, controls send no events.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    void init()
    {
        eventSources.clear();
        eventTypes.clear();
    }
    void cleanup() { unloadAllWindows(); }

    void everyWindowNamesItsControls();
    void aScreenReaderCanConsult();
    void modalWindowsOpenAfterTheAnswer();
    void aReadingCanBeRead();
    void panelsAreGroupsInsideTheirWindow();
    void valuesAreLabelledByTheirHeadings();
    void aReadingAnnouncesItself();
    void exitScreenFieldsKeepTheirNames();
    void windowsSayNothingBeforeTheyAreShown();
    void linksCanBeFollowed();
    void eventsRaisedWhileTheBridgeWorksPassTheSameGate();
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
    // The screen reader has its answer before the consultation runs.
    QVERIFY(!frmDisplay::loaded());
    QTRY_VERIFY(frmDisplay::loaded() && frmDisplay::loaded()->isVisible());
    QVERIFY(!frmMain::loaded());
}

void TestAccessibility::modalWindowsOpenAfterTheAnswer()
{
    ScriptedRandomScope random{0.0, 0.0};
    MessageRecorder messages;
    frmMain& main = frmMain::instance();
    main.show();
    control<QPlainTextEdit>(&main, "txtQuestion")->clear();
    accessible(control(&main, "picMainImage"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // The empty question's notice is a modal box: it comes once the press has been answered.
    QVERIFY(messages.shown.isEmpty());
    QTRY_COMPARE(messages.shown.size(), 1);
    QCOMPARE(messages.shown.first().text, QStringLiteral("Plese Enter Your Question"));

    // Help, About Software: the entry answers, then the About window opens
    // modally as the menu would open it, and the call returns once it is closed.
    // A screen reader finds the entry among the Help menu's children.
    QAction* aboutEntry = menuEntry(&main, "mnuAbout");
    QAccessibleInterface* help = accessible(aboutEntry->associatedObjects().constFirst());
    QAccessibleInterface* entry = nullptr;
    for (int i = 0; i < help->childCount(); ++i)
        if (help->child(i)->object() == aboutEntry)
            entry = help->child(i);
    QVERIFY(entry);
    QCOMPARE(entry->role(), QAccessible::MenuItem);
    QCOMPARE(entry->text(QAccessible::Name), QStringLiteral("About Software"));
    bool closedInsideTheLoop = false;
    QTimer::singleShot(50, [&closedInsideTheLoop] {
        frmAbout* about = frmAbout::loaded();
        closedInsideTheLoop = about && about->isVisible() && about->windowModality() == Qt::ApplicationModal;
        if (about)
            about->unload();
    });
    entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!frmAbout::loaded());
    QTRY_VERIFY(closedInsideTheLoop);
    QTRY_VERIFY(!frmAbout::loaded());
    QCOMPARE(Form::loadedForms(), QList<Form*>{&main});

    // A button whose press shows a message box: the exit screen's Refer A
    // Friend Now with the form as it comes.
    ShowExitScreen();
    accessible(control(&frmNagScreen2::instance(), "cmdSubmit"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(messages.shown.size(), 1);
    QTRY_COMPARE(messages.shown.size(), 2);
    QCOMPARE(messages.shown.last().text, QStringLiteral("Please Enter Proper Email Address"));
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
    QCOMPARE(text->textInterface()->characterCount(), Golden::characteristics()[11 - 1].total);
}

void TestAccessibility::panelsAreGroupsInsideTheirWindow()
{
    ScriptedRandomScope random{0.0, 0.0};
    modOghamOracle::currentReading() = Reading{1, 2, 3};
    modOghamOracle::FillReadingWindow(frmDisplay::instance());
    // A screen reader takes a window role for a window of its own, and stops there.
    for (Form* window :
         QList<Form*>{&frmMain::instance(), &frmDisplay::instance(), &frmNagScreen2::instance()}) {
        QCOMPARE(accessible(window)->role(), QAccessible::Window);
        const QList<Panel*> panels = window->findChildren<Panel*>();
        QVERIFY(!panels.isEmpty());
        for (Panel* panel : panels) {
            QCOMPARE(accessible(panel)->role(), QAccessible::Grouping);
            QCOMPARE(accessible(panel)->text(QAccessible::Name), panel->caption());
            if (panel->caption().isEmpty())
                continue;
            // The caption is a label of the panel's, read where it stands,
            // which takes no click.
            auto* caption = panel->findChild<QLabel*>(QStringLiteral("caption"), Qt::FindDirectChildrenOnly);
            QVERIFY(caption);
            QCOMPARE(accessible(caption)->role(), QAccessible::StaticText);
            QCOMPARE(accessible(caption)->text(QAccessible::Name), panel->caption());
            QCOMPARE(accessible(caption)->parent()->object(), panel);
            QVERIFY(caption->testAttribute(Qt::WA_TransparentForMouseEvents));
        }
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (widget->isWindow())
                continue;
            const QAccessible::Role role = accessible(widget)->role();
            QVERIFY2(role != QAccessible::Window && role != QAccessible::Border,
                     qPrintable(widget->objectName()));
        }
    }
}

void TestAccessibility::valuesAreLabelledByTheirHeadings()
{
    ScriptedRandomScope random{0.0};
    modOghamOracle::currentReading() = Reading{12, 3, 11};
    modOghamOracle::FillReadingWindow(frmDisplay::instance());
    frmDisplay& display = frmDisplay::instance();
    const char* const suffixes[] = {"One", "Two", "Three"};
    for (const char* suffix : suffixes) {
        for (std::size_t row = 0; row < std::size(kHeadings); ++row) {
            QLabel* value = control<QLabel>(&display, (QByteArray(kValues[row]) + suffix).constData());
            const QList<QAccessibleInterface*> labels = related(value, QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            QCOMPARE(labels.first()->text(QAccessible::Name), QLatin1String(kHeadings[row]));
            // The heading sits in the same panel, and says whose label it is.
            QCOMPARE(labels.first()->object()->parent(), value->parent());
            QCOMPARE(related(labels.first()->object(), QAccessible::Labelled).value(0)->object(), value);
            // The value is still read as it is shown.
            QCOMPARE(accessible(value)->text(QAccessible::Name), value->text());
        }
    }
    // The headings take no focus and show no access key through their new link.
    for (QLabel* label : display.findChildren<QLabel*>())
        if (label->buddy())
            QCOMPARE(label->buddy()->focusPolicy(), Qt::NoFocus);
}

void TestAccessibility::aReadingAnnouncesItself()
{
    ScriptedRandomScope random{0.0, 0.0, 0.5, 0.99, 0.2};
    frmMain& main = frmMain::instance();
    main.show();
    QTest::mouseClick(control(&main, "picMainImage"), Qt::LeftButton);
    frmDisplay* display = frmDisplay::loaded();
    QVERIFY(display && display->isVisible());
    QCOMPARE(display->windowTitle(), QStringLiteral("Druvelle v1.10"));
    QCOMPARE(accessible(display)->text(QAccessible::Description),
             QStringLiteral("A reading is shown. The Past: The Birch Tree. The Present: The Oak Tree. "
                            "The Future: The Elder Tree."));
}

void TestAccessibility::exitScreenFieldsKeepTheirNames()
{
    ScriptedRandomScope random{0.0};
    ShowExitScreen();
    frmNagScreen2& screen = frmNagScreen2::instance();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    const QList<std::pair<const char*, QString>> fields{{"txtName", "Your Name"},
                                                        {"txtEmail", "Your Email Address"},
                                                        {"txtFriendEmail", "Friend's Email Address"},
                                                        {"txtFriendName", "Friend's Name"}};
    for (const auto& [name, placeholder] : fields) {
        auto* box = control<QLineEdit>(&screen, name);
        init();
        box->setFocus(Qt::TabFocusReason);
        // Emptied on focus, as designed, and still named.
        QCOMPARE(box->text(), QString());
        QCOMPARE(accessible(box)->text(QAccessible::Name), placeholder);
        // Screen readers hear of the focus, not of the emptying: heard
        // first, a text change makes them take the box as focused unnamed.
        QList<QAccessible::Event> heard;
        for (qsizetype i = 0; i < eventSources.size(); ++i)
            if (eventSources[i] == box)
                heard.append(eventTypes[i]);
        QVERIFY(heard.contains(QAccessible::Focus));
        for (QAccessible::Event type : {QAccessible::TextRemoved, QAccessible::TextUpdated,
                                        QAccessible::TextCaretMoved, QAccessible::ValueChanged})
            QVERIFY2(!heard.mid(0, heard.indexOf(QAccessible::Focus)).contains(type), name);
        QVERIFY2(!heard.contains(QAccessible::TextRemoved) && !heard.contains(QAccessible::TextUpdated),
                 name);
        // Typed text is heard as ever.
        init();
        QTest::keyClicks(box, QStringLiteral("ab"));
        QVERIFY(eventSources.contains(box));
        box->clear();
    }
    QAccessibleInterface* picture = accessible(control(&screen, "Picture1"));
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Druvelle"));
    QCOMPARE(picture->text(QAccessible::Description),
             QStringLiteral("The program's icon. Activating it does nothing."));
}

void TestAccessibility::windowsSayNothingBeforeTheyAreShown()
{
    ScriptedRandomScope random{0.0, 0.0, 0.5, 0.99, 0.2};
    QVERIFY(QAccessible::isActive());
    frmMain& main = frmMain::instance();
    main.show();
    // Built ahead and laid out at idle, after the first paint.
    Warmup::afterFirstPaint(main);
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QVERIFY(eventsFrom(&main) > 0);
    QTRY_VERIFY(frmDisplay::prepared() && frmNagScreen2::prepared());
    QTRY_VERIFY(!main.findChild<QObject*>(QStringLiteral("warmUp"), Qt::FindDirectChildrenOnly));
    QPointer<frmDisplay> display = frmDisplay::prepared();
    QPointer<frmNagScreen2> exitScreen = frmNagScreen2::prepared();
    QCOMPARE(eventsFrom(display), 0);
    QCOMPARE(eventsFrom(exitScreen), 0);
    // Nor can a screen reader come upon them among the program's windows:
    // what it read of a hidden window there, it would keep once it shows.
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    QVERIFY(application);
    QList<QObject*> listed;
    for (int i = 0; i < application->childCount(); ++i)
        listed.append(application->child(i)->object());
    QCOMPARE(listed, QList<QObject*>{&main});

    // The consultation fills the reading window and loads the exit screen
    // hidden: nothing is heard of either until the reading window shows.
    init();
    QTest::mouseClick(control(&main, "picMainImage"), Qt::LeftButton);
    QCOMPARE(frmDisplay::loaded(), display.data());
    QVERIFY(eventsFrom(display) > 0);
    QCOMPARE(eventsFrom(exitScreen), 0);
    const qsizetype firstHeard = eventSources.indexOf(display.data());
    QVERIFY(firstHeard >= 0);
    // What was heard first of the window is its showing; no value was heard before it.
    for (qsizetype i = 0; i < firstHeard; ++i)
        QVERIFY(eventSources[i].isNull() || !display->isAncestorOf(qobject_cast<QWidget*>(eventSources[i])) ||
                eventTypes[i] == QAccessible::ObjectShow);
    QCOMPARE(accessible(display->panel(frmDisplay::Past).keywords)->text(QAccessible::Name),
             display->panel(frmDisplay::Past).keywords->text());

    // Shown at last, the exit screen speaks.
    init();
    display->unload();
    QVERIFY(exitScreen->isVisible());
    QVERIFY(eventsFrom(exitScreen) > 0);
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

void TestAccessibility::eventsRaisedWhileTheBridgeWorksPassTheSameGate()
{
    ScriptedRandomScope random{0.0, 0.0};
    frmMain& main = frmMain::instance();
    main.show();
    frmDisplay::prepare();
    QLabel* shown = control<QLabel>(&main, "Label4");
    QLabel* unshown = control<QLabel>(frmDisplay::prepared(), "lblKeywordsOne");
    // A bridge that, while it handles one event, makes the program raise
    // two more: one about a window on the screen, one about a window built
    // ahead and never shown.
    bool nested = false;
    ScreenReaders::setBridge([&](QAccessibleEvent* event) {
        recordEvent(event);
        if (std::exchange(nested, true))
            return;
        QAccessibleEvent aboutUnshown(unshown, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&aboutUnshown);
        QAccessibleEvent aboutShown(shown, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&aboutShown);
    });
    const auto restore = qScopeGuard([] { ScreenReaders::setBridge(recordEvent); });
    init();
    QAccessibleEvent first(&main, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&first);
    QVERIFY(nested);
    QCOMPARE(eventSources.count(shown), 1);
    QCOMPARE(eventSources.count(unshown), 0);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
