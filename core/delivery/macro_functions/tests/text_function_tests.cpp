// The string functions as a macro calls them: DCHARTYPE, DLOBSTER, DCHAR,
// DLASTCHAR and DINSTR.
#include "core/delivery/macro_functions/tests/macro_library.h"
#include "platform/kernel/dos.h"

#include <gtest/gtest.h>

#include <string>

using namespace core::tests;
using namespace core::macro::tests;

namespace {

// The limit and one character over it. They are file-wide, so the rows can hold c_str() pointers
// to them.
const std::string k300(300, 'a');
const std::string k301(301, 'a');

}  // namespace

TEST(CharacterType, ClassifiesTheTextFromItsLastCharacterToItsFirst)
{
    struct Row {
        const char* text;
        int16_t type;
    };
    // One blank makes the class 4 whatever letters or digits surround it, while one other
    // character, such as a tab, a dot or a hyphen, makes it 0. The bytes E9 and E8 count as
    // letters; their literal is split because the 9 would be read as part of the escape.
    const Row rows[] = {
        {"abc", 1},
        {"123", 2},
        {"a1", 3},
        {"1a", 3},
        {"a 1", 4},
        {"a-1", 0},
        {"", 0},
        {"Z\xFCrich", 1},
        {"ab ", 4},
        {" ", 4},
        {"a1 b2", 4},
        {"a\t1", 0},
        {"12.5", 0},
        {nullptr, 0},
        {"\xE9\xE8"
         "9",
         3},
    };
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        for (const auto& row : rows)
            EXPECT_EQ(macro.charType(row.text), row.type) << "text \"" << textOf(row.text) << "\"";
    });
}

TEST(Lobster, TransformsACopyOfTheText)
{
    struct Row {
        const char* text;
        int16_t operation;
        const char* result;
    };
    // The cut to 300 characters leaves yes with 297 blanks, which is not the word yes. These
    // strings are named because the rows keep only pointers into them.
    const std::string yesLong = "yes" + std::string(300, ' ');
    // 302 characters, of which the cut drops just the two c.
    const std::string upperLong = std::string(300, 'b') + "cc";
    const std::string upperCut(300, 'B');
    const Row rows[] = {
        {"C:\\DOCS", 1, "C:\\DOCS\\"},
        {"C:\\DOCS\\", 1, "C:\\DOCS\\"},
        {"", 1, ""},
        {"C:\\", 2, "C:\\"},
        {"C:\\DOCS\\", 2, "C:\\DOCS"},
        {"C:\\DOCS", 2, "C:\\DOCS"},
        {"\\", 2, ""},
        {"1:\\", 2, "1:"},
        {"&File", 3, "&&File"},
        {"A&&B", 3, "A&&&&B"},
        {"&File && &Edit", 4, "File  Edit"},
        {"yes", 5, "Y"},
        {"Y", 5, "Y"},
        {"No", 5, "N"},
        {"n", 5, "N"},
        {"yess", 5, ""},
        {"", 5, ""},
        {"say \"hi\"", 6, "say 'hi'"},
        {"  a  ", 7, "  a"},
        {"  a  ", 8, "a  "},
        {"  a  ", 10, "a"},
        {"   ", 10, ""},
        {"", 7, ""},
        {"", 8, ""},
        {"", 10, ""},
        {"stra\xDF"
         "e",
         11,
         "STRA\xDF"
         "E"},
        {"\xE4\xF6", 11, "\xC4\xD6"},
        {"MIXED case", 11, "MIXED CASE"},
        {"MIXED Case", 12, "mixed case"},
        {"abc", 0, ""},
        {"abc", 13, ""},
        {"abc", -1, ""},
        {nullptr, 1, ""},
        {k301.c_str(), 1, ""},
        {k301.c_str(), 2, ""},
        {k301.c_str(), 3, ""},
        {k301.c_str(), 4, ""},
        {k301.c_str(), 6, ""},
        {k301.c_str(), 7, ""},
        {k301.c_str(), 8, ""},
        {k301.c_str(), 10, ""},
        {yesLong.c_str(), 5, ""},
        {upperLong.c_str(), 11, upperCut.c_str()},
        {k301.c_str(), 12, k300.c_str()},
    };
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        for (const auto& row : rows)
            EXPECT_EQ(macro.lobster(row.text, row.operation), row.result)
                << "operation " << row.operation << " on \"" << textOf(row.text).substr(0, 40) << "\"";
    });
}

TEST(Lobster, CutsAGrowingTextAtThreeHundredCharacters)
{
    struct Row {
        std::string text;
        int16_t operation;
        std::string result;
    };
    // In the fourth row the doubled ampersand needs characters 300 and 301, so only its first half
    // is kept. Operation 6 swaps one character for one, so a full text still fits.
    const Row rows[] = {
        {k300, 1, k300},                                           // the backslash does not fit
        {std::string(299, 'a'), 1, std::string(299, 'a') + "\\"},  // it just fits
        {std::string(300, '&'), 3, std::string(300, '&')},         // 150 doubled
        {std::string(299, 'a') + "&", 3, std::string(299, 'a') + "&"},
        {k300, 6, k300},
    };
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        for (const auto& row : rows)
            EXPECT_EQ(macro.lobster(row.text.c_str(), row.operation), row.result)
                << "operation " << row.operation << " on " << row.text.size() << " characters";
    });
}

TEST(Lobster, LeavesTheMacrosTextAsItWas)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        // 304 characters. Operation 11 cuts its operand by writing a null at index 300, which
        // would show here if it were done to this text.
        std::string text = k301 + "YES";
        const std::string before = text;
        EXPECT_EQ(macro.lobster(text.c_str(), 11), std::string(300, 'A'));
        EXPECT_EQ(text, before) << "the first 300 characters are taken from a copy";
    });
}

TEST(Lobster, ReadsTheEnvironmentByNameWithoutRegardToCase)
{
    struct Row {
        const char* name;
        const char* value;
    };
    // A name ends at a blank or an equals sign, so QUIRA =x asks for QUIRA. QUIR and QUIRAS find
    // nothing because whole names are compared, not beginnings. An unknown variable and an empty
    // one answer alike.
    const Row rows[] = {
        {"TEMP", "C:\\TEMP"},
        {"temp", "C:\\TEMP"},
        {"Quira", "C:\\QUIRA\\DATA"},
        {"QUIRA =x", "C:\\QUIRA\\DATA"},
        {"QUIR", ""},
        {"QUIRAS", ""},
        {"", ""},
        {"EMPTY", ""},
        {"PATH", "C:\\WINDOWS;C:\\WINDOWS\\SYSTEM"},
    };
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        m.machine.dos().setenv("QUIRA", "C:\\QUIRA\\DATA");
        m.machine.dos().setenv("EMPTY", "");
        for (const auto& row : rows)
            EXPECT_EQ(macro.lobster(row.name, 9), row.value) << "variable \"" << row.name << "\"";
    });
}

TEST(Lobster, AnswersNothingWhenItsCopyCannotBeHad)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        // 99 names no operation, so this yields the pointer that stands for no answer, to be
        // compared with the one below.
        const char* empty = macro.lobsterAnswer("", 99);
        const int before = m.machine.accounting().live(platform::Counted::Global);
        // Makes the next global allocation fail, which is the one for DLOBSTER's copy.
        m.machine.faults().failGlobalAllocation(1);
        const char* answer = macro.lobsterAnswer("C:\\DOCS", 1);
        // Compares the pointers, not the characters; the next line looks at the text.
        EXPECT_EQ(answer, empty) << "the library's empty answer";
        EXPECT_STREQ(answer, "");
        EXPECT_EQ(macro.lobster("C:\\DOCS", 1), "C:\\DOCS\\") << "the next call has its memory";
        EXPECT_EQ(m.machine.accounting().live(platform::Counted::Global), before) << "the copy is freed";
    });
}

TEST(Char, AnswersTheOneCharacterTextOfACode)
{
    struct Row {
        int16_t code;
        std::string text;
    };
    // Code 0 gives an empty text because its character is the terminating null; 256 and the
    // negative codes lie outside the range and give one too.
    const Row rows[] = {
        {65, "A"}, {32, " "}, {92, "\\"}, {255, "\xFF"}, {0, ""}, {256, ""}, {-1, ""}, {-32768, ""},
    };
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        for (const auto& row : rows)
            EXPECT_EQ(macro.character(row.code), row.text) << "code " << row.code;
    });
}

TEST(LastChar, FindsTheLastOccurrenceOfTheFirstCharacter)
{
    struct Row {
        const char* text;
        const char* character;
        int16_t position;
    };
    // The last backslash of C:\DOCS\A.TXT is at index 7, so at position 8. Of .x only the dot is
    // looked for, and A does not match a: case counts here, unlike in DINSTR.
    const Row rows[] = {
        {"C:\\DOCS\\A.TXT", "\\", 8},
        {"C:\\DOC\\A", "\\", 7},
        {"a.b.c", ".x", 4},
        {"abc", "d", 0},
        {"abc", "A", 0},
        {"abc", "", 0},
        {"", "a", 0},
        {nullptr, "a", 0},
        {"abc", nullptr, 0},
        {"aaa", "a", 3},
    };
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        for (const auto& row : rows)
            EXPECT_EQ(macro.lastChar(row.text, row.character), row.position)
                << "\"" << textOf(row.character) << "\" in \"" << textOf(row.text) << "\"";
    });
}

TEST(InStr, FindsThePatternAtOrAfterTheStartWithoutRegardToCase)
{
    struct Row {
        int16_t start;
        const char* text;
        const char* pattern;
        int16_t position;
    };
    // Start and answer both count from 1: from 3, abcabc has its next bc at 5, and from 6 only the
    // last c is left. A start below 1 or past the end answers 0. A null pattern acts as an empty
    // one and is found at the start itself.
    const Row rows[] = {
        {1, "abcabc", "BC", 2}, {3, "abcabc", "bc", 5},  {5, "abcabc", "bc", 5},
        {6, "abcabc", "bc", 0}, {5, "abcabc", "bca", 0}, {1, "abc", "abcd", 0},
        {1, "abc", "x", 0},     {0, "abcabc", "bc", 0},  {-3, "abcabc", "bc", 0},
        {7, "abcabc", "bc", 0}, {99, "abc", "a", 0},     {1, nullptr, "a", 0},
        {1, "abc", nullptr, 1}, {2, "abc", "", 2},       {1, "x\xC4\xD6", "\xE4\xF6", 2},
    };
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        MacroLibrary macro{lib};
        for (const auto& row : rows)
            EXPECT_EQ(macro.inStr(row.start, row.text, row.pattern), row.position)
                << "\"" << textOf(row.pattern) << "\" in \"" << textOf(row.text) << "\" from " << row.start;
    });
}
