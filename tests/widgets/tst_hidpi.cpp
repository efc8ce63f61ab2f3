// Every window scaled: the texts still fit their controls (at whatever
// QT_SCALE_FACTOR the test runs), and at 200 % the pictures are the
// double-resolution ones.

#include "support/MessageRecorder.h"
#include "support/ScriptedRandom.h"
#include "support/Windows.h"
#include "ui/Controls.h"
#include "ui/ExitScreen.h"
#include "ui/frmAbout.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"
#include "ui/frmNagScreen2.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTimer>
#include <QtTest>

namespace {

QString describe(const QWidget* widget)
{
    return widget->window()->objectName() + QLatin1Char('/') + widget->metaObject()->className() +
           QLatin1Char(' ') + widget->objectName();
}

QString sizeText(const QSize& size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}

// The room a label's text needs, laid out as the label lays it out.
QSize neededForLabel(const QLabel* label)
{
    const QFontMetrics metrics(label->font());
    const QRect room = label->contentsRect();
    if (!label->wordWrap()) {
        // Each line's advance and the ink of its last glyph, which may reach
        // past it. (Ink left of the first glyph's origin, the hook of a bold
        // "J", lies outside every label at 100 % as well: the design's.)
        QSize needed;
        for (const QString& line : label->text().split(u'\n')) {
            const QRect ink = metrics.boundingRect(line);
            const int width = std::max(metrics.horizontalAdvance(line), ink.x() + ink.width());
            needed = {std::max(needed.width(), width), needed.height() + metrics.height()};
        }
        return needed;
    }
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                               int(label->alignment()) | Qt::TextWordWrap, label->text());
    // The program's own labels set their wrapped lines without the font's leading.
    const auto* own = qobject_cast<const TextLabel*>(label);
    return {wrapped.width(), own ? own->wrappedHeight() : wrapped.height()};
}

// The room a button's caption needs and the room its style gives it.
std::pair<QSize, QSize> buttonRoom(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool check = qobject_cast<QCheckBox*>(button);
    const QRect room = button->style()->subElementRect(
        check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, button);
    const QFontMetrics metrics(button->font());
    QSize needed = metrics.size(Qt::TextShowMnemonic, button->text());
    if (!button->icon().isNull())
        needed.rwidth() += button->iconSize().width() + 4;
    return {needed, room.size()};
}

// Every label, button and menu title of the window whose text
// does not fit the room it has, one line each.
QStringList unfitTexts(QWidget* window)
{
    QStringList unfit;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        const QSize needed = neededForLabel(label);
        const QSize room = label->contentsRect().size();
        if (needed.width() > room.width() || needed.height() > room.height())
            unfit << QStringLiteral("%1 \"%2\": needs %3, has %4")
                         .arg(describe(label), label->text(), sizeText(needed), sizeText(room));
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        const auto [needed, room] = buttonRoom(button);
        if (needed.width() > room.width() || needed.height() > room.height())
            unfit << QStringLiteral("%1 \"%2\": needs %3, has %4")
                         .arg(describe(button), button->text(), sizeText(needed), sizeText(room));
    }
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        for (QAction* action : bar->actions()) {
            const QRect place = bar->actionGeometry(action);
            if (place.isEmpty() || place.right() >= bar->width())
                unfit << QStringLiteral("%1 menu \"%2\" is not wholly on the menu bar")
                             .arg(describe(bar), action->text());
        }
    }
    return unfit;
}

// The picture as the user sees it: the window's pixels inside the border.
QImage shown(QWidget* picture, int inset)
{
    const QPixmap grabbed = picture->grab();
    const int from = qRound(inset * grabbed.devicePixelRatio());
    return grabbed.toImage()
        .copy(from, from, grabbed.width() - 2 * from, grabbed.height() - 2 * from)
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestHiDpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { unloadAllWindows(); }

    void textsFit_data();
    void textsFit();
    void messageBoxTextsFit();
    void picturesFollowTheScale();
    void treePicturesAreDoubleResolution();
    void iconAndPointersAreDoubleResolution();
};

void TestHiDpi::initTestCase()
{
    Fonts::installSubstitutes();
}

enum class Window { Main, Reading, About, ExitScreen };
Q_DECLARE_METATYPE(Window)

void TestHiDpi::textsFit_data()
{
    QTest::addColumn<Window>("window");
    QTest::newRow("main") << Window::Main;
    QTest::newRow("reading") << Window::Reading;
    QTest::newRow("About") << Window::About;
    QTest::newRow("exit screen") << Window::ExitScreen;
}

void TestHiDpi::textsFit()
{
    QFETCH(Window, window);
    // Opening picture; the draw; the exit screen's message.
    ScriptedRandomScope random{0.0, 0.0, 0.5, 0.99, 0.3};
    frmMain& main = frmMain::instance();
    main.show();
    QWidget* shownWindow = &main;
    switch (window) {
    case Window::Main:
        break;
    case Window::Reading:
        QTest::mouseClick(control(&main, "picMainImage"), Qt::LeftButton);
        shownWindow = frmDisplay::loaded();
        break;
    case Window::About:
        shownWindow = &frmAbout::instance();
        shownWindow->show();
        break;
    case Window::ExitScreen:
        (*random).add({0.0});
        main.unload();
        shownWindow = frmNagScreen2::loaded();
        break;
    }
    QVERIFY(shownWindow && shownWindow->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(shownWindow));
    const QStringList unfit = unfitTexts(shownWindow);
    QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(QLatin1Char('\n'))));
}

void TestHiDpi::messageBoxTextsFit()
{
    // The longest message the program shows, and the one with two lines.
    for (const QString& text : {QStringLiteral("Email Address Cannot Contain Space"),
                                QStringLiteral("There maybe an update\rDo you want to check?")}) {
        QStringList unfit;
        bool inspected = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            unfit = unfitTexts(box);
            inspected = true;
            box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click()
                                          : box->button(QMessageBox::Ok)->click();
        });
        MessageBox::show(text, MessageBox::Icon::Information,
                         text.contains(u'\r') ? MessageBox::Buttons::YesNo : MessageBox::Buttons::Ok);
        QVERIFY(inspected);
        QVERIFY2(unfit.isEmpty(), qPrintable(unfit.join(QLatin1Char('\n'))));
    }
}

void TestHiDpi::picturesFollowTheScale()
{
    // Above 100 % the double-resolution pictures, at 100 % the designed ones;
    // either way they take the same room.
    const bool twice = qApp->devicePixelRatio() > 1.0;
    ScriptedRandomScope random{0.7};
    frmMain& main = frmMain::instance();
    auto* opening = control<PictureBox>(&main, "picMainImage");
    const QPixmap picture = opening->picture();
    QCOMPARE(picture.devicePixelRatio(), twice ? 2.0 : 1.0);
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(125, 129));
    const QString file =
        twice ? QStringLiteral(":/druvelle/trees/Vine@2x.jpg") : QStringLiteral(":/druvelle/trees/Vine.jpg");
    QCOMPARE(picture.toImage().convertToFormat(QImage::Format_RGB32),
             QImage(file).convertToFormat(QImage::Format_RGB32));
    // The pointer is shown pixel for pixel: the size nearer the scale.
    const bool twicePointer = qApp->devicePixelRatio() >= 1.5;
    QCOMPARE(opening->cursor().pixmap().devicePixelRatio(), twicePointer ? 2.0 : 1.0);
    QCOMPARE(opening->cursor().hotSpot(), twicePointer ? QPoint(16, 2) : QPoint(8, 1));
}

void TestHiDpi::treePicturesAreDoubleResolution()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    // The draw (2, 7, 13) after the opening picture 10.
    ScriptedRandomScope random{0.7, 0.08, 0.5, 0.99, 0.3};
    frmMain& main = frmMain::instance();
    main.show();
    auto* opening = control<PictureBox>(&main, "picMainImage");
    QCOMPARE(opening->picture().devicePixelRatio(), 2.0);
    QCOMPARE(opening->picture().size(), QSize(250, 258));
    // Drawn pixel for pixel from the double-resolution file, not enlarged.
    QCOMPARE(shown(opening, 1),
             QImage(QStringLiteral(":/druvelle/trees/Vine@2x.jpg")).convertToFormat(QImage::Format_RGB32));

    QTest::mouseClick(opening, Qt::LeftButton);
    frmDisplay* reading = frmDisplay::loaded();
    QVERIFY(reading);
    const QList<std::pair<const char*, const char*>> panels{
        {"picImageOne", "Rowan"}, {"picImageTwo", "Oak"}, {"picImageThree", "Elder"}};
    for (const auto& [name, tree] : panels) {
        auto* picture = control<PictureBox>(reading, name);
        QCOMPARE(picture->picture().devicePixelRatio(), 2.0);
        QCOMPARE(shown(picture, 1),
                 QImage(QStringLiteral(":/druvelle/trees/%1@2x.jpg").arg(QLatin1String(tree)))
                     .convertToFormat(QImage::Format_RGB32));
    }
}

void TestHiDpi::iconAndPointersAreDoubleResolution()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    ScriptedRandomScope random{0.0, 0.0};
    frmAbout& about = frmAbout::instance();
    auto* icon = control<PictureBox>(&about, "Picture1");
    QCOMPARE(icon->picture().devicePixelRatio(), 2.0);
    QCOMPARE(icon->size(), QSize(32, 32));

    ShowExitScreen();
    QCOMPARE(control<PictureBox>(frmNagScreen2::loaded(), "Picture1")->picture().devicePixelRatio(), 2.0);

    // The finger tip stays the hot spot: in the X server's terms, the
    // picture's own pixels.
    frmMain& main = frmMain::instance();
    const QCursor pointer = control(&main, "picMainImage")->cursor();
    QCOMPARE(pointer.pixmap().devicePixelRatio(), 2.0);
    QCOMPARE(pointer.pixmap().size(), QSize(64, 64));
    QCOMPARE(pointer.hotSpot(), QPoint(16, 2));
    const QImage hand = pointer.pixmap().toImage();
    QCOMPARE(qAlpha(hand.pixel(16, 2)), 255);
    QCOMPARE(qAlpha(hand.pixel(16, 1)), 0);
}

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
