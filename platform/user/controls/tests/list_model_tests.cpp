/*
 * Checks the list behind a list box without any window: ordering, prefix and exact search,
 * selection in both kinds of list, and the storage limit. Most tests build their list through the
 * helper that adds strings one by one, then compare returned positions or the whole text order.
 * Positions are zero-based and shift as entries come and go, so later expectations depend on the
 * earlier calls in the same test.
 */
#include "platform/user/controls/list_model.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::user::ListModel;
using platform::user::SelectionKind;
using platform::user::Sorting;

namespace {

// Reads the entries in list order, so one comparison checks both content and position.
std::vector<std::string> texts(const ListModel& m)
{
    std::vector<std::string> out;
    for (int i = 0; i < m.count(); ++i)
        out.push_back(m.entry(i)->text);
    return out;
}

// Goes through add rather than insert, because only add puts a string in its sorted place.
ListModel filled(std::vector<std::string> items, Sorting sorting = Sorting::Unsorted,
                 SelectionKind kind = SelectionKind::Single)
{
    ListModel m(kind, sorting);
    for (auto& s : items)
        m.add(s);
    return m;
}

}  // namespace

TEST(ListModel, SortedListInsertsBeforeTheFirstGreaterStringWithoutRegardToCase)
{
    // Comparison ignores case, so "LIB;A" comes before "lib;file" because a precedes f. The
    // underscore (0x5F) lies between Z (0x5A) and a (0x61): it sorts before "a" only if letters
    // are folded to lower case, not upper.
    struct Row {
        std::vector<std::string> added;
        std::vector<std::string> expected;
    } rows[] = {
        {{"b", "a", "c"}, {"a", "b", "c"}},
        {{"Beta", "alpha", "ALPHA"}, {"alpha", "ALPHA", "Beta"}},  // equal keys keep their arrival order
        {{"lib;file", "LIB;A", "lib"}, {"lib", "LIB;A", "lib;file"}},
        {{"_x", "a"}, {"_x", "a"}},  // signs between Z and a sort before letters
    };
    for (auto& r : rows)
        EXPECT_EQ(texts(filled(r.added, Sorting::Sorted)), r.expected) << "first added: " << r.added.front();
}

TEST(ListModel, AddReturnsThePositionAndInsertNeverSorts)
{
    ListModel m(SelectionKind::Single, Sorting::Sorted);
    EXPECT_EQ(m.add("m"), 0);
    EXPECT_EQ(m.add("a"), 0);
    EXPECT_EQ(m.add("z"), 2);
    // The list is a, m, z here. Inserting at 1 puts "zz" before "m" despite the sorting, -1
    // appends at position 4, and 9 lies beyond the end and is refused.
    EXPECT_EQ(m.insert(1, "zz"), 1);
    EXPECT_EQ(m.insert(-1, "0"), 4);
    EXPECT_EQ(m.insert(9, "bad"), std::nullopt);
    EXPECT_EQ(texts(m), (std::vector<std::string>{"a", "zz", "m", "z", "0"}));
}

TEST(ListModel, FindStringStartsAfterTheIndexAndWraps)
{
    // A search begins one past the start index, wraps, and tries the start entry last. From 0,
    // "alp" finds "alps" at 2, while "alpha" comes all the way round to 0.
    ListModel m = filled({"Alpha", "beta", "alps", "Gamma", "ALP"});
    struct Row {
        int start;
        const char* prefix;
        int expected;
    } rows[] = {
        {-1, "alp", 0},                                                   // from the top
        {0, "alp", 2},                                                    // after the start
        {2, "ALP", 4},   {4, "alp", 0},                                   // wraps round to the top
        {0, "alpha", 0},                                                  // ... and back to the start entry itself
        {1, "gam", 3},   {3, "gam", 3}, {-1, "delta", -1}, {-1, "", -1},  // an empty prefix finds nothing
        {99, "beta", 1},  // a start beyond the list searches from the top
    };
    for (auto& r : rows)
        EXPECT_EQ(m.findPrefix(r.start, r.prefix), r.expected) << "start " << r.start << " prefix '" << r.prefix << "'";
    EXPECT_EQ(ListModel().findPrefix(-1, "a"), -1);
}

TEST(ListModel, FindExactMatchesTheWholeTextWithoutRegardToCase)
{
    ListModel m = filled({"ab", "abc", "ABC"});
    EXPECT_EQ(m.findExact(-1, "abc"), 1);
    EXPECT_EQ(m.findExact(1, "abc"), 2);
    EXPECT_EQ(m.findExact(-1, "a"), -1);
}

TEST(ListModel, SingleSelectionFollowsInsertsAndRemovals)
{
    ListModel m = filled({"a", "b", "c"});
    EXPECT_TRUE(m.select(1));
    // The selection belongs to the entry, not the number: "b" moves from 1 to 2 when a string goes
    // in ahead of it, and back to 1 when that string is removed.
    m.insert(0, "first");
    EXPECT_EQ(m.current(), 2);
    m.remove(0);
    EXPECT_EQ(m.current(), 1);
    m.remove(1);
    EXPECT_EQ(m.current(), -1) << "removing the selected entry clears the selection";
    EXPECT_FALSE(m.select(5));
    EXPECT_EQ(m.current(), -1);
    EXPECT_TRUE(m.select(0));
    EXPECT_FALSE(m.select(-1)) << "clearing answers LB_ERR, as Win16 does";
    EXPECT_EQ(m.current(), -1);
    EXPECT_FALSE(m.setSelected(0, true)) << "per-entry selection is for multiple-selection lists";
}

TEST(ListModel, MultipleSelectionKeepsAFlagPerEntry)
{
    ListModel m = filled({"a", "b", "c", "d"}, Sorting::Unsorted, SelectionKind::Multiple);
    EXPECT_FALSE(m.select(1)) << "a multiple-selection list has no single current entry";
    EXPECT_TRUE(m.setSelected(1, true));
    EXPECT_TRUE(m.setSelected(3, true));
    EXPECT_EQ(m.selectedIndexes(), (std::vector<int>{1, 3}));
    EXPECT_EQ(m.selectedCount(), 2);
    // Removing "b" takes its flag along, and the flag of "d" moves with it from 3 to 2.
    m.remove(1);
    EXPECT_EQ(m.selectedIndexes(), (std::vector<int>{2}));
    // Index -1 addresses all entries, here the three that remain.
    EXPECT_TRUE(m.setSelected(-1, true));
    EXPECT_EQ(m.selectedCount(), 3);
    // The ends may come in either order; 2 to 0 covers all three entries.
    EXPECT_TRUE(m.selectRange(2, 0, false));
    EXPECT_EQ(m.selectedCount(), 0);
    EXPECT_FALSE(m.setSelected(7, true));
}

TEST(ListModel, RefusesStringsBeyondItsCapacity)
{
    ListModel m;
    // Room for exactly three entries of the fixed overhead plus 5 bytes. Three four-character
    // strings use it up, so even "x" is refused.
    m.setCapacity(3 * (ListModel::kEntryOverheadBytes + 5));
    EXPECT_EQ(m.add("1234"), 0);
    EXPECT_EQ(m.add("1234"), 1);
    EXPECT_EQ(m.add("1234"), 2);
    EXPECT_EQ(m.add("x"), std::nullopt);
    EXPECT_EQ(m.count(), 3) << "a refused string leaves the list as it was";
    m.remove(0);
    // Removal gives the bytes back. Two entries are left, so the new one lands at 2.
    EXPECT_EQ(m.add("1234"), 2);
}
