#include "ui/Warmup.h"

#include "ui/Form.h"
#include "ui/frmDisplay.h"
#include "ui/frmNagScreen2.h"

#include <QEvent>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <vector>

namespace Warmup {
namespace {

// A pause after the first paint, so the display has the picture before the
// program takes up its own work again.
constexpr int kPauseMs = 30;
constexpr int kStripHeight = 48;

class Steps : public QObject {
public:
    explicit Steps(Form& window) : QObject(&window), window_(&window)
    {
        setObjectName(QStringLiteral("warmUp"));
        steps_.push_back([] { frmNagScreen2::prepare(); });
        steps_.push_back([] { frmDisplay::prepare(); });
        // Lays out and draws the whole window once, off the screen, a strip
        // at a time so that no large canvas raises the memory's peak: styles,
        // layouts, fonts and the glyphs of every fixed text.
        steps_.push_back([] {
            if (frmDisplay* display = frmDisplay::prepared()) {
                QImage strip(display->width(), kStripHeight, QImage::Format_ARGB32_Premultiplied);
                for (int top = 0; top < display->height(); top += kStripHeight)
                    display->render(&strip, QPoint(), QRegion(0, top, display->width(), kStripHeight));
                display->releaseNativeWindow();
            }
        });
        for (TreeNumber tree = kFirstTree; tree <= kLastTree; ++tree)
            steps_.push_back([tree] {
                if (const frmDisplay* display = frmDisplay::prepared())
                    display->warmUpTexts(tree);
            });
    }

    void startAfterExpose() { window_->windowHandle()->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The window's first expose paints it at once: the steps follow it.
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(kPauseMs, this, [this] { next(); });
        }
        return false;
    }

private:
    void next()
    {
        if (!window_ || !window_->isVisible() || next_ >= steps_.size()) {
            deleteLater();
            return;
        }
        steps_[next_++]();
        QTimer::singleShot(0, this, [this] { next(); });
    }

    QPointer<Form> window_;
    std::vector<std::function<void()>> steps_;
    std::size_t next_ = 0;
};

} // namespace

void afterFirstPaint(Form& mainWindow)
{
    if (!mainWindow.windowHandle())
        return;
    (new Steps(mainWindow))->startAfterExpose();
}

} // namespace Warmup
