// The about box as the Folio extension's About command shows it, and the F1
// hook that presses Help in the dialogs of the research dialog's task.
#include "core/dialogs/about/about_box.h"
#include "core/dialogs/connectors/connectors_dialog.h"
#include "core/session/tests/quira_vk_test_machine.h"
#include "platform/gdi/golden_image.h"
#include "platform/shell/ctl3d.h"
#include "platform/shell/winhelp.h"
#include "platform/user/paint_api.h"
#include "platform/user/window_query.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace core;
using namespace core::tests;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

namespace {

using AboutProc = int16_t (*)();

// Gathers the contexts of the recorded help calls in the order they were made, and checks on the
// way that each one named the library's help file and asked for a context.
std::vector<std::string> helpContexts(platform::Machine& machine)
{
    std::vector<std::string> out;
    for (const auto& e : machine.events().ofKind("help")) {
        EXPECT_EQ(e.get("file"), "quira-vk.hlp");
        EXPECT_EQ(e.get("command"), std::to_string(HELP_CONTEXT));
        out.push_back(e.get("context"));
    }
    return out;
}

}  // namespace

TEST(AboutBox, DQuiraAboutShowsTheAboutBoxCentredWithTheThreeDimensionalLook)
{
    QuiraVkMachine m;
    platform::gdi::GoldenResult golden;
    bool threeDimensional = false;
    RECT box{};
    m.run([&](const LoadedLibrary& lib) {
        const HWND views = makeCallerWindow("Folio VIEWS");
        // The user's steps are set up before the about box opens, because the modal box holds the
        // call below until somebody clicks OK.
        m.user([&](ScriptedUser& u, DialogSteps& steps) {
            const HWND about = u.waitActive(WindowQuery::parse("[DIALOG:2001]"));
            // Look, position and picture are taken while the box is still open, since the click
            // below destroys it. The checks after the run work on these copies.
            threeDimensional = platform::shell::hasThreeDimensionalLook(about);
            GetWindowRect(about, &box);
            if (auto shot = platform::user::snapshotWindow(about))
                golden = platform::gdi::compareWithGolden(
                    *shot, platform::gdi::sourceTreePath("core/dialogs/about/tests/golden/about-box.png"));
            steps.click(about, IDOK);
        });
        // The Folio extension binds it by this spelling.
        lib.proc<AboutProc>("dQUIRAAbout")();
        m.finishUsers();
        EXPECT_TRUE(IsWindowEnabled(views)) << "the owner is enabled again";
        DestroyWindow(views);
    });
    EXPECT_TRUE(golden.matches) << golden.message;
    EXPECT_TRUE(threeDimensional);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // The sum of both edges is twice the box's centre, so it is compared with the full width
    // without halving. The tolerance of 1 covers odd sizes: a box 200 wide on a screen 641 wide
    // may span 220 to 420, whose sum is 640.
    EXPECT_LE(std::abs((box.left + box.right) - screenWidth), 1) << "centred across the screen";
    EXPECT_LE(std::abs((box.top + box.bottom) - screenHeight), 1) << "centred down the screen";
}

TEST(HelpHook, TheHookAnswersOnlyF1InADialog)
{
    // Each row is one direct call of the hook: what goes in, the answer expected, and whether a
    // press of Help must be waiting for the dialog afterwards.
    struct Row {
        const char* what;
        int16_t code;
        UINT message;
        WPARAM key;
        LRESULT answer;
        bool helpPressed;
    };
    const Row rows[] = {
        {"F1 in a dialog", MSGF_DIALOGBOX, WM_KEYDOWN, VK_F1, 1, true},
        {"another key in a dialog", MSGF_DIALOGBOX, WM_KEYDOWN, VK_F1 + 1, 0, false},
        {"F1 released", MSGF_DIALOGBOX, WM_KEYUP, VK_F1, 0, false},
        {"F1 in a message box", MSGF_MESSAGEBOX, WM_KEYDOWN, VK_F1, 0, false},
        {"F1 in a menu", MSGF_MENU, WM_KEYDOWN, VK_F1, 0, false},
    };
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        const auto hook = lib.proc<HOOKPROC>("HELPHOOKDLG");
        const HWND dialog = makeCallerWindow("A dialog");
        // The messages go to this child and not to the dialog, as they do when a field has the
        // focus, so the hook has to find the dialog as the parent.
        const HWND field = CreateWindow("EDIT", "", WS_CHILD | WS_VISIBLE, 4, 4, 80, 20, dialog, 0, 0, nullptr);
        for (const Row& row : rows) {
            SCOPED_TRACE(row.what);
            MSG msg{field, row.message, row.key, 0, 0, {0, 0}};
            EXPECT_EQ(hook(row.code, 0, reinterpret_cast<LPARAM>(&msg)), row.answer);
            MSG posted{};
            // The equal bounds look for WM_COMMAND alone, and PM_REMOVE takes it off the queue, so
            // that a press from one row is not counted in the next.
            const bool pressed = PeekMessage(&posted, dialog, WM_COMMAND, WM_COMMAND, PM_REMOVE);
            EXPECT_EQ(pressed, row.helpPressed);
            if (pressed) {
                EXPECT_EQ(posted.wParam, kHelpButton);
                EXPECT_EQ(posted.lParam, 0);
            }
        }
        DestroyWindow(dialog);
    });
}

TEST(HelpHook, F1PressesHelpInTheDialogsOfTheTaskWhileInstalled)
{
    QuiraVkMachine m;
    HHOOK first = 0, second = 0;
    m.run([&](const LoadedLibrary& lib) {
        LibraryState& state = lib.state();
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        char connector[kTextBytes] = {};
        // Opens the connectors dialog with a user who presses F1 in its list and then cancels. It
        // runs before the hook is installed, while it is, and after its removal.
        auto pressF1InConnectors = [&] {
            m.user([](ScriptedUser& u, DialogSteps& steps) {
                const HWND dialog = u.waitActive(WindowQuery::parse("[DIALOG:120]"));
                steps.focus(dialog, kConnectorList);
                u.send("{F1}");
                steps.click(dialog, IDCANCEL);
            });
            chooseConnector(state.module, caller, connector, sizeof connector);
            m.finishUsers();
        };

        pressF1InConnectors();  // no hook: F1 is an ordinary key
        installHelpHook(state.module, state.dialogs);
        first = state.dialogs.helpHook;
        // Installing again must leave the handle alone: a new one would overwrite the first, which
        // could then no longer be removed.
        installHelpHook(state.module, state.dialogs);
        second = state.dialogs.helpHook;
        pressF1InConnectors();
        removeHelpHook(state.dialogs);
        EXPECT_EQ(state.dialogs.helpHook, 0u);
        pressF1InConnectors();
        removeHelpHook(state.dialogs);  // twice is harmless
        DestroyWindow(caller);
    });
    EXPECT_NE(first, 0u);
    EXPECT_EQ(second, first) << "a second installation installs nothing";
    // F1 was pressed three times, but only the middle press may reach the help, with the
    // connectors dialog's context 1630.
    EXPECT_EQ(helpContexts(m.machine), std::vector<std::string>{"1630"}) << "only while the hook is installed";
}

TEST(HelpHook, ShowHelpContextAsksWinHelpForTheTopic)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        // The two contexts are asked for without any dialog or hook, so the events show just what
        // showHelpContext passes on, in order.
        showHelpContext(caller, help::kCitation);
        showHelpContext(caller, help::kSelectSavedSearch);
        DestroyWindow(caller);
    });
    EXPECT_EQ(helpContexts(m.machine), (std::vector<std::string>{"1100", "3000"}));
}
