#include "core/dialogs/about/about_box.h"

namespace core {

// Not written yet: the about box and help. Until they are, the about button
// and Help show nothing and F1 is an ordinary key.
void showAboutBox(LibraryState&, HWND) {}

void installHelpHook(LibraryState&) {}

void removeHelpHook(LibraryState&) {}

void showHelpContext(LibraryState&, HWND, DWORD) {}

}  // namespace core
