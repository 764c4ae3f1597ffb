// The test dialog: template IDD_TABS of the library TABTEST, which registers
// the tab controls for its own instance when it loads, as the core library
// does. Its procedure answers the switcher from the TabDialogSetup given to
// openTabDialog, shows the page of each tab it is told of, passes the
// keyboard menu command to _FTABSWITCHERACCEL, and records what it saw.
#pragma once

#include "tabsheet/tests/tab_dialog_ids.h"
#include "tabsheet/tests/tabsheet_test_support.h"

#include "platform/user/dialogs/dialog_api.h"

#include <functional>
#include <vector>

namespace tabtest {

// The controls of each page of the template.
const std::vector<std::vector<int>>& pageControls();

struct TabDialogSetup {
    TSWINFO info{1, 0, static_cast<int16_t>(0xD8), kBorderId};
    std::vector<TestTab> tabs = {{"&General"}, {"&Citations"}, {"&Sources"}, {"Save/&Download"}};
    // What the Nested... button opens, between PUSHTABDLG and POPTABDLG.
    TabDialogSetup* nested = nullptr;
    // The page the Jump button brings forward with _TABSWITCH(1000, page, 1).
    int jumpTo = 0;

    std::vector<TabHost::Change> changes;
    std::vector<int> accelAnswers;
    int shownPage = -1;
    std::vector<std::string> order;  // "info", "tab n", "init", "changed a b"
};

// The machine's extra module: TABTEST.DLL, importing TABSHEET.DLL.
const platform::Image& tabTestImage();
platform::Manifest tabTestManifest();

// Runs the dialog modally; answers what EndDialog was given.
int openTabDialog(HINSTANCE module, TabDialogSetup& setup, HWND owner = 0);

}  // namespace tabtest
