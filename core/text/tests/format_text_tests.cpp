// The bounded formatter: its three conversions, the bound, and what it does
// with conversions it does not know or cannot fill.
#include "core/text/format_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

using namespace core;

namespace {

struct Row {
    int size;
    const char* format;
    std::vector<FormatArg> args;
    std::string expected;
};

// Formats into a buffer of row.size bytes followed by guard bytes.
void checkRow(const Row& row)
{
    std::vector<char> buffer(static_cast<size_t>(row.size) + 4, '#');
    const int length = formatTextArgs(buffer.data(), row.size, row.format, row.args);
    const std::string got(buffer.data());
    EXPECT_EQ(got, row.expected) << "format \"" << row.format << "\" size " << row.size;
    EXPECT_EQ(length, static_cast<int>(got.size())) << "format \"" << row.format << "\"";
    EXPECT_EQ(std::string(buffer.data() + row.size, 4), "####") << "wrote past " << row.size << " bytes";
}

}  // namespace

TEST(FormatText, FillsTemplatesWithinTheBound)
{
    const Row rows[] = {
        {5, "%d of %d", {12, 34}, "12 o"},
        {64, "%d of %d", {12, 34}, "12 of 34"},
        {6, "%d of %d", {12345, 34}, "12345"},
        {3, "%d", {12345}, "12"},
        {64, "Document %d (of %d)", {int16_t{2}, int16_t{7}}, "Document 2 (of 7)"},
        {64, "%d", {-5}, "-5"},
        {64, "%d", {uint16_t{65535}}, "-1"},  // a 16-bit argument is signed
        {64, "%d", {70000}, "4464"},          // a wider one gives its low word
        {64, "%ld", {70000}, "70000"},
        {64, "%ld", {INT32_MIN}, "-2147483648"},
        {64, "%Fs [%Fs]", {"QUIRASEE", "1 NVR 10"}, "QUIRASEE [1 NVR 10]"},
        {8, "%Fs!", {"abcdefghij"}, "abcdefg"},
        {64, "QUIRA-MERVA Tessaline Version %s", {"4.0"}, "QUIRA-MERVA Tessaline Version "},
        {64, "[SIGNON(%Fs,%Fs)]", {"ID1", "client"}, "[SIGNON(ID1,client)]"},
        {1, "abc", {}, ""},
    };
    for (const auto& row : rows)
        checkRow(row);
}

TEST(FormatText, DropsWhatItCannotConvert)
{
    const char* nullText = nullptr;
    const Row rows[] = {
        {64, "100%% sure", {}, "100 sure"},  // "%%" is not a conversion here
        {64, "%x%c%u", {1, 2, 3}, ""},
        {64, "%lu", {5}, "u"},  // "%l" not followed by "d"
        {64, "%Fx", {"a"}, "x"},
        {64, "end %", {}, "end "},
        {64, "%d and %Fs", {}, " and "},  // no arguments
        {64, "%Fs", {7}, ""},             // a number where a text belongs
        {64, "%d", {"7"}, ""},            // a text where a number belongs
        {64, "<%Fs>", {nullText}, "<>"},
        {64, "%d %d %d", {1, 2}, "1 2 "},
    };
    for (const auto& row : rows)
        checkRow(row);
}

TEST(FormatText, TheTemplateFormTakesTypedArguments)
{
    char dest[32];
    const char* name = "RUZARUV'U";
    const int16_t screens = 3;
    const long documents = 1200;
    EXPECT_EQ(formatText(dest, sizeof dest, "%Fs: %d/%ld", name, screens, documents), 17);
    EXPECT_STREQ(dest, "RUZARUV'U: 3/1200");
    EXPECT_EQ(formatText(dest, sizeof dest, "plain"), 5);
    EXPECT_STREQ(dest, "plain");
}

TEST(FormatText, NoDestinationOrSizeWritesNothing)
{
    char dest[4] = "abc";
    EXPECT_EQ(formatText(dest, 0, "%d", 1), 0);
    EXPECT_STREQ(dest, "abc");
    EXPECT_EQ(formatText(nullptr, 8, "%d", 1), 0);
    EXPECT_EQ(formatText(dest, sizeof dest, nullptr), 0);
    EXPECT_STREQ(dest, "");
}
