// The research client's "QUIRA-MERVA Customize Toolbar" dialog: opened
// from the Options menu or with Ctrl+T, it keeps the buttons chosen in the
// client's configuration file on OK and nothing on Cancel.
#include "standins/research/customize_toolbar_dialog.h"
#include "standins/research/frame_window.h"
#include "standins/research/research_program.h"

#include "platform/kernel/installation.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/profile_api.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/dialogs/dialog_steps.h"
#include "platform/user/dialogs/menu_steps.h"
#include "platform/user/leftovers.h"
#include "platform/user/scripted_user.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

using namespace standin::research;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

TEST(CustomizeToolbar, OpenedByMenuOrKeysItKeepsTheChosenButtonsOnOkOnly)
{
    platform::Machine m;
    platform::install(m, platform::kernelManifest().append(researchClientManifest()));
    m.run("system", [&] {
        ASSERT_GE(WinExec(kProgramPath, SW_SHOWNORMAL), 32u);
        HWND frame = FindWindow(kFrameClass, kFrameTitle);
        ASSERT_NE(frame, 0);
        std::vector<std::string> listedFirst, selectedFirst, selectedAgain;
        HTASK user = platform::user::startUser(m, [&](ScriptedUser& u) {
                         DialogSteps steps(u);
                         const auto dialog = WindowQuery::parse("[CLASS:#32770; TITLE:QUIRA-MERVA Customize Toolbar]");
                         platform::user::chooseMenuItem(u, frame, {"&Options", "Customize &Toolbar..."});
                         HWND d = u.waitWindow(dialog);
                         listedFirst = steps.entries(d, kCustomizeToolbarList);
                         selectedFirst = steps.selectedEntries(d, kCustomizeToolbarList);
                         // A click on a selected entry takes it off.
                         HWND list = GetDlgItem(d, kCustomizeToolbarList);
                         int row = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
                         u.click(list, 4, 5 * row + row / 2);
                         steps.click(d, IDOK);
                         u.waitClose(dialog);

                         SetActiveWindow(frame);
                         u.send("^t");
                         d = u.waitWindow(dialog);
                         selectedAgain = steps.selectedEntries(d, kCustomizeToolbarList);
                         u.click(GetDlgItem(d, kCustomizeToolbarList), 4, 3 * row + row / 2);  // Client off
                         steps.click(d, IDCANCEL);
                         u.waitClose(dialog);
                     }).handle();
        platform::user::pumpUntilEnded({user});
        EXPECT_EQ(listedFirst, toolbarButtonNames());
        EXPECT_EQ(selectedFirst, toolbarButtonNames()) << "every button shows until the person chooses";
        std::vector<std::string> withoutHelp = {"Research", "Citation", "Download", "Client", "Options"};
        EXPECT_EQ(selectedAgain, withoutHelp);
        EXPECT_EQ(shownToolbarButtons(), withoutHelp) << "Cancel kept nothing";
        char kept[128] = {};
        GetPrivateProfileString("Toolbar", "Buttons", "", kept, sizeof kept, "quira.ini");
        EXPECT_STREQ(kept, "Research,Citation,Download,Client,Options");
        PostMessage(frame, WM_CLOSE, 0, 0);
        m.scheduler().wait(platform::TaskState::Event, "QUIRA ends", [] { return GetModuleHandle("QUIRA") == 0; });
    });
    EXPECT_EQ(platform::user::leftovers(m), "");
}
