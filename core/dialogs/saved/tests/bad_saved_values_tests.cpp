// Saved searches in QUIRA-VK.INI that someone (or something) spoiled:
// values cut short, values of separators only, control characters, keys
// and values longer than the list reads. Opening the list shows what it
// can read, deletes only what is surely broken and keeps every entry it
// cannot read whole.
#include "core/saved_search/saved_value_codec.h"
#include "core/dialogs/saved/saved_search_ids.h"
#include "core/dialogs/saved/tests/saved_steps_fixture.h"

#include <algorithm>

using namespace core;
using namespace core::tests;
namespace ids = core::saved;

namespace {

const char* const kStandin = "[DIALOG:600]";
const char* const kList = "[DIALOG:2000]";

const std::string kBoolean = "B|Feb 01 1996|ACME|ARDLAW;CASES|3;1990;1995|1|contract W/5 breach";

// The names and date columns the list shows.
std::vector<std::string> listLines(ScriptedUser& u, DialogSteps& steps)
{
    HWND d = u.waitActive(WindowQuery::parse(kStandin));
    steps.click(d, kSearchListButton);
    HWND list = u.waitActive(WindowQuery::parse(kList));
    std::vector<std::string> lines = steps.entries(list, ids::kSearchList);
    steps.click(list, IDCANCEL);
    u.waitClose(WindowQuery::byHandle(list));
    steps.click(u.waitActive(WindowQuery::parse(kStandin)), IDCANCEL);
    return lines;
}

}  // namespace

TEST_F(SavedStepsTest, SpoiltSavedValuesAreDeletedOnlyWhenSurelyBroken)
{
    // A PROSA search whose request alone is longer than the first read: the
    // value is whole in the file and read whole.
    const std::string longProsa =
        "F|Feb 02 1996|ACME|NVRLAW;CASES|0;;|5|" + std::string(ids::kSavedValueReadChars, 'd') + "|leash|40";
    const std::string longBoolean = "B|Feb 03 1996|ACME|ARDLAW;CASES|0;;|1|" + std::string(500, 'w');
    struct Row {
        std::string name;
        std::string value;
        bool kept;         // still in the file afterwards
        const char* line;  // what the list shows for it, null: nothing
    };
    const Row rows[] = {
        {"separators", std::string(20, '|'), false, nullptr},
        {"semicolons", "B|;;;;;;;;;;;;", false, nullptr},
        {"cut in the source", "B|Feb 01 1996|ACME|ARDLAW;CA", false, nullptr},
        {"cut before the flags", "C|Feb 04 1996|ACME|14 ARC 201|", false, nullptr},
        {"control characters", "B|\x01\x02\x03|\x1b\x1b|\x7f|\x05;\x06;|\x07|\x08", false, nullptr},
        {"longer than the first read", longProsa, true, "longer than the first read\tFeb 02 1996"},
        {"a long request", longBoolean, true, "a long request\tFeb 03 1996"},
        {"good", kBoolean, true, "good\tFeb 01 1996"},
        {std::string(200, 'n'), kBoolean, true, nullptr},
    };
    std::vector<std::string> lines;
    Entries left;
    withSession([&](ResearchStandinSetup& setup) {
        for (const Row& row : rows)
            store(row.name, row.value);
        user([&](ScriptedUser& u, DialogSteps& steps) { lines = listLines(u, steps); });
        EXPECT_EQ(open(setup), 0);
        left = saved();
    });
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name.substr(0, 20));
        bool inFile = false;
        for (const auto& [name, value] : left)
            if (name == row.name) {
                inFile = true;
                EXPECT_EQ(value.substr(0, 40), row.value.substr(0, 40)) << "an entry kept is kept as it was";
            }
        EXPECT_EQ(inFile, row.kept);
        if (row.line) {
            EXPECT_NE(std::find(lines.begin(), lines.end(), row.line), lines.end()) << "listed";
        }
    }
}
