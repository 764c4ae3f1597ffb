// How the research dialog looks: a golden screenshot of each page, as the
// user sees it right after opening, looked at by a person.
#include "core/dialogs/research/tests/research_dialog_test_support.h"

#include "platform/gdi/golden_image.h"
#include "platform/user/paint_api.h"

#include <gtest/gtest.h>

using namespace core::research;
using namespace core::research::tests;
using core::tests::QuiraVkMachine;

namespace {

// Answers an empty string for a match and the reason otherwise, so the caller compares with "" and
// a failure prints the reason. A snapshot that could not be taken counts as a mismatch too.
std::string compareShot(HWND dialog, const std::string& name)
{
    auto shot = platform::user::snapshotWindow(dialog);
    if (!shot)
        return "no picture of the dialog";
    auto result = platform::gdi::compareWithGolden(
        *shot, platform::gdi::sourceTreePath("core/dialogs/research/tests/golden/" + name));
    return result.matches ? "" : result.message;
}

}  // namespace

TEST(ResearchDialogLooks, EveryPageAsItOpens)
{
    struct Row {
        int16_t argument;
        const char* name;
    };
    const Row rows[] = {
        {1, "citation.png"}, {8, "get.png"},       {2, "boolean.png"},
        {3, "prosa.png"},    {4, "quiracite.png"}, {6, "update-infobase.png"},
    };
    for (const Row& row : rows) {
        QuiraVkMachine m;
        std::string mismatch;
        // The picture must be taken while the dialog is open. Cancel then ends the dialog, so that
        // the call returns, and the mismatch is judged after the run, with the row's file name.
        runResearchDialog(m, {row.argument}, [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
            mismatch = compareShot(dialog, row.name);
            steps.click(dialog, IDCANCEL);
        });
        EXPECT_EQ(mismatch, "") << row.name;
    }
}
