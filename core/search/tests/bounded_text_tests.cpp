// Template filling into fixed sizes.
#include <gtest/gtest.h>

#include <string>

#include "core/search/private/bounded_text.h"

namespace core::search::detail {
namespace {

TEST(FillTemplate, CutsToTheSizeAndDropsUnknownConversions)
{
    struct Row {
        const char* format;
        std::initializer_list<std::string_view> texts;
        std::size_t size;
        const char* filled;
    };
    const Row rows[] = {
        {"%Fs;%Fs", {"LIB", "FILE"}, 28, "LIB;FILE"},
        {"%d of %d", {"12", "34"}, 5, "12 o"},    // the scan goes on without looping
        {".bo;%Fs", {"abcdefgh"}, 8, ".bo;abc"},  // an inserted text is cut to the room left
        {"%Fs!", {"abcdef"}, 7, "abcdef"},        // no room for the literal after it
        {"a%xb%ldc", {"7"}, 10, "ab7c"},
        {"%Fs and %Fs", {"one"}, 20, "one and "},  // a missing text inserts nothing
        {"100%", {}, 10, "100"},
        {"abc", {}, 1, ""},
        {"abc", {}, 0, ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.filled, fillTemplate(row.format, row.texts, row.size))
            << "format \"" << row.format << "\", size " << row.size;
    }
}

TEST(FillTemplate, AppendingKeepsTheBufferTerminated)
{
    char buffer[8] = "abc";
    appendToBuffer(buffer, sizeof buffer, "defghij");
    EXPECT_STREQ("abcdefg", buffer);
    appendToBuffer(buffer, sizeof buffer, "x");
    EXPECT_STREQ("abcdefg", buffer);
}

}  // namespace
}  // namespace core::search::detail
