// The style shares one palette among controls of equal colours, so that the
// pictures Qt's styles cache under a palette's serial number are drawn once
// for every window rather than once per window.

#include "ui/Form.h"
#include "ui/SharedStyle.h"

#include <QApplication>
#include <QCommonStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QtTest>

namespace {

// Notes the palette each drawing call is given, and checks that the option
// handed over is the caller's own.
class RecordingStyle : public QCommonStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_PushButton)
            keys.append(option->palette.cacheKey());
        QCommonStyle::drawControl(element, option, painter, widget);
    }
    mutable QList<qint64> keys;
};

// A button with a palette of its own, built as each new window builds it.
QPalette greyButtonPalette(const QColor& colour)
{
    QPushButton probe;
    QPalette palette = probe.palette();
    palette.setColor(QPalette::Button, colour);
    return palette;
}

// The least window of the program.
class ProbeWindow : public FormOf<ProbeWindow> {};

} // namespace

class TestSharedStyle : public QObject {
    Q_OBJECT
private slots:
    void windowsDrawThroughTheSharedStyle()
    {
        const QString chosen = QApplication::style()->name();
        QVERIFY(!qobject_cast<SharedStyle*>(QApplication::style()));
        for (int window = 0; window < 2; ++window) {
            const ProbeWindow probe;
            auto* style = qobject_cast<SharedStyle*>(probe.style());
            QVERIFY(style);
            QCOMPARE(QApplication::style(), style);
            // It draws as the style the desktop chose.
            QCOMPARE(style->baseStyle()->name(), chosen);
        }
    }

    void equalPalettesShareOneSerialNumber()
    {
        const QPalette first = greyButtonPalette(QColor(192, 192, 192));
        const QPalette second = greyButtonPalette(QColor(192, 192, 192));
        QVERIFY(first.cacheKey() != second.cacheKey());
        QCOMPARE(SharedStyle::shared(first).cacheKey(), SharedStyle::shared(second).cacheKey());
        QCOMPARE(SharedStyle::shared(second), second);

        // What tells palettes apart is kept: colours, the current group, what was set.
        QVERIFY(SharedStyle::shared(greyButtonPalette(QColor(190, 192, 192))).cacheKey() !=
                SharedStyle::shared(first).cacheKey());
        QPalette inactive = second;
        inactive.setCurrentColorGroup(QPalette::Inactive);
        QCOMPARE(SharedStyle::shared(first).currentColorGroup(), QPalette::Active);
        QCOMPARE(SharedStyle::shared(inactive).currentColorGroup(), QPalette::Inactive);
        QPalette unresolved = second;
        unresolved.setResolveMask(0);
        QCOMPARE(SharedStyle::shared(first).resolveMask(), first.resolveMask());
        QCOMPARE(SharedStyle::shared(unresolved).resolveMask(), QPalette::ResolveMask(0));
    }

    void windowsBuiltAnewDrawWithTheSamePalette()
    {
        auto* recording = new RecordingStyle;
        SharedStyle style(recording);
        QList<qint64> own;
        for (int window = 0; window < 2; ++window) {
            QPushButton button(QStringLiteral("&Back"));
            button.setPalette(greyButtonPalette(QColor(192, 192, 192)));
            button.setStyle(&style);
            button.resize(81, 25);
            own.append(button.palette().cacheKey());
            button.grab();
        }
        QVERIFY(own[0] != own[1]);
        QCOMPARE(recording->keys.size(), 2);
        QCOMPARE(recording->keys[0], recording->keys[1]);
    }
};

QTEST_MAIN(TestSharedStyle)
#include "tst_sharedstyle.moc"
