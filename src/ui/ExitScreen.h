#pragma once

#include "ui/Form.h"

// The exit screen appears whenever a main window is unloaded; the switches
// between the two main windows hide it again as their last step.
void ShowExitScreen();
void HideExitScreen();

// Held by a switch between the two main windows for its whole length. The
// unloading window still asks for the exit screen (and loads it the first
// time), but it is not put on the screen: the switch would hide it again in
// the same moment, and under a window manager that is a flash that can take
// the focus. The window switched to is shown in turn: it comes up when the
// switch ends, after the window it replaces has gone.
class WindowSwitch {
public:
    WindowSwitch();
    ~WindowSwitch();
    WindowSwitch(const WindowSwitch&) = delete;
    WindowSwitch& operator=(const WindowSwitch&) = delete;

private:
    Form::Replacement replacement_;
};
