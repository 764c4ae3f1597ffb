// "Add Connector" (dialog 120): the user picks a search connector, which is
// pasted into the research dialog's request.
#pragma once

#include "core/session/library_state.h"

namespace core {

// IDOK with the connector text in `connector`, else IDCANCEL.
int chooseConnector(LibraryState& state, HWND owner, char* connector, int size);

}  // namespace core
