#pragma once

// Keeps what the mouse copies from a reading off the clipboard: empties the
// clipboard and, where the desktop has one, the mouse selection that the
// middle button pastes. Each is emptied only when something may have been
// put there since it was last emptied, so a mouse moving over a reading
// asks nothing of the desktop.
namespace ClipboardGuard {

void empty();

} // namespace ClipboardGuard
