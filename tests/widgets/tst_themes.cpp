/*
 * Checks that every text in the program's windows stays readable when the system palette turns
 * dark or high contrast, and that the designed layout survives a right-to-left desktop.
 * initTestCase takes the light palette and the text and background colours drawn under it as the
 * design. Each row then sets an application palette, collects the same pairs from each window
 * visited, and measures them against that design. cleanup restores the light palette and
 * left-to-right direction, so no row leaks into the next.
 */
#include "support/Session.h"
#include "support/Windows.h"
#include "ui/Controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <cmath>

namespace {

// WCAG relative luminance and contrast ratio (1 to 21).
double luminance(const QColor& colour)
{
    // Turns an sRGB channel in 0..1 into linear light: a straight line below 0.04045, a 2.4 power
    // curve above it. For example, 0.5 becomes ((0.5 + 0.055) / 1.055)^2.4, about 0.214.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1 and black gives 0.
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour always goes on top, so the order of the arguments does not matter. White
    // on black gives (1 + 0.05) / (0 + 0.05) = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What is drawn behind a control that does not fill its own background.
QColor backdropOf(const QWidget* widget)
{
    // The search starts at the parent and stops at the first ancestor that fills its background or
    // is a window. A widget with no parent gets an invalid colour.
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (w->autoFillBackground() || w->isWindow())
            return w->palette().color(w->backgroundRole());
    return {};
}

// The colour a text is drawn in, and the colour under it.
struct TextPair {
    QColor text;
    QColor behind;
};

// Every text of a window with the colour it is drawn in and the colour
// behind it, keyed by window and control.
QMap<QString, TextPair> textsOf(const QWidget* window)
{
    QMap<QString, TextPair> texts;
    const QString prefix = window->objectName() + u'/';
    // findChildren searches the whole tree, so nested controls are included. Controls that share
    // an object name in one window share one key, and the last one found wins.
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        const QPalette& p = w->palette();
        const QString key = prefix + w->objectName();
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            // Labels with empty text are skipped. A label that fills itself is read against its
            // own background, any other against what shows through from its ancestors.
            if (!label->text().isEmpty())
                texts[key] = {p.color(label->foregroundRole()),
                              label->autoFillBackground() ? p.color(label->backgroundRole()) : backdropOf(w)};
        } else if (qobject_cast<const QPushButton*>(w)) {
            // Buttons are always measured as ButtonText on Button, whether or not they fill their
            // own background.
            texts[key] = {p.color(QPalette::ButtonText), p.color(QPalette::Button)};
        } else if (qobject_cast<const QCheckBox*>(w)) {
            texts[key] = {p.color(w->foregroundRole()), backdropOf(w)};
        } else if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)) {
            texts[key] = {p.color(QPalette::Text), p.color(QPalette::Base)};
        } else if (auto* panel = qobject_cast<const Panel*>(w); panel && !panel->caption().isEmpty()) {
            // A panel's caption counts only when it is non-empty, and it is measured against the
            // panel's Window colour.
            texts[key] = {panel->captionColour(), p.color(QPalette::Window)};
        }
    }
    return texts;
}

QMap<QString, TextPair> allTexts()
{
    QMap<QString, TextPair> texts;
    // Merging keeps the last pair for a repeated key.
    visitEveryWindow([&](QWidget* window) { texts.insert(textsOf(window)); });
    // The windows are unloaded afterwards, so the next collection builds them afresh under
    // whatever palette is current then.
    unloadAllWindows();
    return texts;
}

// The colour given to the constructor seeds every role; the roles that carry text or sit behind it
// are then set explicitly.
QPalette darkPalette()
{
    // Adwaita dark as Qt's GTK 3 theme reports it.
    QPalette p(QColor(0x32, 0x32, 0x32));
    p.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
    p.setColor(QPalette::Button, QColor(0x32, 0x32, 0x32));
    p.setColor(QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
    p.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    p.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    p.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    p.setColor(QPalette::HighlightedText, QColor(0xf0, 0xf0, 0xf0));
    return p;
}

QPalette highContrastPalette()
{
    // The constructor takes the text colour first and the window colour second.
    QPalette p(Qt::white, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(role, Qt::white);
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        p.setColor(role, Qt::black);
    p.setColor(QPalette::Highlight, Qt::yellow);
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

} // namespace

class TestThemes : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Fonts::installSubstitutes();
        // Saved before any row changes the palette, because cleanup restores it after every row.
        light_ = QApplication::palette();
        designed_ = allTexts();
        // Guards against an empty walk: with no texts collected, every later comparison would pass
        // trivially.
        QVERIFY(designed_.size() > 50);
    }
    void cleanup()
    {
        unloadAllWindows();
        QApplication::setPalette(light_);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    void everyTextStaysReadable_data();
    void everyTextStaysReadable();
    void systemColouredControlsFollowTheTheme_data();
    void systemColouredControlsFollowTheTheme();
    void rightToLeftKeepsTheDesign();

private:
    QPalette light_;
    QMap<QString, TextPair> designed_;
};

void TestThemes::everyTextStaysReadable_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << light_;
    QTest::newRow("dark") << darkPalette();
    QTest::newRow("high contrast") << highContrastPalette();
}

// Each text is as readable as it is in the design under the light system
// colours, or readable by the usual 4.5 : 1 rule if the design does better.
void TestThemes::everyTextStaysReadable()
{
    QFETCH(QPalette, palette);
    QApplication::setPalette(palette);
    const QMap<QString, TextPair> texts = allTexts();
    // The same controls must carry text under every palette, so a text that vanishes or appears
    // fails here.
    QCOMPARE(texts.keys(), designed_.keys());
    QStringList unreadable;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const TextPair& design = designed_[it.key()];
        // The design's own ratio is the floor, capped at 4.5. A design at 3.0 must reach 3.0, and
        // one at 12 need only reach 4.5. The 0.01 allowance absorbs rounding.
        const double needed = std::min(4.5, contrast(design.text, design.behind));
        const double ratio = contrast(it->text, it->behind);
        if (ratio < needed - 0.01)
            unreadable << QStringLiteral("%1: %2 on %3, %4 < %5")
                              .arg(it.key(), it->text.name(), it->behind.name())
                              .arg(ratio, 0, 'f', 2)
                              .arg(needed, 0, 'f', 2);
    }
    // Every failing text is listed in one message, not just the first.
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(u'\n')));
}

void TestThemes::systemColouredControlsFollowTheTheme_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPalette::ColorRole>("textRole");
    QTest::addColumn<QPalette::ColorRole>("backgroundRole");
    const auto row = [](const char* control, QPalette::ColorRole text, QPalette::ColorRole background) {
        QTest::newRow(control) << QString::fromLatin1(control) << text << background;
    };
    row("frmMain/txtQuestion", QPalette::Text, QPalette::Base);
    row("frmDisplay/txtCharacteristicsThree", QPalette::Text, QPalette::Base);
    row("frmNagScreen2/txtName", QPalette::Text, QPalette::Base);
    row("frmNagScreen2/txtFriendEmail", QPalette::Text, QPalette::Base);
    row("frmNagScreen2/cmdClose", QPalette::ButtonText, QPalette::Button);
    row("frmNagScreen2/cmdSubmit", QPalette::ButtonText, QPalette::Button);
}

// Where the design takes the system's colours it takes both of them, so a
// dark theme gives a dark box with light text, never half of each.
void TestThemes::systemColouredControlsFollowTheTheme()
{
    QFETCH(QString, control);
    QFETCH(QPalette::ColorRole, textRole);
    QFETCH(QPalette::ColorRole, backgroundRole);
    const QPalette dark = darkPalette();
    QApplication::setPalette(dark);
    const QMap<QString, TextPair> texts = allTexts();
    QVERIFY(texts.contains(control));
    // Exact equality for both colours shows that both come from the palette and neither is fixed
    // by the design.
    QCOMPARE(texts[control].text, dark.color(textRole));
    QCOMPARE(texts[control].behind, dark.color(backgroundRole));
}

// A desktop in Arabic or Hebrew may turn the whole program right to left;
// the designed windows keep their meaning and text can still be typed.
void TestThemes::rightToLeftKeepsTheDesign()
{
    // The default locale is restored at the end; the layout direction is restored by cleanup.
    const QLocale before;
    QApplication::setLayoutDirection(Qt::RightToLeft);
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    // The x of a widget's top-left corner in its window's coordinates.
    const auto left = [](QWidget* w) { return w->mapTo(w->window(), QPoint(0, 0)).x(); };
    visitEveryWindow([&](QWidget* window) {
        if (auto* bar = window->findChild<QMenuBar*>()) {
            const QList<QAction*> entries = bar->actions();
            QVERIFY(entries.size() > 2);
            // Each menu entry must sit to the right of the one before it, so mirroring the bar
            // fails here.
            for (qsizetype i = 1; i < entries.size(); ++i)
                QVERIFY2(bar->actionGeometry(entries[i - 1]).x() < bar->actionGeometry(entries[i]).x(),
                         qPrintable(entries[i]->text()));
        }
        if (auto* main = qobject_cast<frmMain*>(window)) {
            auto* question = control<QPlainTextEdit>(main, "txtQuestion");
            const QString arabic = QStringLiteral("هل سأجد الطريق؟");
            // Selecting everything makes the typed letters replace any text already there.
            question->selectAll();
            // Keys as an Arabic keyboard layout gives them: text with no Latin key code.
            for (const QChar letter : arabic)
                QTest::sendKeyEvent(QTest::Click, question, Qt::Key_unknown, QString(letter), Qt::NoModifier);
            QCOMPARE(question->toPlainText(), arabic);
            QCOMPARE(question->layoutDirection(), Qt::LeftToRight);
        }
        if (window->objectName() == u"frmDisplay") {
            // The Past, The Future, The Present from left to right, each
            // picture above and left of its values.
            QWidget* past = control(window, "Frame1");
            QWidget* future = control(window, "Frame4");
            QWidget* present = control(window, "Frame3");
            QVERIFY(left(past) < left(future) && left(future) < left(present));
            // These offsets must match the designed twip positions converted to pixels, measured
            // from the frame's left edge, so a mirrored layout fails here.
            QCOMPARE(left(control(window, "picImageOne")), left(past) + Twips::px(1080));
            QCOMPARE(left(control(window, "lblKeywordsOne")), left(past) + Twips::px(1800));
            QCOMPARE(left(control(window, "Label4")), left(past) + Twips::px(120));
        }
        if (auto* check = window->findChild<QCheckBox*>()) {
            QStyleOptionButton option;
            option.initFrom(check);
            const QRect box = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
            // Only the first tick box found in each window is checked; its indicator must lie in
            // the left half of the control.
            QVERIFY2(box.left() < check->width() / 2, "the tick box stays before its text");
        }
    });
    QLocale::setDefault(before);
}

QTEST_MAIN(TestThemes)
#include "tst_themes.moc"
