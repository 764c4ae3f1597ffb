// LoadString's copy rules: truncation, the terminator, missing strings and
// buffers too small to hold anything.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/resources/load_string.h"
#include "platform/resources/resource_script_parser.h"

namespace {

constexpr char kMarker = '@';
constexpr int kBufferBytes = 16;

TEST(LoadString, CopiesWithTruncationAndTerminator)
{
    ResourceScript script = parseResourceScript("STRINGTABLE\nBEGIN\n 1, \"Hello\"\n 2, \"\"\nEND\n", "t.rc");
    struct Row {
        uint16_t id;
        int size;
        int expectedCount;
        const char* expectedText;  // nullptr: the buffer must stay untouched
    };
    const Row rows[] = {
        {1, 16, 5, "Hello"}, {1, 6, 5, "Hello"},  // exactly room for the terminator
        {1, 5, 4, "Hell"},   {1, 2, 1, "H"},      {1, 1, 0, ""},
        {1, 0, 0, nullptr},  {1, -3, 0, nullptr}, {3, 8, 0, ""},  // missing
        {3, 0, 0, nullptr},  {2, 8, 0, ""},                       // present but empty
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("id " + std::to_string(row.id) + ", size " + std::to_string(row.size));
        char buffer[kBufferBytes];
        std::memset(buffer, kMarker, sizeof buffer);
        EXPECT_EQ(row.expectedCount, loadStringInto(script, row.id, buffer, row.size));
        if (row.expectedText == nullptr) {
            EXPECT_EQ(kMarker, buffer[0]);
            continue;
        }
        EXPECT_STREQ(row.expectedText, buffer);
        // Nothing past the terminator is written.
        EXPECT_EQ(kMarker, buffer[std::strlen(row.expectedText) + 1]);
    }
    EXPECT_EQ(0, loadStringInto(script, 1, nullptr, 10));
}

}  // namespace
