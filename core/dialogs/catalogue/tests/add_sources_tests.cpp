// "&Add..." of the Options dialog's favourites page: the catalogue titled
// "Add Sources" adds its choice to the page's list, unless the list is full
// or the session's target is WordPerfect 6.1.
#include "core/dialogs/catalogue/add_sources.h"
#include "core/dialogs/catalogue/tests/catalogue_test_support.h"

#include "platform/resources/style_constants.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/window_api.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core::catalogue;
using namespace core::catalogue::tests;
using core::tests::QuiraVkMachine;

namespace {

using Entries = std::vector<std::string>;

// The list starts with `favourites` generated entries plus those in `preset`. The defaults
// describe an empty list, no session and a user who cancels.
struct Adding {
    int favourites = 0;              // entries in the list before
    int16_t appType = 0;             // the session's target; 0: no session
    const char* category = nullptr;  // chosen in the catalogue; nullptr: Cancel
    Entries preset;                  // further entries in the list before
};

// What one run left behind. caption is that of the window the user met: the catalogue, or the
// message box when adding was refused.
struct Added {
    bool result = false;
    Entries entries;
    bool catalogueShown = false;
    std::string caption;
};

// Reads the entries in the order the list box holds them, which for a sorted list is the sorted
// order. LB_GETTEXT is given no buffer size, so test entries must stay below 160 characters with
// their terminating null.
Entries listEntries(HWND list)
{
    Entries entries;
    const auto count = static_cast<int>(SendMessage(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[160] = {};
        SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        entries.push_back(text);
    }
    return entries;
}

// Builds an options window with its favourites list, scripts the user, makes the call and collects
// the outcome. The list and the session live only inside the run, so everything the tests check is
// copied into `added` before they are destroyed.
Added runAdding(QuiraVkMachine& m, const Adding& adding)
{
    Added added;
    m.run([&](const core::tests::LoadedLibrary& lib) {
        const HWND options = core::tests::makeCallerWindow("Options");
        // LBS_SORT makes LB_ADDSTRING place entries alphabetically, and the expected order in the
        // tests depends on it.
        const HWND list = CreateWindow("ListBox", "", WS_CHILD | LBS_SORT | LBS_USETABSTOPS, 0, 0, 200, 100, options,
                                       static_cast<HMENU>(1200), 0, nullptr);
        for (int i = 1; i <= adding.favourites; ++i) {
            // Counting from 1001 keeps the numbers equally wide, so sorted order is also numeric
            // order: FAV1001;F, FAV1002;F and so on.
            const std::string favourite = "FAV" + std::to_string(1000 + i) + ";F";
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(favourite.c_str()));
        }
        for (const std::string& entry : adding.preset)
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
        auto& state = lib.state();
        // Type 0 leaves the state without a session record, so the run also covers a call made
        // outside a session.
        if (adding.appType != 0) {
            ASSERT_TRUE(core::createSessionRecord(state.session, options));
            state.session.record->appType = core::config::appTypeOf(adding.appType);
        }
        // Tells the script which window to wait for and must agree with the refusals under test.
        // It counts only `favourites`, so a case that reaches the limit should do so through that
        // field and not through `preset`.
        const bool expectCatalogue = adding.favourites < 125 && adding.appType != 9;
        // The script is handed over before the call, because the call is modal and returns only
        // after the user has answered.
        m.user([&](ScriptedUser& u, DialogSteps& steps) {
            if (!expectCatalogue) {
                const auto box = steps.answerMessageBox("OK");
                added.caption = box.caption;
                return;
            }
            const HWND catalogue = u.waitActive(WindowQuery::parse(kCatalogueQuery));
            added.catalogueShown = true;
            char caption[64] = {};
            GetWindowText(catalogue, caption, sizeof caption);
            added.caption = caption;
            // Only a category is chosen. The dialog then puts that category's first source into
            // the field, and OK hands it back.
            if (adding.category) {
                steps.chooseEntry(catalogue, control::kCategories, adding.category);
                steps.click(catalogue, IDOK);
            } else {
                steps.click(catalogue, IDCANCEL);
            }
            u.waitClose(WindowQuery::parse(kCatalogueQuery));
        });
        added.result = addSourceFromCatalogue(state, options, list);
        // Lets the script finish before its results are used and the windows go away.
        m.finishUsers();
        added.entries = listEntries(list);
        if (adding.appType != 0)
            core::freeSession(state.session);
        DestroyWindow(options);
    });
    return added;
}

}  // namespace

// The preset already holds the source that "Legal News" yields, so the expected list has it twice.
// The whole entry is compared, tab and description included, which shows that the description is
// not lost on the way.
TEST(AddSources, TheChosenSourceJoinsTheFavouritesListWithItsDescription)
{
    QuiraVkMachine m;
    Adding adding;
    adding.category = "Legal News";
    adding.preset = {"NEWS;WIRE\tLegal news wire", "ZZZ;LAST"};
    const Added added = runAdding(m, adding);
    EXPECT_TRUE(added.catalogueShown);
    EXPECT_EQ(added.caption, "Add Sources");
    EXPECT_TRUE(added.result);
    EXPECT_EQ(added.entries, (Entries{"NEWS;WIRE\tLegal news wire", "NEWS;WIRE\tLegal news wire", "ZZZ;LAST"}))
        << "a source already listed is added again, in sorted place";
}

// With no category set the script presses Cancel, and the three generated entries must be all that
// remains.
TEST(AddSources, CancelAddsNothing)
{
    QuiraVkMachine m;
    Adding adding;
    adding.favourites = 3;
    const Added added = runAdding(m, adding);
    EXPECT_TRUE(added.catalogueShown);
    EXPECT_FALSE(added.result);
    EXPECT_EQ(added.entries.size(), 3u);
}

// The rows stand on both sides of the limit: 124 entries still take one more, 125 do not. The row
// with 126 entries and type 9 meets both refusals and expects the message about the full list,
// which fixes the order of the two checks. Type 3 shows that only type 9 is turned away.
TEST(AddSources, AFullListOrWordPerfect61RefusesBeforeTheCatalogue)
{
    struct Row {
        const char* what;
        int favourites;
        int16_t appType;
        const char* message;  // nullptr: the catalogue opens
    };
    const Row rows[] = {
        {"124 favourites", 124, 0, nullptr},
        {"125 favourites", 125, 0, kFavouritesFullForAdding},
        {"126 favourites", 126, 9, kFavouritesFullForAdding},
        {"WordPerfect 6.1", 10, 9, kNoAddingInWordPerfect61},
        {"WordPerfect 6.0", 10, 3, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh machine for each row keeps message boxes of earlier rows out of the event count.
        QuiraVkMachine m;
        Adding adding;
        adding.favourites = row.favourites;
        adding.appType = row.appType;
        adding.category = "Ardenian Law";
        const Added added = runAdding(m, adding);
        const auto boxes = m.machine.events().ofKind("msgbox");
        if (row.message) {
            EXPECT_FALSE(added.catalogueShown);
            EXPECT_FALSE(added.result);
            EXPECT_EQ(added.entries.size(), static_cast<size_t>(row.favourites));
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].get("text"), row.message);
            EXPECT_EQ(boxes[0].get("caption"), "QUIRA-MERVA Tessaline");
            // The plain MB_OK style means that the box carries no icon.
            EXPECT_EQ(boxes[0].get("style"), std::to_string(MB_OK));
        } else {
            EXPECT_TRUE(added.catalogueShown);
            EXPECT_TRUE(boxes.empty());
            EXPECT_TRUE(added.result);
            EXPECT_EQ(added.entries.size(), static_cast<size_t>(row.favourites + 1));
        }
    }
}
