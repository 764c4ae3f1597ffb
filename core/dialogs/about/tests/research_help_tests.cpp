// F1 in the research dialog and in a dialog it opens, as the user presses
// it: the research dialog installs the help filter around its modal loop.
#include "core/dialogs/about/about_box.h"
#include "core/dialogs/connectors/connectors_dialog.h"
#include "core/dialogs/research/tests/research_dialog_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core::research::tests;
namespace id = core::research::id;

TEST(ResearchHelp, F1PressesHelpOnEachPageAndInTheConnectorsDialog)
{
    core::tests::QuiraVkMachine m;
    // Starts at 1, so the 0 expected at the end can only come from the state read after the dialog
    // closed.
    HHOOK hookAfter = 1;
    int hooksDuring = 0, hooksAfter = -1;
    m.run([&](const core::tests::LoadedLibrary& lib) {
        const HWND caller = core::tests::makeCallerWindow("Microsoft Word - Brief.doc");
        m.user([&](ScriptedUser& u, DialogSteps& steps) {
            const HWND dialog = waitForResearchDialog(u);
            // Counted while the dialog is open, so the help filter is among these hooks.
            hooksDuring = m.resources()["hook"];
            steps.focus(dialog, id::kCitation);
            u.send("{F1}");
            // Turns to the Boolean page, whose request field then takes the focus for the second
            // F1.
            u.send("%b");
            steps.focus(dialog, id::kBooleanRequest);
            u.send("{F1}");
            steps.click(dialog, id::kConnectors);
            const HWND connectors = u.waitActive(WindowQuery::parse("[DIALOG:120]"));
            // The connectors dialog is open over the research dialog here, and the press must
            // reach the inner one: 1630, not 1200 again.
            u.send("{F1}");
            steps.click(connectors, IDCANCEL);
            steps.click(dialog, IDCANCEL);
        });
        lib.dialog(caller, "214 ARD 771", "SMITH", "Microsoft Word", 0);
        m.finishUsers();
        hookAfter = lib.state().dialogs.helpHook;
        hooksAfter = m.resources()["hook"];
        DestroyWindow(caller);
    });
    std::vector<std::string> contexts;
    for (const auto& e : m.machine.events().ofKind("help"))
        contexts.push_back(e.get("context"));
    // One context for each F1, in the order pressed: citation page, Boolean page, connectors
    // dialog.
    EXPECT_EQ(contexts, (std::vector<std::string>{"1100", "1200", "1630"}));
    EXPECT_EQ(hookAfter, 0u) << "the filter goes with the research dialog";
    // Exactly one hook fewer than during the dialog.
    EXPECT_EQ(hooksAfter, hooksDuring - 1) << "the filter goes with the research dialog";
}
