#include "core/dialogs/connectors/connectors_dialog.h"

#include "platform/resources/command_ids.h"

namespace core {

// Not written yet: the connectors dialog. Until it is, Connectors... adds
// nothing, as if cancelled.
int chooseConnector(LibraryState&, HWND, char*, int) { return IDCANCEL; }

}  // namespace core
