#pragma once

#include <QPointer>

class Form;

// The order in which one of the program's windows gives way to another.
// While a window is being replaced (an unload, a switch between the two
// main windows), the windows asked to show in turn wait, hidden, until the
// last replacement ends; then they show in the order they were asked for.
// The desktop never holds the old window and the new at once, so it neither
// numbers their shared title nor flashes the newcomer behind the other.
namespace WindowOrder {

// Held while one window gives way to another.
class Replacement {
public:
    Replacement();
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;
};

// Held by a switch between the two main windows for its whole length. The
// window unloaded by the switch still loads the exit screen, but the exit
// screen is not put on the screen: the switch would hide it again in the
// same moment, and under a window manager that is a flash that can take
// the focus.
class Switch {
public:
    Switch();
    ~Switch();
    Switch(const Switch&) = delete;
    Switch& operator=(const Switch&) = delete;

private:
    Replacement replacement_;
};

bool isSwitching();

// Shows the window now, or when the replacements under way have ended.
void showInTurn(Form& window);

} // namespace WindowOrder
