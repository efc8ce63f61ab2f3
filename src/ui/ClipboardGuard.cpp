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
            // Windows tells of every change on a later turn of the event
            // loop, this program's own emptying included: an offer known to
            // be empty holds nothing to empty again.
            if (offersNothing(mode))
                return;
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
            // An empty offer is left alone where that costs no question to
            // its owner; under Wayland this also keeps a session without a
            // keyboard or mouse (nothing can be set there) quiet.
            if (offersNothing(mode))
                continue;
            // Empties it whoever owns it; if another program holds it, that
            // program simply keeps its copy of the contents.
            emptying_ = true;
            clipboard->clear(mode);
            emptying_ = false;
        }
    }

private:
    static bool offersNothing(QClipboard::Mode mode)
    {
        if (!Platform::clipboardOffersAreKnownLocally())
            return false;
        const QMimeData* offered = QApplication::clipboard()->mimeData(mode);
        return offered && offered->formats().isEmpty();
    }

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
