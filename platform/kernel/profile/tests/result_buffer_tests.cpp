/*
 * Checks the routines that copy a profile answer into a caller's buffer, at sizes around the point
 * where it stops fitting. The tables go through checkRows, which verifies the returned count, the
 * bytes written and that the rest of the buffer is unchanged.
 */
#include "platform/kernel/profile/result_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/kernel/profile/tests/profile_test_files.h"

namespace platform::profile {
namespace {

using namespace std::string_literals;
using testing::visible;

struct BufferRow {
    int size;
    std::string written;  // all bytes the call writes; the rest stays '#'
    int result;
};

template <typename Copy>
void checkRows(const char* what, const std::vector<BufferRow>& rows, Copy copy)
{
    for (const auto& row : rows) {
        // The four spare bytes catch a write past the given size; a negative size gets the same
        // buffer as zero.
        std::string buffer(static_cast<size_t>(row.size < 0 ? 0 : row.size) + 4, '#');
        EXPECT_EQ(copy(buffer.data(), row.size), row.result) << what << " size " << row.size;
        EXPECT_EQ(visible(buffer.substr(0, row.written.size())), visible(row.written)) << what << " size " << row.size;
        EXPECT_EQ(buffer.find_first_not_of('#', row.written.size()), std::string::npos)
            << what << " size " << row.size << " wrote too much: " << visible(buffer);
    }
}

TEST(ResultBuffer, Text)
{
    checkRows("text",
              {{6, "hello\0"s, 5},
               {10, "hello\0"s, 5},
               {5, "hell\0"s, 4},
               {2, "h\0"s, 1},
               {1, "\0"s, 0},
               {0, ""s, 0},
               {-1, ""s, 0}},
              [](LPSTR buffer, int size) { return copyTextToBuffer("hello", buffer, size); });
    EXPECT_EQ(copyTextToBuffer("hello", nullptr, 10), 0);
}

TEST(ResultBuffer, NameList)
{
    const std::vector<std::string> names = {"ab", "cde"};
    // The full list takes 8 bytes and counts 7, leaving out the final null. Once cut, two bytes go
    // to the closing nulls, so size 7 keeps "ab\0cd" and returns 5.
    checkRows("list",
              {{8, "ab\0cde\0\0"s, 7},
               {20, "ab\0cde\0\0"s, 7},
               {7, "ab\0cd\0\0"s, 5},
               {5, "ab\0\0\0"s, 3},
               {4, "ab\0\0"s, 2},
               {3, "a\0\0"s, 1},
               {2, "\0\0"s, 0},
               {1, "\0"s, 0},
               {0, ""s, 0}},
              [&](LPSTR buffer, int size) { return copyNameListToBuffer(names, buffer, size); });
    checkRows("empty list", {{4, "\0"s, 0}},
              [](LPSTR buffer, int size) { return copyNameListToBuffer({}, buffer, size); });
}

TEST(ResultBuffer, DefaultInPlaceOfAList)
{
    // Unlike a cut list, a cut default ends in one null. Size 5 holds "none" and its terminator,
    // size 6 has room for the second, and both return 4.
    checkRows(
        "default",
        {{8, "none\0\0"s, 4}, {6, "none\0\0"s, 4}, {5, "none\0"s, 4}, {3, "no\0"s, 2}, {1, "\0"s, 0}, {0, ""s, 0}},
        [](LPSTR buffer, int size) { return copyDefaultAsListToBuffer("none", buffer, size); });
}

}  // namespace
}  // namespace platform::profile
