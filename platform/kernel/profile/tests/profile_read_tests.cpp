/*
 * Checks what the read calls return for well-formed profile text: strings, defaults, name lists,
 * integers and whole sections. Table rows for getString go through one checker, which writes the
 * row's file, passes a marked buffer and compares the bytes and the result. Integer rows rebuild a
 * one-key file each time. The last two tests cover the calls that return strings and vectors, and
 * a file that changes between two reads.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/kernel/profile/profile.h"
#include "platform/kernel/profile/tests/profile_test_files.h"

namespace platform::profile {
namespace {

using namespace std::string_literals;
using testing::ProfileFileTest;
using testing::visible;

// Shared input for the value rows. The blanks around PageThreshhold, the empty ClientIDMask and
// the blanks inside the quotes are each what some row tests, so tidying this text would take away
// its cases.
const std::string kOptions = "; written by the installer\r\n"
                             "[Options]\r\n"
                             "Timeout=10\r\n"
                             "  PageThreshhold  =   7   \r\n"
                             "ClientIDMask=\r\n"
                             "Quoted=\"  spaced  \"\r\n"
                             "\r\n"
                             "[Applications]\r\n"
                             "App1=2,Microsoft Word 6.0,C:\\WINWORD\\WINWORD.EXE,0\r\n"
                             "App2=5,None - Stay in QUIRA,C:\\QUIRA\\QUIRA.EXE\r\n";

// A null key asks for the key list of the section, and a null section as well asks for the section
// list. The expected bytes need the s suffix, since a plain literal would lose its terminators on
// the way into the string.
struct ReadRow {
    const char* rule;
    std::optional<std::string> file;  // nullopt: no file at all
    const char* section;
    const char* key;
    const char* def;
    int size;
    std::string expected;  // every byte the call must write, terminators included; nothing after
    int result;
};

class ProfileRead : public ProfileFileTest {
protected:
    // Passes only if the result, the written bytes and the untouched rest of the buffer are all as
    // the row says. Names the rule in each message, since many rows share these lines.
    void check(const ReadRow& row)
    {
        SCOPED_TRACE(row.rule);
        const auto path = file();
        // Rows share one path, so the file of the row before must go, or a row without a file
        // would read that one.
        std::filesystem::remove(path);
        if (row.file)
            put(path, *row.file);
        // Eight marks lie beyond the stated size to catch writes past the end. For size -4 the
        // conversion to size_t wraps, and adding 8 brings it back to 4, so the buffer still has
        // room to show a stray write.
        std::string buffer(static_cast<size_t>(row.size) + 8, '#');
        const int got = getString(path, row.section, row.key, row.def, buffer.data(), row.size);
        EXPECT_EQ(got, row.result) << row.rule;
        EXPECT_EQ(visible(buffer.substr(0, row.expected.size())), visible(row.expected)) << row.rule;
        // The search starts right after the expected bytes. With size 0 or less nothing is
        // expected, so the whole buffer must still be marks.
        EXPECT_EQ(buffer.find_first_not_of('#', row.expected.size()), std::string::npos)
            << row.rule << ": wrote past the expected bytes: " << visible(buffer);
    }
};

TEST_F(ProfileRead, ValuesAndDefaults)
{
    // The size rows turn on the terminator: "10" needs 3 bytes, so size 3 returns 2 and size 2
    // leaves "1" with result 1. Defaults are cut in the same way but keep their leading blanks, so
    // "  d" counts 3.
    const ReadRow rows[] = {
        {"plain value", kOptions, "Options", "Timeout", "", 16, "10\0"s, 2},
        {"section and key ignore case", kOptions, "OPTIONS", "timeout", "", 16, "10\0"s, 2},
        {"given names are trimmed", kOptions, "  Options\t", " Timeout ", "", 16, "10\0"s, 2},
        {"line trimmed, value loses leading blanks", kOptions, "Options", "PageThreshhold", "", 16, "7\0"s, 1},
        {"empty value is a value, not the default", kOptions, "Options", "ClientIDMask", "dflt", 16, "\0"s, 0},
        {"one pair of quotes removed, inner blanks kept", kOptions, "Options", "Quoted", "", 16, "  spaced  \0"s, 10},
        {"commas and backslashes are plain text", kOptions, "Applications", "App2", "", 64,
         "5,None - Stay in QUIRA,C:\\QUIRA\\QUIRA.EXE\0"s, 41},
        {"missing key gives the default", kOptions, "Options", "Nothing", "deflt", 16, "deflt\0"s, 5},
        {"missing section gives the default", kOptions, "Toolbar", "Path", "none", 16, "none\0"s, 4},
        {"missing file gives the default", std::nullopt, "Options", "Timeout", "15", 16, "15\0"s, 2},
        {"default loses trailing blanks only", kOptions, "Options", "Nothing", "  d  \t", 16, "  d\0"s, 3},
        {"null default is empty", kOptions, "Options", "Nothing", nullptr, 16, "\0"s, 0},
        {"value cut to size-1", kOptions, "Options", "Timeout", "", 2, "1\0"s, 1},
        {"value that just fits", kOptions, "Options", "Timeout", "", 3, "10\0"s, 2},
        {"default cut to size-1", kOptions, "Options", "Nothing", "abcdef", 4, "abc\0"s, 3},
        {"size 1 gives empty and 0", kOptions, "Options", "Timeout", "", 1, "\0"s, 0},
        {"size 0 leaves the buffer alone", kOptions, "Options", "Timeout", "", 0, ""s, 0},
        {"negative size leaves the buffer alone", kOptions, "Options", "Timeout", "", -4, ""s, 0},
    };
    for (const auto& row : rows)
        check(row);
}

TEST_F(ProfileRead, LineRules)
{
    // The bracket and equals rows pull in opposite directions: a section name runs to the last
    // closing bracket, so "[a]b]" names "a]b", while a key ends at the first equals sign, so "k =
    // a=b" has the value "a=b". Quotes come off once: two on each side of x leave one on each
    // side, 3 characters.
    const ReadRow rows[] = {
        {"first section of a name wins", "[s]\r\nk=first\r\n[S]\r\nk=second\r\nonly=2nd\r\n", "s", "k", "", 16,
         "first\0"s, 5},
        {"keys of a later duplicate section are not seen", "[s]\r\nk=1\r\n[S]\r\nonly=2nd\r\n", "s", "only", "-", 16,
         "-\0"s, 1},
        {"first key of a name wins", "[s]\r\nk=first\r\nK=second\r\n", "s", "k", "", 16, "first\0"s, 5},
        {"section name trimmed inside the brackets", "[  spaced name \t]\r\nk=v\r\n", "spaced name", "k", "", 16,
         "v\0"s, 1},
        {"section name runs to the last bracket", "[a]b]\r\nk=v\r\n", "a]b", "k", "", 16, "v\0"s, 1},
        {"text after the closing bracket is ignored", "[a] ; note\r\nk=v\r\n", "a", "k", "", 16, "v\0"s, 1},
        {"a bracket line without close is a key", "[s]\r\n[odd=1\r\n", "s", "[odd", "", 16, "1\0"s, 1},
        {"key name ends at the first equals sign", "[s]\r\nk = a=b\r\n", "s", "k", "", 16, "a=b\0"s, 3},
        {"a line without equals is a key without value", "[s]\r\nflag\r\n", "s", "flag", "dflt", 16, "\0"s, 0},
        {"comment lines are not keys", "[s]\r\n;k=1\r\n", "s", ";k", "none", 16, "none\0"s, 4},
        {"lines before the first section are not keys", "k=1\r\n[s]\r\n", "s", "k", "none", 16, "none\0"s, 4},
        {"quotes must match", "[s]\r\nk=\"abc'\r\n", "s", "k", "", 16, "\"abc'\0"s, 5},
        {"single quotes removed too", "[s]\r\nk='abc'\r\n", "s", "k", "", 16, "abc\0"s, 3},
        {"a lone quote stays", "[s]\r\nk=\"\r\n", "s", "k", "", 16, "\"\0"s, 1},
        {"two quotes give empty", "[s]\r\nk=\"\"\r\n", "s", "k", "x", 16, "\0"s, 0},
        {"only one pair removed", "[s]\r\nk=\"\"x\"\"\r\n", "s", "k", "", 16, "\"x\"\0"s, 3},
        {"LF line ends", "[s]\nk=v\nj=w\n", "s", "j", "", 16, "w\0"s, 1},
        {"tabs trimmed", "\t[s]\t\r\n\tk\t=\tv\t\r\n", "s", "k", "", 16, "v\0"s, 1},
        {"accented names ignore case", "[Caf\xE9]\r\n\xC9t\xE9=summer\r\n", "CAF\xC9", "\xE9T\xC9", "", 16, "summer\0"s,
         6},
        {"an empty key name names nothing", "[s]\r\n=v\r\n", "s", "", "none", 16, "none\0"s, 4},
    };
    for (const auto& row : rows)
        check(row);
}

TEST_F(ProfileRead, KeyAndSectionLists)
{
    // As a list these keys take 11 bytes, each name with its terminator, and the final terminator
    // makes 12. That is the edge the size rows test.
    const std::string twoKeys = "[s]\r\nalpha=1\r\nbeta=2\r\n";
    // At size 11 nine bytes are kept and "beta" becomes "bet". At size 8 the cut falls after
    // alpha's own terminator, so three terminators stand in a row and the result is 6. A key
    // without an equals sign is left out of the list, although a read by its name finds it.
    const ReadRow rows[] = {
        {"key list ends in two terminators, result excludes the last", twoKeys, "s", nullptr, "", 32,
         "alpha\0beta\0\0"s, 11},
        {"key list that just fits", twoKeys, "s", nullptr, "", 12, "alpha\0beta\0\0"s, 11},
        {"key list one short: last name cut, result size-2", twoKeys, "s", nullptr, "", 11, "alpha\0bet\0\0"s, 9},
        {"key list cut inside the first name", twoKeys, "s", nullptr, "", 5, "alp\0\0"s, 3},
        {"key list cut exactly after a name", twoKeys, "s", nullptr, "", 8, "alpha\0\0\0"s, 6},
        {"key list size 2", twoKeys, "s", nullptr, "", 2, "\0\0"s, 0},
        {"key list size 1", twoKeys, "s", nullptr, "", 1, "\0"s, 0},
        {"key list size 0", twoKeys, "s", nullptr, "", 0, ""s, 0},
        {"key list keeps file order and spelling", "[s]\r\nZed=1\r\nalpha=2\r\nMid=\r\n", "S", nullptr, "", 32,
         "Zed\0alpha\0Mid\0\0"s, 14},
        {"key list skips comments, blanks and lines without equals", "[s]\r\n;c=1\r\n\r\nflag\r\nk=1\r\n", "s", nullptr,
         "", 32, "k\0\0"s, 2},
        {"key list names a duplicate once", "[s]\r\nk=1\r\nK=2\r\nj=3\r\n", "s", nullptr, "", 32, "k\0j\0\0"s, 4},
        {"key list of a missing section gives the default", twoKeys, "t", nullptr, "none", 32, "none\0\0"s, 4},
        {"key list of an empty section gives the default", "[s]\r\n; only a comment\r\n", "s", nullptr, "", 32, "\0\0"s,
         0},
        {"key list of a missing file gives the default", std::nullopt, "s", nullptr, "", 32, "\0\0"s, 0},
        {"section list", "x=1\r\n[one]\r\n[Two]\r\nk=v\r\n[ONE]\r\n", nullptr, nullptr, "", 32, "one\0Two\0\0"s, 8},
        {"section list of a missing file gives the default", std::nullopt, nullptr, nullptr, "d", 32, "d\0\0"s, 1},
    };
    for (const auto& row : rows)
        check(row);
}

// The default is signed and the result unsigned, so a negative default shows how it is brought
// down to 16 bits.
struct IntRow {
    const char* rule;
    const char* value;  // nullptr: the key is missing
    int def;
    UINT expected;
};

TEST_F(ProfileRead, Integers)
{
    // Results are taken modulo 65536: 70000 - 65536 = 4464, and -1 becomes 65535. The default
    // stands in only for a missing key or an empty value; text without leading digits counts as 0,
    // so "0x10" stops at the x and gives 0.
    const IntRow rows[] = {
        {"plain number", "5", 0, 5},
        {"leading digits, the rest ignored", "12abc", 0, 12},
        {"decimal point ends the number", "3.9", 0, 3},
        {"leading blanks of the value are gone", "   8", 0, 8},
        {"plus sign", "+7", 0, 7},
        {"minus one is 65535", "-1", 0, 65535},
        {"no digits gives 0, not the default", "abc", 9, 0},
        {"a sign alone gives 0", "-", 9, 0},
        {"hex is not read", "0x10", 9, 0},
        {"quotes are removed first", "\"42\"", 0, 42},
        {"16-bit arithmetic wraps", "70000", 0, 4464},
        {"65535 fits", "65535", 0, 65535},
        {"empty value gives the default", "", 9, 9},
        {"missing key gives the default", nullptr, 15, 15},
        {"negative default comes back as 16 bits", nullptr, -1, 65535},
    };
    for (const auto& row : rows) {
        const auto path = file();
        // A null value writes the header alone, which keeps a missing key apart from the key with
        // nothing after its equals sign.
        put(path, row.value ? "[Options]\r\nTimeout=" + std::string(row.value) + "\r\n" : "[Options]\r\n");
        EXPECT_EQ(getInt(path, "options", "TIMEOUT", row.def), row.expected) << row.rule;
    }
    EXPECT_EQ(getInt(file("MISSING.INI"), "Options", "Timeout", 5), 5) << "missing file";
    // A null name does not ask for a list here as it does with getString; it gives the default.
    EXPECT_EQ(getInt(file(), nullptr, "Timeout", 5), 5) << "null section";
    EXPECT_EQ(getInt(file(), "Options", nullptr, 5), 5) << "null key";
}

TEST_F(ProfileRead, WholeSectionForScripts)
{
    const auto path = file();
    put(path, "[SavedSearchList]\r\n"
              "first=1 a~b\r\n"
              "flag\r\n"
              "Second = 'quoted'\r\n"
              "FIRST=duplicate\r\n"
              ";comment=x\r\n"
              "third=\r\n"
              "[Other]\r\n"
              "x=1\r\n");
    // File order and the spelling of the first occurrence are kept. "flag" has no equals sign,
    // FIRST repeats first in another case and the comment is no key, so three of the six lines
    // remain.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"first", "1 a~b"}, {"Second", "quoted"}, {"third", ""}};
    EXPECT_EQ(readSection(path, "savedsearchlist"), expected);
    EXPECT_TRUE(readSection(path, "Missing").empty());
    EXPECT_TRUE(readSection(file("NONE.INI"), "Other").empty());

    EXPECT_EQ(keyNames(path, "SAVEDSEARCHLIST"), (std::vector<std::string>{"first", "Second", "third"}));
    EXPECT_EQ(sectionNames(path), (std::vector<std::string>{"SavedSearchList", "Other"}));
    EXPECT_EQ(readString(path, "other", "X"), std::optional<std::string>("1"));
    // Found by name with an empty value, though the whole-section read leaves this line out. A key
    // that is not there at all gives nullopt instead.
    EXPECT_EQ(readString(path, "SavedSearchList", "flag"), std::optional<std::string>(""));
    EXPECT_EQ(readString(path, "other", "y"), std::nullopt);
}

// Guards against keeping parsed contents between calls: a cached copy would still answer "before"
// on the second read.
TEST_F(ProfileRead, EachReadSeesTheFileAsItIsNow)
{
    const auto path = file();
    put(path, "[s]\r\nk=before\r\n");
    EXPECT_EQ(readString(path, "s", "k"), std::optional<std::string>("before"));
    put(path, "[s]\r\nk=after\r\n");  // another program changes the file
    char buffer[16];
    // The second read goes through the buffer form, so both ways of reading are covered; 5 is the
    // length of "after".
    EXPECT_EQ(getString(path, "s", "k", "", buffer, sizeof buffer), 5);
    EXPECT_STREQ(buffer, "after");
}

}  // namespace
}  // namespace platform::profile
