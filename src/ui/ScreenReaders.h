#pragma once

#include <functional>

class QAccessibleEvent;
class QObject;

// What screen readers are told of the program's windows, beyond what Qt's
// own widgets tell them. Installed once, when the application starts:
// - a few controls' roles: panels are groupings inside their window, the
//   windows are windows, clickable labels are links, a picture that is not
//   a button is a graphic;
// - a window built ahead of its use, or filled before it is shown, tells
//   screen readers nothing until it is first shown.
namespace ScreenReaders {

// Installs the above; later calls do nothing. The program installs it as it
// starts, before any window; every window makes sure of it when built.
void install();

// Where the events that screen readers may hear go: the platform's bridge
// to them, or, in a test, a stand-in that receives them as the bridge
// would. An empty one puts the platform's back.
using Bridge = std::function<void(QAccessibleEvent*)>;
void setBridge(Bridge bridge);

} // namespace ScreenReaders

// While it lives, screen readers are told nothing of what happens to one
// control: for a change the user sees but a screen reader would misread.
class ScreenReaderSilence {
public:
    explicit ScreenReaderSilence(const QObject* control);
    ~ScreenReaderSilence();
    ScreenReaderSilence(const ScreenReaderSilence&) = delete;
    ScreenReaderSilence& operator=(const ScreenReaderSilence&) = delete;

private:
    const QObject* control_;
};
