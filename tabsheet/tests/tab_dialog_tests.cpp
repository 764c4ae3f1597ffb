// The tab controls in a real dialog from a resource template, driven by a
// scripted user the way the research and Options dialogs will be.
#include "tabsheet/tests/tab_dialog.h"

#include "platform/gdi/golden_image.h"
#include "platform/gdi/surface.h"
#include "platform/user/dialogs/dialog_steps.h"
#include "platform/user/leftovers.h"
#include "platform/user/scripted_user.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tabtest;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

namespace {

// Drives a modal tabbed dialog with a scripted user and checks which pages it showed and what the
// switcher reported. A test starts the user task first and then opens the dialog in the main task,
// because openTabDialog returns only when the dialog has ended. The user task writes what it sees
// into locals of the test, and the checks on them follow after run has returned. The run helper
// pumps messages until that task is gone, so the locals outlive it. After each test the fixture
// checks that nothing stayed behind in the machine.
class TabDialog : public ::testing::Test {
protected:
    TabDialog()
    {
        platform::Manifest manifest = platform::kernelManifest();
        manifest.append(tabsheet::tabsheetManifest()).append(tabTestManifest());
        platform::install(machine, manifest);
    }

    void TearDown() override
    {
        EXPECT_EQ(platform::user::leftovers(machine), "");
        auto counts = liveCounts(machine);
        // A kind the snapshot does not list reads as 0, because operator[] adds the missing key
        // with that value.
        for (const char* kind : {"global", "gdiobj", "dc", "window"})
            EXPECT_EQ(counts[kind], 0) << kind << " left";
    }

    void run(const std::function<void(HINSTANCE)>& body)
    {
        machine.run("main", [&] {
            HINSTANCE module = LoadLibrary("TABTEST.DLL");
            // LoadLibrary answers a value below 32 for an error. The ASSERT leaves only this
            // lambda, so the body is skipped but TearDown still runs.
            ASSERT_GE(module, 32) << "the test dialog's library did not load";
            EXPECT_NE(GetModuleHandle("TABSHEET"), 0) << "loaded with its importer";
            body(module);
            // The dialog can end while the user task still has steps to finish, such as returning
            // from the click that closed it. PeekMessage without PM_NOYIELD lets that task run,
            // and the loop ends once its handle is no longer a task.
            while (user_ && IsTask(user_)) {
                MSG msg;
                if (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
                    TranslateMessage(&msg);
                    DispatchMessage(&msg);
                }
            }
            FreeLibrary(module);
            EXPECT_EQ(GetModuleHandle("TABSHEET"), 0) << "freed with its importer";
        });
    }

    void user(std::function<void(ScriptedUser&, DialogSteps&)> fn)
    {
        // The script runs after this method has returned, so the function is moved into the task's
        // own closure. The handle must be stored before the dialog opens, as run waits on it
        // afterwards.
        user_ = platform::user::startUser(machine, [fn = std::move(fn)](ScriptedUser& u) {
                    DialogSteps steps(u);
                    fn(u, steps);
                }).handle();
    }

    HTASK user_ = 0;
    platform::Machine machine;
};

// Which page's controls are visible, by the first control of each page.
std::string visiblePages(DialogSteps& steps, HWND dialog)
{
    std::string out;
    // Adds one digit for each visible page: "2" is page 2 alone, "02" would mean that the old page
    // was not hidden, and an empty string that no page shows.
    for (size_t p = 0; p < pageControls().size(); ++p)
        if (steps.isVisible(dialog, pageControls()[p].front()))
            out += std::to_string(p);
    return out;
}

// Both dialogs come from template 500, so a query by template could find the outer one again. This
// waits for an active dialog of that template with another handle, and answers 0 if none was
// found.
HWND waitForDialogOtherThan(ScriptedUser& u, HWND other)
{
    HWND found = 0;
    u.waitUntil(
        [&] {
            HWND active = GetActiveWindow();
            if (active && active != other && platform::user::dialogTemplateOf(active) == IDD_TABS)
                found = active;
            return found != 0;
        },
        platform::user::kDefaultWaitMs);
    return found;
}

}  // namespace

// Each step notes the visible page right after the input, so a wrong page can be traced to the
// step that caused it. The arrow keys rely on the focus being on the switcher after the Alt key.
TEST_F(TabDialog, TheUserSwitchesPagesWithTheMouseTheKeysAndAlt)
{
    TabDialogSetup setup;
    setup.info.currentTab = 2;
    std::vector<std::string> seen;
    run([&](HINSTANCE module) {
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse("[DIALOG:500]"));
            seen.push_back("first " + visiblePages(steps, d));
            HWND switcher = steps.control(d, kSwitcherId);
            u.click(switcher, 4, 10);  // the first tab
            seen.push_back("click " + visiblePages(steps, d));
            u.send("%c");
            seen.push_back("alt+c " + visiblePages(steps, d));
            u.send("{RIGHT}");
            seen.push_back("right " + visiblePages(steps, d));
            u.send("{LEFT}{LEFT}");
            seen.push_back("left left " + visiblePages(steps, d));
            u.send("%z");  // the hidden page's label does not take it, and no tab has it
            seen.push_back("alt+z " + visiblePages(steps, d));
            u.send("{TAB}");
            seen.push_back("tab focus " + std::to_string(steps.focusedControl(d)));
            u.send("+{TAB}");
            seen.push_back("back focus " + std::to_string(steps.focusedControl(d)));
            steps.click(d, IDCANCEL);
        });
        EXPECT_EQ(openTabDialog(module, setup), IDCANCEL);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"first 2", "click 0", "alt+c 1", "right 2", "left left 0", "alt+z 0",
                                              "tab focus 201", "back focus 1001"}));
    // The first pair is the opening report, with the starting tab on both sides. The click gives
    // 2->0, Alt+C 0->1, the right arrow 1->2 and the two left arrows 2->1 and 1->0. Alt+Z and the
    // focus moves add nothing.
    EXPECT_EQ(describe(setup.changes), "(2->2)(2->0)(0->1)(1->2)(2->1)(1->0)");
    // Alt+C was taken (1) and Alt+Z declined (0).
    EXPECT_EQ(setup.accelAnswers, (std::vector<int>{1, 0}));
    // Four tabs lead to five requests, since index 4 is where the switcher learns that there are
    // no more. The size is asserted first because begin() + 7 must lie inside the vector.
    ASSERT_GE(setup.order.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(setup.order.begin(), setup.order.begin() + 7),
              (std::vector<std::string>{"info", "tab 0", "tab 1", "tab 2", "tab 3", "tab 4", "init"}))
        << "the switcher asks while the dialog is made, before WM_INITDIALOG";
}

TEST_F(TabDialog, ANestedTabbedDialogHasItsOwnSwitchers)
{
    TabDialogSetup outer, inner;
    outer.nested = &inner;
    outer.jumpTo = 1;
    inner.jumpTo = 3;
    run([&](HINSTANCE module) {
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse("[DIALOG:500]"));
            steps.click(d, IDC_NESTED);
            // The nested dialog has to be found by handle, because from here on two dialogs of the
            // same template exist.
            HWND nested = waitForDialogOtherThan(u, d);
            steps.click(nested, IDC_JUMP);  // _TABSWITCH(1000, 3, 1) reaches the nested switcher
            u.send("%s");
            steps.click(nested, IDOK);
            // The outer dialog is driven again only when the nested window is gone.
            u.waitClose(WindowQuery::byHandle(nested));
            steps.click(d, IDC_JUMP);  // and now the outer one again
            u.send("%d");
            steps.click(d, IDOK);
        });
        EXPECT_EQ(openTabDialog(module, outer), IDOK);
    });
    // The inner dialog jumps to page 3 and Alt+S takes it to 2; the outer jumps to 1 and Alt+D
    // takes it to 3. A call or key that reached the wrong switcher would show up in the other
    // list.
    EXPECT_EQ(describe(inner.changes), "(0->0)(0->3)(3->2)");
    EXPECT_EQ(describe(outer.changes), "(0->0)(0->1)(1->3)");
    EXPECT_EQ(inner.accelAnswers, (std::vector<int>{1}));
    EXPECT_EQ(outer.accelAnswers, (std::vector<int>{1}));
}

// The border lies over the pages but is only their frame: a click on a
// page's control reaches the control.
TEST_F(TabDialog, ClicksOnAPageReachItsControlsThroughTheBorder)
{
    TabDialogSetup setup;
    std::vector<int> seen;
    run([&](HINSTANCE module) {
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse("[DIALOG:500]"));
            steps.click(d, 201);  // the check box of the first page
            seen.push_back(steps.checkState(d, 201));
            steps.click(d, 201);
            seen.push_back(steps.checkState(d, 201));
            // The radio buttons belong to page 1, which must be in front before they can be
            // clicked.
            u.send("%c");
            steps.click(d, 302);  // the second radio button of the Citations page
            seen.push_back(steps.checkState(d, 301));
            seen.push_back(steps.checkState(d, 302));
            steps.click(d, IDCANCEL);
        });
        EXPECT_EQ(openTabDialog(module, setup), IDCANCEL);
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 0, 0, 1}));
}

// The test dialog as a person sees it, with two stacked rows of tabs.
TEST_F(TabDialog, LooksLikeATabbedDialog)
{
    TabDialogSetup setup;
    setup.info.rows = 2;
    setup.tabs = {{"&General"}, {"&Citations"}, {"&Sources"}, {"Save/&Download"}, {"Up&date", false}};
    platform::gdi::GoldenResult golden;
    run([&](HINSTANCE module) {
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse("[DIALOG:500]"));
            u.send("%c");  // Citations, with the focus on the switcher
            auto shot = platform::user::snapshotWindow(d);
            // The comparison runs while the dialog is still open, but its result is checked only
            // after run, in the test's own body.
            if (shot)
                golden = platform::gdi::compareWithGolden(
                    *shot, platform::gdi::sourceTreePath("tabsheet/tests/golden/tab-dialog.png"));
            steps.click(d, IDOK);
        });
        EXPECT_EQ(openTabDialog(module, setup), IDOK);
    });
    EXPECT_TRUE(golden.matches) << golden.message;
    EXPECT_EQ(describe(setup.changes), "(0->0)(0->1)");
}
