// A Boolean search the way a user runs one from a word processor: the
// research dialog opened by QUIRADIALOG on its Boolean page, the source and
// the request typed, Search pressed; the submission starts the research
// client, signs on and leaves the results open there.
#include "core/dialogs/research/research_controls.h"
#include "core/dialogs/research/research_dialog.h"
#include "core/dialogs/research/tests/research_dialog_test_support.h"
#include "core/submission/tests/boolean_search_check.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/profile_api.h"
#include "standins/research/control.h"
#include "standins/research/research_program.h"

#include <gtest/gtest.h>

using namespace core;
using namespace core::research;
using namespace core::research::tests;

namespace {

TEST(BooleanSearchFromTheResearchDialog, ItsResultsAreLeftOpenInTheResearchClient)
{
    core::tests::QuiraVkMachine m;
    platform::install(m.machine, standin::research::researchClientManifest());
    auto& client = standin::research::ResearchClientControl::of(m.machine);
    client.setLogonId("QMV100A");
    std::vector<std::string> boxes;
    DialogRun run;
    run.openingArgument = 2;  // the Boolean page
    run.request = "riparian";
    run.client = "BRIEF-7";
    const int16_t result = runResearchDialog(
        m, run,
        [&](ScriptedUser& u, DialogSteps& steps, HWND dialog) {
            steps.typeInto(dialog, id::kSource, "ARDLAW;CASES");
            steps.chooseEntry(dialog, id::kViewList, "CITE");
            steps.click(dialog, id::kBooleanSearch);
            u.waitUntil([dialog] { return !IsWindow(dialog); }, 120000);
        },
        [] { WritePrivateProfileString("OPTIONS", "SaveSearchMode", "2", "QUIRA-VK.INI"); });
    EXPECT_EQ(result, kResultSearchSubmitted);
    EXPECT_TRUE(m.machine.events().ofKind("msgbox").empty()) << "nothing needed an answer";
    m.machine.run("check", [&] {
        EXPECT_TRUE(core::tests::booleanSearchLeftOpen(client, 0, {"ARDLAW;CASES", ".BO;RIPARIAN", ".ci"}));
    });
}

}  // namespace
