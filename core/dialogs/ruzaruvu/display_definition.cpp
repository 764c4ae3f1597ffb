#include "core/dialogs/ruzaruvu/display_definition.h"

namespace core {

// Not written yet: the display definition dialog. Until it is, Define...
// changes nothing, as if cancelled.
int defineRuzaruvuSelection(LibraryState&, HWND, char*) { return 2; }

}  // namespace core
