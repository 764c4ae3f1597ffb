// The size limit of the saved searches: a names list longer than 985
// characters asks before the oldest entries go.
#include "core/dialogs/saved/saved_search_ids.h"
#include "core/dialogs/saved/tests/saved_steps_fixture.h"

#include <cstdio>

using namespace core;
using namespace core::tests;
namespace rc = core::research::id;

namespace {

// "old search 00" and so on, padded to 30 characters: 31 with the NUL.
std::string oldName(int i)
{
    // The text is 13 characters long for a two-digit number, so 17 dots follow. Names of equal
    // length make the listing a plain multiple of 31, on which the sums in the tests rest.
    char name[40];
    std::snprintf(name, sizeof name, "old search %02d", i);
    return std::string(name) + std::string(30 - std::string(name).size(), '.');
}

const std::string kOldValue = "B|Jan 01 1995|OLD|NEWS;WIRE|0;;|0|old";

// Writes in ascending order, so 00 is the oldest entry and the first to go when the list is cut.
void storeOld(int count)
{
    for (int i = 0; i < count; ++i)
        WritePrivateProfileString(config::kSavedSearchesSection, oldName(i).c_str(), kOldValue.c_str(),
                                  config::kConfigFile);
}

}  // namespace

// Follows the cut entry by entry: 33 names report 1022, over 985, so 00 goes; 32 names make 992,
// still over, so 01 goes; 31 names make 961 and fit. The new search then joins them as the 32nd
// entry.
TEST_F(SavedStepsTest, OverTheLimitOKDeletesTheOldestUntilTheListFits)
{
    // Declared outside the session's lambda so that the boxes the user's script collects can be
    // examined after it.
    std::vector<platform::user::MessageBoxSeen> boxes;
    withSession([&](ResearchStandinSetup& setup) {
        writeOption(config::kSaveSearchModeKey, "0");
        storeOld(33);  // 33 x 31 = 1023: more than the listing holds, so it reports 1022
        setup.initialFunction = SearchFunction::Boolean;
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse("[DIALOG:600]"));
            steps.typeInto(d, rc::kSource, "ARDLAW;CASES");
            steps.typeInto(d, rc::kBooleanRequest, "new search");
            steps.click(d, rc::kBooleanSearch);
            boxes.push_back(steps.answerMessageBox("OK"));
        });
        EXPECT_EQ(open(setup), 3);
        m.finishUsers();
        const Entries entries = saved();
        ASSERT_EQ(entries.size(), 32u) << "1022, then 992, then 961: two go";
        EXPECT_EQ(entries.front().first, oldName(2));
        EXPECT_EQ(entries.back().first, "new search");
    });
    ASSERT_EQ(boxes.size(), 1u) << "asked once";
    EXPECT_EQ(boxes[0].caption, "QUIRA-MERVA Tessaline");
    EXPECT_EQ(boxes[0].text, "You have too many saved searches, the oldest ones will be deleted.");
    const auto logged = m.machine.events().ofKind("msgbox");
    ASSERT_FALSE(logged.empty());
    EXPECT_EQ(std::stoul(logged.back().get("style")), static_cast<unsigned long>(MB_OKCANCEL | MB_ICONINFORMATION));
}

// Mode 1 brings up the save dialog, where the typed name matches an entry that is there already.
// Replacing deletes that entry first: 32 names remain, 32 x 31 = 992 is still over 985, and so the
// limit asks as well. Cancel then leaves those 32 and adds nothing.
TEST_F(SavedStepsTest, OverTheLimitCancelRunsTheSearchUnsavedAndTheReplacedEntryStaysDeleted)
{
    withSession([&](ResearchStandinSetup& setup) {
        writeOption(config::kSaveSearchModeKey, "1");
        storeOld(33);
        setup.initialFunction = SearchFunction::Boolean;
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse("[DIALOG:600]"));
            steps.typeInto(d, rc::kSource, "ARDLAW;CASES");
            steps.typeInto(d, rc::kBooleanRequest, "anything");
            steps.click(d, rc::kBooleanSearch);
            HWND save = u.waitActive(WindowQuery::parse("[DIALOG:110]"));
            steps.typeInto(save, saved::kNameField, oldName(5));
            steps.click(save, saved::kSaveButton);
            steps.answerMessageBox("Yes");  // replace it
            steps.answerMessageBox("Cancel");
        });
        EXPECT_EQ(open(setup), 3);
        // Cancel gives up the saving alone; the search is still the last thing that ran.
        EXPECT_EQ(setup.events.back(), "ran Boolean");
        m.finishUsers();
        const Entries entries = saved();
        EXPECT_EQ(entries.size(), 32u);
        // The count shows that one entry went, and this loop shows that it was the replaced one,
        // not the oldest.
        for (const auto& [name, value] : entries)
            EXPECT_NE(name, oldName(5));
    });
}

// 31 names make 961, below 985, so the new search is added without a question and the list grows
// to 32.
TEST_F(SavedStepsTest, WithinTheLimitNothingIsAsked)
{
    withSession([&](ResearchStandinSetup& setup) {
        writeOption(config::kSaveSearchModeKey, "0");
        storeOld(31);  // 961
        setup.initialFunction = SearchFunction::Boolean;
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse("[DIALOG:600]"));
            steps.typeInto(d, rc::kSource, "ARDLAW;CASES");
            steps.typeInto(d, rc::kBooleanRequest, "new");
            steps.click(d, rc::kBooleanSearch);
        });
        EXPECT_EQ(open(setup), 3);
        m.finishUsers();
        EXPECT_EQ(saved().size(), 32u);
    });
    EXPECT_TRUE(m.machine.events().ofKind("msgbox").empty());
}
