#pragma once

// The exit screen appears whenever a main window is unloaded; the switches
// between the two main windows hide it again as their last step.
void ShowExitScreen();
void HideExitScreen();
