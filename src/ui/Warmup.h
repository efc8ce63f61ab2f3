#pragma once

class Form;

namespace Warmup {

// Once the main window has been painted, prepares at idle, a small step at
// a time, what the next consultation needs: the exit screen and the reading
// window built hidden (neither loaded), and the reading's fonts and glyphs.
// The steps stop when the window goes away.
void afterFirstPaint(Form& mainWindow);

} // namespace Warmup
