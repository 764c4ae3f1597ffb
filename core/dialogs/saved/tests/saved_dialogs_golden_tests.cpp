// The two saved-search dialogs as a person sees them.
#include "core/dialogs/saved/saved_search_ids.h"
#include "core/dialogs/saved/tests/saved_steps_fixture.h"
#include "platform/gdi/golden_image.h"
#include "platform/user/paint_api.h"

using namespace core;
using namespace core::tests;
namespace rc = core::research::id;

namespace {

// Runs inside the user's script while the dialog is still open, and hands its result out to be
// checked after the session has ended. A window without a snapshot counts as a mismatch with its
// own message, so the test fails rather than passing unseen.
platform::gdi::GoldenResult shoot(HWND window, const char* name)
{
    auto shot = platform::user::snapshotWindow(window);
    if (!shot)
        return {false, "no snapshot"};
    return platform::gdi::compareWithGolden(
        *shot, platform::gdi::sourceTreePath(std::string("core/dialogs/saved/tests/golden/") + name));
}

}  // namespace

TEST_F(SavedStepsTest, TheSaveDialogLooksRight)
{
    platform::gdi::GoldenResult golden;
    withSession([&](ResearchStandinSetup& setup) {
        setup.initialFunction = SearchFunction::Boolean;
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse("[DIALOG:600]"));
            steps.typeInto(d, rc::kSource, "ARDLAW;CASES");
            // At 48 characters this is longer than the 40-character request whose name the save
            // step shortens, so the picture is taken with a long request.
            steps.typeInto(d, rc::kBooleanRequest, "contract W/5 breach AND damages /p consequential");
            steps.click(d, rc::kBooleanSearch);
            HWND save = u.waitActive(WindowQuery::parse("[DIALOG:110]"));
            golden = shoot(save, "save-this-search.png");
            steps.click(save, IDCANCEL);
            u.waitClose(WindowQuery::byHandle(save));
            steps.click(d, IDCANCEL);
        });
        open(setup);
    });
    EXPECT_TRUE(golden.matches) << golden.message;
}

TEST_F(SavedStepsTest, TheListLooksRightForACitationAndForASearch)
{
    platform::gdi::GoldenResult citation, search;
    withSession([&](ResearchStandinSetup& setup) {
        store("QUIRASEE 214 ARD 771", "C|Feb 05 1996|ACME|214 ARD 771|6|Any|Microsoft Word 6.0");
        store("contract W/5 breach", "B|Feb 01 1996|BETA|ARDLAW;CASES|3;1990;1995|1|contract W/5 breach");
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse("[DIALOG:600]"));
            steps.click(d, kSearchListButton);
            HWND list = u.waitActive(WindowQuery::parse("[DIALOG:2000]"));
            citation = shoot(list, "select-saved-search-citation.png");
            steps.chooseIndex(list, saved::kSearchList, 1);
            search = shoot(list, "select-saved-search-boolean.png");
            steps.click(list, IDCANCEL);
            u.waitClose(WindowQuery::byHandle(list));
            steps.click(d, IDCANCEL);
        });
        open(setup);
    });
    EXPECT_TRUE(citation.matches) << citation.message;
    EXPECT_TRUE(search.matches) << search.message;
}
