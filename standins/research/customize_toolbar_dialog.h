// The research client's "QUIRA-MERVA Customize Toolbar" dialog (a dialog
// of class "#32770"): the floating toolbar's buttons in a list, the ones
// shown selected. OK keeps the choice in the client's configuration file
// (quira.ini, [Toolbar] Buttons=, the names separated by commas); Cancel
// keeps nothing. The frame window opens it from its Options menu or on
// Ctrl+T. While it is open the system refuses to start a research session
// (the client is busy with its own dialog).
#pragma once

#include "standins/research/research_client_ids.h"

#include "platform/kernel/types.h"

#include <string>
#include <vector>

namespace standin::research {

constexpr const char* kCustomizeToolbarTitle = "QUIRA-MERVA Customize Toolbar";
constexpr int kCustomizeToolbarTemplate = IDD_CUSTOMIZE_TOOLBAR;
constexpr int kCustomizeToolbarList = IDC_TOOLBAR_BUTTONS;
// The frame window's menu command that opens the dialog.
constexpr int kCustomizeToolbarCommand = IDM_CUSTOMIZE_TOOLBAR;
constexpr const char* kClientIniFile = "quira.ini";

// The toolbar's buttons in their order, and those the configuration shows
// (all of them until the person chose).
const std::vector<std::string>& toolbarButtonNames();
std::vector<std::string> shownToolbarButtons();

// Runs the dialog modally over the frame window; IDOK or IDCANCEL, -1 when
// it could not be made.
int runCustomizeToolbarDialog(HWND frame);

}  // namespace standin::research
