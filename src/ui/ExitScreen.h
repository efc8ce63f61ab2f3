#pragma once

// The exit screen appears whenever a main window is unloaded; the switches
// between the two main windows hide it again as their last step, and while
// one runs it is loaded but not put on the screen (see WindowOrder::Switch).
void ShowExitScreen();
void HideExitScreen();
