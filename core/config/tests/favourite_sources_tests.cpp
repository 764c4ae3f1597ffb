// The favourite sources: "@" descriptions shown as a second column, older
// "File" keys, and the two writers.
#include "core/config/config_files.h"
#include "core/config/favourite_sources.h"
#include "core/session/tests/core_test_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;
using namespace core::config;

namespace {

using Entries = std::vector<std::string>;

// The section's lines as key=value, in file order.
Entries sectionLines(const char* section)
{
    // Asks for the key list with a null key, then reads each key's value. This shows the file as
    // stored, without the conversions of readFavouriteSources.
    char keys[kListKeyNamesSize];
    GetPrivateProfileString(section, nullptr, "", keys, sizeof keys, kConfigFile);
    Entries lines;
    // The names follow one another, each with its own NUL, and an empty name ends the list. The
    // step is therefore the name's length plus 1.
    for (const char* key = keys; *key; key += std::string(key).size() + 1) {
        char value[256];
        GetPrivateProfileString(section, key, "", value, sizeof value, kConfigFile);
        lines.push_back(std::string(key) + "=" + value);
    }
    return lines;
}

}  // namespace

// Each row is checked in both directions, so a shown entry that is saved again gives the stored
// text it came from.
TEST(FavouriteEntries, DescriptionsBecomeASecondColumnAndBack)
{
    struct Row {
        std::string stored;
        std::string shown;
    };
    // The search for "@" begins at the second character. In "@LIB;FILE@Notes" the one at position
    // 0 is skipped and the one at position 9 becomes the tab. In "LIB;A,B@one@two" the first
    // becomes the tab and the second stays in the description.
    const Row rows[] = {
        {"ARDLAW;CASES@Ardenian court cases", "ARDLAW;CASES\tArdenian court cases"},
        {"ARDLAW;CASES", "ARDLAW;CASES"},
        {"@LIB;FILE", "@LIB;FILE"},  // an "@" in front stays
        {"@LIB;FILE@Notes", "@LIB;FILE\tNotes"},
        {"LIB;A,B@one@two", "LIB;A,B\tone@two"},  // only the first "@"
        {"", ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(shownFavourite(row.stored), row.shown) << row.stored;
        EXPECT_EQ(storedFavourite(row.shown), row.stored) << row.shown;
    }
    // The way back follows the same rule for tabs: the one at position 0 is kept and the next one
    // turns into "@".
    EXPECT_EQ(storedFavourite("\tLIB;FILE\tNotes"), "\tLIB;FILE@Notes") << "a tab in front stays";
}

// After "File", in any case, there must be at least one digit and nothing else. The answer decides
// whether a favourite is taken from the key's value or from the key itself, so a looser test would
// lose libraries such as FILES.
TEST(FavouriteEntries, FileKeysAreFileFollowedByDigits)
{
    struct Row {
        const char* key;
        bool fileKey;
    };
    // A library whose name begins with FILE is a favourite like any other.
    const Row rows[] = {
        {"File1", true},      {"file27", true},       {"FILE125", true}, {"FILE", false}, {"Filed;CASES", false},
        {"FILES;ALL", false}, {"File1;CASES", false}, {"File2x", false}, {"Fil", false},  {"ARDLAW;FILE", false},
        {"", false}};
    for (const auto& row : rows)
        EXPECT_EQ(isFileKey(row.key), row.fileKey) << row.key;
}

TEST(FavouriteSources, ReadTheKeysOrTheValuesOfFileKeys)
{
    tests::CoreTestMachine m(tests::Configuration::None);
    m.run([&](HINSTANCE) {
        WritePrivateProfileString(kFavouritesSection, "ARDLAW;CASES@Ardenian court cases", "", kConfigFile);
        WritePrivateProfileString(kFavouritesSection, "File1", "NVRLAW;CASES@All of Northvale", kConfigFile);
        // A File key with an empty value adds no entry, not even a blank one, so the list expected
        // below goes straight from File1 to NEWS;WIRE.
        WritePrivateProfileString(kFavouritesSection, "FILE2", "", kConfigFile);
        WritePrivateProfileString(kFavouritesSection, "NEWS;WIRE", "", kConfigFile);
        WritePrivateProfileString(kFavouritesSection, "FILES;ALL@Every filing", "", kConfigFile);
        // With its 206 characters this value is longer than the read buffer. It comes back cut to
        // kFileEntryValueSize - 1 characters, the last byte being the terminator.
        const std::string longValue = "CODES;" + std::string(200, 'X');
        WritePrivateProfileString(kFavouritesSection, "file3", longValue.c_str(), kConfigFile);

        const Entries expected{"ARDLAW;CASES\tArdenian court cases", "NVRLAW;CASES\tAll of Northvale", "NEWS;WIRE",
                               "FILES;ALL\tEvery filing", longValue.substr(0, kFileEntryValueSize - 1)};
        EXPECT_EQ(readFavouriteSources(kConfigFile), expected);
        EXPECT_TRUE(readFavouriteSources("C:\\NOWHERE\\NONE.INI").empty());
    });
}

TEST(FavouriteSources, SavingRewritesTheSectionInListOrder)
{
    tests::CoreTestMachine m(tests::Configuration::None);
    m.run([&](HINSTANCE) {
        // One old entry of each kind, a File key and a plain key. Both must be gone after saving,
        // which replaces the section and does not merge into it.
        WritePrivateProfileString(kFavouritesSection, "File1", "OLD;ENTRY", kConfigFile);
        WritePrivateProfileString(kFavouritesSection, "GONE;ENTRY", "", kConfigFile);

        // The blank third entry has no source to use as a key and is passed over, while the
        // entries around it keep their order.
        const Entries shown{"ARDLAW;CASES\tArdenian court cases", "NEWS;WIRE", "", "NVRLAW;CASES\tAll of Northvale"};
        saveFavouriteSources(shown, kConfigFile);
        // The description is stored inside the key, after "@", and the value stays empty.
        const Entries lines{"ARDLAW;CASES@Ardenian court cases=", "NEWS;WIRE=", "NVRLAW;CASES@All of Northvale="};
        EXPECT_EQ(sectionLines(kFavouritesSection), lines);
        const Entries readBack{"ARDLAW;CASES\tArdenian court cases", "NEWS;WIRE", "NVRLAW;CASES\tAll of Northvale"};
        EXPECT_EQ(readFavouriteSources(kConfigFile), readBack) << "saved back unchanged";

        // Saving an empty list must still clear the section, or removing the last favourite would
        // have no effect.
        saveFavouriteSources({}, kConfigFile);
        EXPECT_TRUE(readFavouriteSources(kConfigFile).empty());
    });
}

TEST(FavouriteSources, AddingWritesOneKeyWithItsDescription)
{
    tests::CoreTestMachine m(tests::Configuration::None);
    m.run([&](HINSTANCE) {
        addFavouriteSource("ARDLAW;CASES", "Ardenian court cases", kConfigFile);
        // Without a description the key is the bare source, with no "@" at its end.
        addFavouriteSource("NEWS;WIRE", "", kConfigFile);
        // An empty source writes nothing even when it has a description, so the section keeps two
        // lines.
        addFavouriteSource("", "nothing to add", kConfigFile);
        const Entries lines{"ARDLAW;CASES@Ardenian court cases=", "NEWS;WIRE="};
        EXPECT_EQ(sectionLines(kFavouritesSection), lines);
    });
}

// readListEntries gives the entries of a named section in file order, with the same tab between
// source and description as the favourites.
TEST(ListEntries, AnyCatalogueSectionFollowsTheSameRules)
{
    tests::CoreTestMachine m;
    m.run([&](HINSTANCE) {
        const Entries types{"Subject", "Jurisdiction"};
        EXPECT_EQ(readListEntries("Category Type", "quirasrc.ini"), types);
        const Entries states{"NVRLAW;CASES\tNorthvale court cases", "TAXLIB;RULES\tTax rulings"};
        EXPECT_EQ(readListEntries("Northvale", "quirasrc.ini"), states);
    });
}
