// "Add Connector": the user picks a search connector, which is
// pasted into the research dialog's request.
#pragma once

#include "core/resources/dialog_ids.h"

#include "platform/kernel/types.h"

namespace core {

inline constexpr WORD kConnectorsDialog = IDD_CONNECTORS;
inline constexpr int kConnectorList = IDC_CONNECTOR_LIST;
inline constexpr int kConnectorDefinition = IDC_CONNECTOR_DEFINITION;
inline constexpr int kConnectorCount = 7;

// IDOK with the connector text in `connector` (at most size-1 characters,
// its trailing blank kept), else IDCANCEL.
int chooseConnector(HINSTANCE module, HWND owner, char* connector, int size);

}  // namespace core
