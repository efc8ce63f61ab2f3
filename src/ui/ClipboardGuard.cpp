#include "ui/ClipboardGuard.h"

#include "app/Platform.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <array>

namespace ClipboardGuard {
namespace {

class Guard {
public:
    Guard()
    {
        // Someone, this program included, has put something there. Not our
        // own emptying, which the toolkit reports as a change too.
        QObject::connect(QApplication::clipboard(), &QClipboard::changed, [this](QClipboard::Mode mode) {
            if (emptying_ || mode > QClipboard::Selection)
                return;
#ifdef Q_OS_WIN
            // Windows tells of every change on a later turn of the event
            // loop, this program's own emptying included, which would ask
            // for another emptying at each touch of a box. The system keeps
            // the list of formats on offer: an empty one holds nothing.
            const QMimeData* offered = QApplication::clipboard()->mimeData(mode);
            if (offered && offered->formats().isEmpty())
                return;
#endif
            mayHold_[mode] = true;
        });
    }

    void empty()
    {
        QClipboard* clipboard = QApplication::clipboard();
        for (const QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection}) {
            if (!mayHold_[mode])
                continue;
            if (mode == QClipboard::Selection && !clipboard->supportsSelection())
                continue;
            mayHold_[mode] = false;
            // Under Wayland the formats on offer are known without asking
            // their owner: an empty one is left alone, which also keeps a
            // session without a keyboard or mouse (nothing can be set
            // there) quiet.
            if (Platform::isWayland() && clipboard->mimeData(mode)->formats().isEmpty())
                continue;
            // Empties it whoever owns it; if another program holds it, that
            // program simply keeps its copy of the contents.
            emptying_ = true;
            clipboard->clear(mode);
            emptying_ = false;
        }
    }

private:
    // What the desktop held before the program started is not known.
    std::array<bool, 2> mayHold_{true, true};
    bool emptying_ = false;
};

} // namespace

void empty()
{
    static Guard guard;
    guard.empty();
}

} // namespace ClipboardGuard
