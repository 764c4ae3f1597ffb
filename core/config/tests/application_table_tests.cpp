// The [Applications] section: its value format, and the table with the type
// map loaded from it.
#include "core/config/application_table.h"
#include "core/config/config_files.h"
#include "core/session/tests/core_test_machine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace core;
using namespace core::config;

namespace {

// The outcome a row of the parsing table asks for, in the same four fields that describe() prints.
// An empty optional of it stands for a value that must give no row.
struct Expected {
    int16_t type;
    std::string name;
    std::string path;
    bool flag;
};

// Turns a parsed entry into text, so that a mismatch shows both whole rows in the failure message.
// Type 5, name "None", path "C:\DIR" and a clear flag give "5|None|C:\DIR|0". The overload for
// Expected must keep the same separators and the same "no row", since the test compares the two
// texts.
std::string describe(const std::optional<ApplicationEntry>& e)
{
    if (!e)
        return "no row";
    return std::to_string(e->type) + "|" + e->name + "|" + e->path + "|" + (e->flag ? "1" : "0");
}

std::string describe(const std::optional<Expected>& e)
{
    if (!e)
        return "no row";
    return std::to_string(e->type) + "|" + e->name + "|" + e->path + "|" + (e->flag ? "1" : "0");
}

// Replaces the whole section with `rows`, in their order. Keys must differ within one call,
// because writing a key a second time replaces its value instead of adding a row.
void writeApplications(std::initializer_list<std::pair<const char*, const char*>> rows)
{
    // A null key deletes the section, so that no row from earlier contents is counted by the
    // loader.
    WritePrivateProfileString(kApplicationsSection, nullptr, nullptr, kConfigFile);
    for (const auto& [key, value] : rows)
        WritePrivateProfileString(kApplicationsSection, key, value, kConfigFile);
}

}  // namespace

// The first two commas end the type and the name, and what follows is the path with an optional
// flag. The flag is recognised only by its place, a comma just before the last character, so a
// path may itself hold commas elsewhere.
TEST(ParseApplicationValue, SplitsTypeNamePathAndFlag)
{
    struct Row {
        const char* value;
        std::optional<Expected> expected;
    };
    // "C:\A,B,0" ends in ",0", which is taken off as a clear flag and leaves "C:\A,B". "C:\A,B"
    // loses ",B" in the same way, and since "B" is not "1" the flag is clear.
    // "C:\QUIRA,X\QUIRA.EXE" has no comma before its last character, so it stays whole and the
    // flag defaults to set.
    const Row rows[] = {
        {"2,Microsoft Word 6.0,C:\\WINWORD\\WINWORD.EXE,0",
         Expected{2, "Microsoft Word 6.0", "C:\\WINWORD\\WINWORD.EXE", false}},
        {"2,Microsoft Word 6.0,C:\\WINWORD\\WINWORD.EXE,1",
         Expected{2, "Microsoft Word 6.0", "C:\\WINWORD\\WINWORD.EXE", true}},
        {"2,Microsoft Word 6.0,C:\\WINWORD\\WINWORD.EXE",
         Expected{2, "Microsoft Word 6.0", "C:\\WINWORD\\WINWORD.EXE", true}},
        {"5,None,C:\\DIR,9", Expected{5, "None", "C:\\DIR", false}},  // only "1" sets the flag
        {"5,None,C:\\QUIRA,X\\QUIRA.EXE", Expected{5, "None", "C:\\QUIRA,X\\QUIRA.EXE", true}},
        {"5,None,C:\\A,B,0", Expected{5, "None", "C:\\A,B", false}},
        {"5,None,C:\\A,B", Expected{5, "None", "C:\\A", false}},  // ",B" reads as a flag
        {"4,,C:\\AMIPRO\\AMIPRO.EXE,1", Expected{4, "", "C:\\AMIPRO\\AMIPRO.EXE", true}},
        {"2,Name,X", Expected{2, "Name", "X", true}},  // too short to hold a flag
        {" 3 ,WordPerfect 6.0,C:\\WP.EXE", Expected{3, "WordPerfect 6.0", "C:\\WP.EXE", true}},
        {"12,Extra,C:\\EXTRA\\TOOL.EXE,1", Expected{12, "", "C:\\EXTRA\\TOOL.EXE", true}},  // no name from 10 on
        {"16,,C:\\T.EXE", Expected{16, "", "C:\\T.EXE", true}},
        {"2,Microsoft Word 6.0", std::nullopt},  // one comma
        {"2", std::nullopt},
        {"", std::nullopt},
        {"2,Name,", std::nullopt},    // empty path part
        {"2,Name,,0", std::nullopt},  // nothing left of the path without its flag
        {"17,Name,C:\\X.EXE", std::nullopt},
        {"-1,Name,C:\\X.EXE", std::nullopt},
        {"abc,Name,C:\\X.EXE", std::nullopt},
        {",Name,C:\\X.EXE", std::nullopt},
    };
    for (const auto& row : rows)
        EXPECT_EQ(describe(parseApplicationValue(row.value)), describe(row.expected))
            << "value \"" << row.value << "\"";
    EXPECT_EQ(describe(parseApplicationValue(nullptr)), "no row");
}

TEST(ApplicationTable, ALaterRowOfATypeWinsAndUnnamedRowsStayOutOfTheNames)
{
    tests::CoreTestMachine m(tests::Configuration::None);
    m.run([&](HINSTANCE) {
        writeApplications({
            {"WP60", "3,WordPerfect 6.0,C:\\WPWIN60\\WPWIN.EXE,1"},
            {"Broken", "2,Microsoft Word 6.0"},
            {"Quira", "5,None - Stay in QUIRA,C:\\QUIRA\\QUIRA.EXE"},
            {"WP60b", "3,WordPerfect 6.0 (second),D:\\WP\\WPWIN.EXE,0"},
            {"Extra", "11,,C:\\EXTRA.EXE"},
        });
        ApplicationTable table;
        ASSERT_EQ(loadApplicationTable(table, kConfigFile), ApplicationsLoad::Loaded);
        // Five rows were written, but "Broken" has a single comma and gives none. The others take
        // positions 0 to 3 in file order: WP60, Quira, WP60b, Extra.
        ASSERT_EQ(table.rows().size(), 4u);

        // Both rows of type 3 stay in rows(), while a lookup by type reaches only the later one,
        // with its D: path and clear flag.
        const ApplicationEntry* wp = table.rowByType(3);
        ASSERT_NE(wp, nullptr);
        EXPECT_EQ(wp->path, "D:\\WP\\WPWIN.EXE");
        EXPECT_FALSE(wp->flag);
        EXPECT_EQ(table.pathByType(5), "C:\\QUIRA\\QUIRA.EXE");
        // For a type without a row pathByType gives an empty text, where rowByType gives null and
        // has to be checked before use.
        EXPECT_EQ(table.pathByType(2), "") << "the broken row gave nothing";
        EXPECT_EQ(table.rowByType(2), nullptr);
        EXPECT_EQ(table.pathByType(11), "C:\\EXTRA.EXE");
        // The type map has 17 slots, 0 to 16. Types on either side of it must give null instead of
        // indexing outside the array.
        EXPECT_EQ(table.rowByType(17), nullptr);
        EXPECT_EQ(table.rowByType(-1), nullptr);

        // Each slot holds a position in rows(), or -1 for a type without a row. Slot 3 holds 2,
        // the later of its two rows, slot 5 holds 1 and slot 11 holds 3.
        const std::array<int16_t, 17> expectedIndex{-1, -1, -1, 2, -1, 1, -1, -1, -1, -1, -1, 3, -1, -1, -1, -1, -1};
        EXPECT_EQ(table.indexByType(), expectedIndex);
        // Both names of type 3 are listed, but the row of type 11 is not, as it has no name. A
        // position in names() therefore matches one in rows() only up to the first unnamed row.
        const std::vector<std::string> expectedNames{"WordPerfect 6.0", "None - Stay in QUIRA",
                                                     "WordPerfect 6.0 (second)"};
        EXPECT_EQ(table.names(), expectedNames);

        ASSERT_EQ(loadApplicationTable(table, kConfigFile), ApplicationsLoad::Loaded);
        EXPECT_EQ(table.rows().size(), 4u) << "loading again starts from an empty table";
    });
}

TEST(ApplicationTable, AMissingSectionLeavesTheTableEmpty)
{
    tests::CoreTestMachine m(tests::Configuration::None);
    m.run([&](HINSTANCE) {
        WritePrivateProfileString("Options", "QuiraIniFile", "quira.ini", kConfigFile);
        ApplicationTable table;
        // A row put in beforehand shows that a load which finds no section still empties the table
        // and sets the type map back to -1.
        table.add({2, "Microsoft Word 6.0", "C:\\WINWORD\\WINWORD.EXE", true});
        EXPECT_EQ(loadApplicationTable(table, kConfigFile), ApplicationsLoad::NoSection);
        EXPECT_TRUE(table.rows().empty());
        for (int16_t slot : table.indexByType())
            EXPECT_EQ(slot, -1);
        EXPECT_EQ(loadApplicationTable(table, "C:\\NOWHERE\\MISSING.INI"), ApplicationsLoad::NoSection);
    });
}
