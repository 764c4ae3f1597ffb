// The catalogue's rules without a window: reading LastSrc, what an entry
// of the sources list puts into the Source field and what OK hands back,
// and the split of a chosen source.
#include "core/dialogs/catalogue/catalogue_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core::catalogue;

namespace {

// Writes positions as text such as "[1,2]", so that a failed comparison shows both lists in
// readable form.
std::string joined(const std::vector<int>& positions)
{
    std::string text = "[";
    for (size_t i = 0; i < positions.size(); ++i)
        text += (i ? "," : "") + std::to_string(positions[i]);
    return text + "]";
}

}  // namespace

// Covers the number of parts and the reading of each one. Blank text gives no positions at all,
// while a part without a leading number still counts, as 0. "1\t2" is a single part, since only
// blanks separate, and its reading stops at the tab. The two long numbers end at the limits of a
// 16-bit int.
TEST(CatalogueRules, LastSrcGivesUpToThreePositions)
{
    struct Row {
        std::string stored;
        std::vector<int> positions;
    };
    const std::vector<Row> rows = {
        {"", {}},
        {"   ", {}},
        {"1 2 3", {1, 2, 3}},
        {"1", {1}},
        {"1 2", {1, 2}},
        {"  1   2  ", {1, 2}},
        {"1 2 3 4 5", {1, 2, 3}},
        {"-1 -1 -1", {-1, -1, -1}},
        {"x y z", {0, 0, 0}},
        {"2abc 3;4", {2, 3}},
        {"99999999999 -99999999999", {32767, -32768}},
        {"+4", {4}},
        {"1\t2", {1}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(joined(parseLastSelection(row.stored)), joined(row.positions)) << "LastSrc \"" << row.stored << "\"";
}

// The last check goes there and back with -1 in the middle, so a list without a selection keeps
// its place between the other two.
TEST(CatalogueRules, LastSrcIsWrittenAsThreeNumbers)
{
    EXPECT_EQ(formatLastSelection(1, 0, 12), "1 0 12");
    EXPECT_EQ(formatLastSelection(-1, -1, -1), "-1 -1 -1");
    EXPECT_EQ(joined(parseLastSelection(formatLastSelection(3, -1, 7))), "[3,-1,7]");
}

// The last valid position is count - 1: of three entries, 2 is kept and 3 is not. An empty list
// refuses even 0, and 32767 is what an oversized stored number is read as.
TEST(CatalogueRules, APositionOutsideTheListSelectsNothing)
{
    struct Row {
        int position, count, expected;
    };
    const Row rows[] = {{0, 3, 0}, {2, 3, 2}, {3, 3, -1}, {-1, 3, -1}, {-7, 3, -1}, {0, 0, -1}, {32767, 3, -1}};
    for (const Row& row : rows)
        EXPECT_EQ(positionWithin(row.position, row.count), row.expected)
            << "position " << row.position << " of " << row.count;
}

// The fourth row has a blank before its tab. The tab takes precedence, so the remark stays in the
// shown text and OK returns the entry whole. In the third row, without a tab, the blank cuts off
// the remark in both results.
TEST(CatalogueRules, AnEntryStandsForItsSourceAndOkForItsDescriptionToo)
{
    struct Row {
        std::string entry;
        std::string shown;   // what the Source field gets
        std::string result;  // what OK hands back for it
    };
    const std::vector<Row> rows = {
        {"ARDLAW;CASES\tArdenian court cases", "ARDLAW;CASES", "ARDLAW;CASES\tArdenian court cases"},
        {"ARDLAW;CASES", "ARDLAW;CASES", "ARDLAW;CASES"},
        {"NVRLAW;CASES all states", "NVRLAW;CASES", "NVRLAW;CASES"},
        {"NVRLAW;CASES remark\twith a description", "NVRLAW;CASES remark", "NVRLAW;CASES remark\twith a description"},
        {"@DESC;ONLY", "@DESC;ONLY", "@DESC;ONLY"},
        {"", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("entry \"" + row.entry + "\"");
        EXPECT_EQ(sourceOfEntry(row.entry), row.shown);
        EXPECT_EQ(resultForEntry(row.entry), row.result);
    }
}

// Tabs after the first belong to the description, as in "one\ttwo". A source that ends in a tab
// gives the same empty description as one with no tab.
TEST(CatalogueRules, AChosenSourceSplitsAtItsFirstTab)
{
    struct Row {
        std::string chosen, source, description;
    };
    const std::vector<Row> rows = {
        {"ARDLAW;CASES\tArdenian court cases", "ARDLAW;CASES", "Ardenian court cases"},
        {"MYLIB;MYFILE", "MYLIB;MYFILE", ""},
        {"A;B\tone\ttwo", "A;B", "one\ttwo"},
        {"A;B\t", "A;B", ""},
    };
    for (const Row& row : rows) {
        const ChosenSource split = splitChosenSource(row.chosen);
        EXPECT_EQ(split.source, row.source) << row.chosen;
        EXPECT_EQ(split.description, row.description) << row.chosen;
    }
}
