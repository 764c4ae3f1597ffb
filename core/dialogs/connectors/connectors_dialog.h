// "Add Connector" (dialog 120): the user picks a search connector, which is
// pasted into the research dialog's request.
#pragma once

#include "platform/kernel/types.h"

namespace core {

inline constexpr WORD kConnectorsDialog = 120;
inline constexpr int kConnectorList = 1600;
inline constexpr int kConnectorDefinition = 1601;
inline constexpr int kConnectorCount = 7;

// IDOK with the connector text in `connector` (at most size-1 characters,
// its trailing blank kept), else IDCANCEL.
int chooseConnector(HINSTANCE module, HWND owner, char* connector, int size);

}  // namespace core
