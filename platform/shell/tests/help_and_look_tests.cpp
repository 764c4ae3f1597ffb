// WinHelp's log and window, and the three-dimensional look of CTL3DV2.
#include "platform/kernel/installation.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/shell/ctl3d.h"
#include "platform/shell/winhelp.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/dialogs/dialog_steps.h"
#include "platform/user/leftovers.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

namespace {

// Gives each test a machine of its own and a way to wait for other tasks.
class ShellTest : public ::testing::Test {
protected:
    ShellTest() { platform::install(machine, platform::kernelManifest()); }
    void TearDown() override { EXPECT_EQ(platform::user::leftovers(machine), ""); }

    // Lets the other tasks run until `done` holds, taking this task's messages.
    static void pumpUntil(const std::function<bool()>& done)
    {
        // PeekMessage returns even when the queue is empty, so `done` is tested again on every
        // turn; GetMessage could sleep through the change being waited for. There is no limit on
        // the turns, so a condition that never holds hangs the test.
        while (!done()) {
            MSG msg;
            if (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        }
    }

    platform::Machine machine;
};

DialogTemplate smallDialog()
{
    DialogTemplate t;
    t.id = ResourceId(uint16_t{5});
    t.style = WS_POPUP | WS_CAPTION | WS_VISIBLE;
    t.caption = "Look";
    t.rect = {10, 10, 120, 60};
    t.controls.push_back({"EDIT", "", 10, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER, 0, {4, 4, 60, 12}, 0});
    t.controls.push_back({"STATIC", "Label", 11, WS_CHILD | WS_VISIBLE, 0, {4, 20, 60, 8}, 0});
    t.controls.push_back(
        {"BUTTON", "OK", IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0, {70, 40, 40, 14}, 0});
    return t;
}

// TRUE for WM_INITDIALOG lets the dialog manager set the initial focus; FALSE for the rest leaves
// those messages to default handling.
BOOL plainDialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

}  // namespace

TEST_F(ShellTest, WinHelpIsLoggedAndShownInAHelpWindowOfItsOwn)
{
    std::string firstText, secondText, title;
    HTASK helpTask = 0, mainTask = 0;
    bool activeStays = false;
    machine.run("main", [&] {
        mainTask = GetCurrentTask();
        HWND owner =
            CreateWindow("#32770", "Research", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 300, 200, 0, 0, 0, nullptr);
        EXPECT_TRUE(WinHelp(owner, "quira-vk.hlp", HELP_CONTEXT, 1100));
        HWND help = 0;
        pumpUntil([&] {
            help = FindWindow(platform::shell::kHelpWindowClass, nullptr);
            return help && IsWindowVisible(help);
        });
        helpTask = GetWindowTask(help);
        char buffer[128] = {};
        GetWindowText(help, buffer, sizeof buffer);
        title = buffer;
        GetWindowText(GetWindow(help, GW_CHILD), buffer, sizeof buffer);
        firstText = buffer;
        activeStays = GetActiveWindow() == owner;
        EXPECT_TRUE(WinHelp(owner, "quira-vk.hlp", HELP_KEY, reinterpret_cast<LPARAM>("citation")));
        pumpUntil([&] {
            GetWindowText(GetWindow(help, GW_CHILD), buffer, sizeof buffer);
            return std::string(buffer) != firstText;
        });
        secondText = buffer;
        EXPECT_TRUE(WinHelp(owner, "quira-vk.hlp", HELP_QUIT, 0));
        pumpUntil([&] { return !IsWindow(help) && !IsTask(helpTask); });
        DestroyWindow(owner);
    });
    EXPECT_NE(helpTask, mainTask) << "the help window lives in a task of its own";
    EXPECT_EQ(title, "Windows Help - quira-vk.hlp");
    EXPECT_EQ(firstText, "quira-vk.hlp\nTopic 1100");
    EXPECT_EQ(secondText, "quira-vk.hlp\nKeyword: citation");
    EXPECT_TRUE(activeStays) << "the help window does not take the activation";
    auto logged = machine.events().ofKind("help");
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[0].get("file"), "quira-vk.hlp");
    EXPECT_EQ(logged[0].get("command"), std::to_string(HELP_CONTEXT));
    EXPECT_EQ(logged[0].get("context"), "1100");
    EXPECT_EQ(logged[1].get("context"), "citation");
    EXPECT_EQ(logged[2].get("command"), std::to_string(HELP_QUIT));
}

// A quit that finds the help task started but its window not yet made cannot post WM_CLOSE. It has
// to be remembered until the task runs.
TEST_F(ShellTest, AQuitBeforeTheHelpWindowAppearsLeavesNoWindow)
{
    machine.run("main", [&] {
        WinHelp(0, "quira-vk.hlp", HELP_CONTENTS, 0);
        WinHelp(0, "quira-vk.hlp", HELP_QUIT, 0);
        // There is no event to wait for when the expected result is that nothing appears, so the
        // help task is simply given twenty turns.
        for (int i = 0; i < 20; ++i)
            Yield();
        EXPECT_EQ(FindWindow(platform::shell::kHelpWindowClass, nullptr), 0);
    });
}

TEST_F(ShellTest, TheThreeDimensionalLookNeedsARegistrationAndKeepsTheControlsWorking)
{
    BOOL before = TRUE, after = FALSE;
    bool dialogLook = false, editLook = false, staticLook = true, buttonLook = true;
    std::string typed;
    int result = 0;
    machine.run("main", [&] {
        HWND d = platform::user::createDialogFromTemplate(0, smallDialog(), 0, plainDialogProc, 0);
        before = Ctl3dSubclassDlg(d, CTL3D_ALL);
        DestroyWindow(d);
        EXPECT_TRUE(Ctl3dRegister(7));
        EXPECT_TRUE(Ctl3dEnabled());
        d = platform::user::createDialogFromTemplate(0, smallDialog(), 0, plainDialogProc, 0);
        after = Ctl3dSubclassDlg(d, CTL3D_EDITS);
        dialogLook = platform::shell::hasThreeDimensionalLook(d);
        editLook = platform::shell::hasThreeDimensionalLook(GetDlgItem(d, 10));
        staticLook = platform::shell::hasThreeDimensionalLook(GetDlgItem(d, 11));
        buttonLook = platform::shell::hasThreeDimensionalLook(GetDlgItem(d, IDOK));
        HTASK user = platform::user::startUser(machine, [&](ScriptedUser& u) {
                         DialogSteps steps(u);
                         HWND dialog = u.waitActive(WindowQuery::parse("[CLASS:#32770; TITLE:Look]"));
                         steps.typeInto(dialog, 10, "flat no more");
                         typed = steps.text(dialog, 10);
                     }).handle();
        pumpUntil([&] { return !IsTask(user); });
        result = IsWindow(d);
        DestroyWindow(d);
        EXPECT_TRUE(Ctl3dUnregister(7));
        EXPECT_FALSE(Ctl3dUnregister(7));
        EXPECT_FALSE(Ctl3dEnabled());
    });
    EXPECT_FALSE(before) << "no module registered";
    EXPECT_TRUE(after);
    EXPECT_TRUE(dialogLook);
    EXPECT_TRUE(editLook);
    EXPECT_FALSE(staticLook) << "only the kinds asked for";
    EXPECT_FALSE(buttonLook);
    EXPECT_EQ(typed, "flat no more");
    EXPECT_TRUE(result);
}
