// The size limit of the saved search section.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/saved_search/saved_list_limit.h"

namespace core::saved {
namespace {

// count names of `length` characters each.
std::vector<std::string> names(std::size_t count, std::size_t length)
{
    std::vector<std::string> list;
    for (std::size_t i = 0; i < count; ++i) {
        list.push_back(std::string(length, static_cast<char>('a' + i % 26)));
    }
    return list;
}

std::vector<std::string> joined(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST(SavedListLimit, CountsNamesWithTheirNulsAndDeletesTheOldestFirst)
{
    struct Row {
        const char* label;
        std::vector<std::string> list;
        std::size_t length;
        bool over;
        std::size_t deleted;
    };
    const Row rows[] = {
        {"empty", {}, 0, false, 0},
        {"one name", {"tort"}, 5, false, 0},
        {"exactly 985", names(5, 196), 985, false, 0},
        {"986", joined(names(4, 196), {std::string(197, 'z')}), 986, true, 1},
        // a long oldest name goes first, and one is enough
        {"one old long name", joined({std::string(100, 'o')}, names(30, 29)), 1001, true, 1},
        // old names go one at a time until the list fits
        {"short old names", joined(names(10, 1), names(33, 29)), 1010, true, 11},
        // the list and its final NUL exactly fill the 1024 bytes
        {"1023", joined(names(31, 31), {std::string(30, 'z')}), 1023, true, 2},
        // more than the 1024 bytes hold: the read reports 1022
        {"1024", names(32, 31), 1022, true, 2},
        {"too long to read", names(40, 33), 1022, true, 12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(row.length, savedNamesListLength(row.list));
        EXPECT_EQ(row.over, savedNamesOverLimit(row.list));
        EXPECT_EQ(row.deleted, oldestEntriesToDelete(row.list));
    }
}

}  // namespace
}  // namespace core::saved
