#pragma once

class QApplication;

namespace modHelp {

// Asks about an update when the last reminder is 15 or more days away.
void CheckUpdateReminder();

} // namespace modHelp

// The program's life from start to the event loop; returns the loop's status.
int StartProgram(QApplication& application);
