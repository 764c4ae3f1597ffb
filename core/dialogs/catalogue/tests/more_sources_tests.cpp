// The catalogue behind the research dialog's More Sources...: the choice
// becomes the search's source, and with AutoAddSource a new source joins
// the favourites, at most 125 of them.
#include "core/dialogs/catalogue/tests/catalogue_test_support.h"
#include "core/config/favourite_sources.h"
#include "core/dialogs/research/tests/research_dialog_test_support.h"

#include "platform/user/controls/control_constants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace core::catalogue;
using namespace core::catalogue::tests;
namespace id = core::research::id;
using core::research::tests::runResearchDialog;
using core::tests::QuiraVkMachine;

namespace {

using Entries = std::vector<std::string>;

// The Boolean page, where the source is asked for.
constexpr int16_t kBooleanPage = 2;

// Compared entry by entry, so the order counts: this is the sorted order the research dialog lists
// them in. A description follows its source after a tab, and NEWS;WIRE has none.
const Entries kInstalledFavourites = {"ARDLAW;ALLARD\tArdenian cases and code", "ARDLAW;CASES\tArdenian court cases",
                                      "ARDLAW;CODE\tArdenian Revised Code", "NEWS;WIRE",
                                      "NVRLAW;CASES\tNorthvale court cases"};

// One run of the script. The tests fill it by position, as in {"", true, "Jurisdiction",
// "Northvale", "TAXLIB;RULES"}, so a new field belongs at the end. The last two are set by name
// where they are needed.
struct MoreSources {
    std::string sourceBefore;    // typed into the Source field first ("" leaves it)
    bool autoAdd = false;        // the catalogue's check box
    const char* type = nullptr;  // choices in the catalogue; nullptr keeps the start
    const char* category = nullptr;
    const char* source = nullptr;
    bool cancel = false;
    bool expectMessage = false;
};

// The stored values are read once the catalogue has closed but while the research dialog is still
// open, so they show what the catalogue's answer alone has written.
struct Seen {
    std::string catalogueField;  // the catalogue's Source field at its start
    std::string source;          // the research dialog's Source field afterwards
    Entries favourites;
    std::vector<std::string> messages;
    std::vector<std::string> storedKeys;  // of [LIBRARY/FILES], each as key=value
    std::string autoAddSource;
};

// Gives the keys in the order the profile holds them, which differs from the sorted list in the
// dialog. A favourite's text is in the key itself, with "@" before the description, so a usual
// result is "TAXLIB;RULES@Tax rulings=" with nothing after the equals sign.
std::vector<std::string> storedFavourites()
{
    std::vector<char> names(core::config::kListKeyNamesSize, '\0');
    // A null key name asks for the names of all keys in the section, each ended by a NUL and the
    // last followed by one more.
    GetPrivateProfileString("LIBRARY/FILES", nullptr, "", names.data(), static_cast<int>(names.size()), "QUIRA-VK.INI");
    std::vector<std::string> keys;
    // Steps over each name and its NUL until it meets an empty name. "A;B" is 3 characters, so the
    // next name begins 4 further on. A missing section leaves an empty first name and gives no
    // keys.
    for (const char* key = names.data(); *key; key += std::strlen(key) + 1) {
        char value[144] = {};
        GetPrivateProfileString("LIBRARY/FILES", key, "", value, sizeof value, "QUIRA-VK.INI");
        keys.push_back(std::string(key) + "=" + value);
    }
    return keys;
}

// Plays one visit to the catalogue from the Boolean page. The script fills seen by reference, so
// it is complete only when runResearchDialog returns. The before callback is where tests lay out
// the catalogue file or the stored favourites.
Seen runMoreSources(QuiraVkMachine& m, const MoreSources& run, const std::function<void()>& before = {})
{
    Seen seen;
    runResearchDialog(
        m, {kBooleanPage},
        [&](ScriptedUser& u, DialogSteps& steps, HWND dialog) {
            if (!run.sourceBefore.empty())
                steps.typeInto(dialog, id::kSource, run.sourceBefore);
            steps.click(dialog, id::kMoreSources);
            const HWND catalogue = u.waitActive(WindowQuery::parse(kCatalogueQuery));
            // Read before a choice is made, since choosing a source replaces the field's text.
            seen.catalogueField = steps.text(catalogue, control::kSourceText);
            // Type, category, source must stay in this order: each choice refills the lists below
            // it, so a source chosen first would be lost again.
            if (run.type)
                steps.chooseEntry(catalogue, control::kCategoryTypes, run.type);
            if (run.category)
                steps.chooseEntry(catalogue, control::kCategories, run.category);
            if (run.source)
                steps.chooseEntry(catalogue, control::kSources, run.source);
            // Sets the box to the wanted state in both directions, so the run does not depend on
            // what AutoAddSource held before.
            steps.check(catalogue, control::kAddToFavourites, run.autoAdd);
            steps.click(catalogue, run.cancel ? IDCANCEL : IDOK);
            // The box comes up while OK is being handled, so it has to be answered before the
            // catalogue can close.
            if (run.expectMessage) {
                const auto box = steps.answerMessageBox("OK");
                seen.messages.push_back(box.caption + ": " + box.text);
            }
            u.waitClose(WindowQuery::parse(kCatalogueQuery));
            seen.storedKeys = storedFavourites();
            seen.autoAddSource = option("AutoAddSource");
            seen.source = steps.text(dialog, id::kSource);
            seen.favourites = steps.entries(dialog, id::kFavouriteSources);
            // Leaving by Cancel shows that the source, the favourites and the option were already
            // in place without the research dialog's own OK.
            steps.click(dialog, IDCANCEL);
        },
        before);
    return seen;
}

// Takes its list by value, so the constant stays as it is. "NEWLIB;NEWFILE" sorts ahead of
// "NEWS;WIRE" because L comes before S, while "TAXLIB;RULES" lands at the end.
Entries plus(Entries entries, const std::string& entry)
{
    entries.push_back(entry);
    std::sort(entries.begin(), entries.end());
    return entries;
}

}  // namespace

TEST(MoreSources, TheChosenSourceBecomesTheSearchSource)
{
    QuiraVkMachine m;
    const Seen seen = runMoreSources(m, {"MYLIB;MYFILE", false, "Jurisdiction", "Northvale", "TAXLIB;RULES"});
    EXPECT_EQ(seen.catalogueField, "ARDLAW;CASES") << "the catalogue opens on its first source";
    EXPECT_EQ(seen.source, "TAXLIB;RULES");
    EXPECT_EQ(seen.favourites, kInstalledFavourites) << "without AutoAddSource the favourites stay";
    EXPECT_TRUE(seen.messages.empty());
}

TEST(MoreSources, CancelKeepsTheSource)
{
    QuiraVkMachine m;
    // The box is ticked and a new source chosen, so an OK here would have changed all three values
    // checked below.
    MoreSources run{"MYLIB;MYFILE", true, "Jurisdiction", "Northvale", "TAXLIB;RULES"};
    run.cancel = true;
    const Seen seen = runMoreSources(m, run);
    EXPECT_EQ(seen.source, "MYLIB;MYFILE");
    EXPECT_EQ(seen.favourites, kInstalledFavourites);
    EXPECT_EQ(seen.autoAddSource, "(missing)");
}

TEST(MoreSources, WithoutACatalogueTheCurrentSourceIsOffered)
{
    QuiraVkMachine m;
    // There are no lists to choose from, so the run goes straight to OK with the field as the
    // catalogue offered it.
    const Seen seen = runMoreSources(m, {"MYLIB;MYFILE", false}, [] { removeCatalogue(); });
    EXPECT_EQ(seen.catalogueField, "MYLIB;MYFILE");
    EXPECT_EQ(seen.source, "MYLIB;MYFILE");
}

TEST(MoreSources, AutoAddSourceAddsANewSourceToTheFavourites)
{
    struct Row {
        const char* what;
        const char* catalogue;  // nullptr: the installed one
        MoreSources run;
        Entries favourites;
        const char* key;  // the key written into [LIBRARY/FILES], or nullptr
    };
    // The smallest catalogue with a source: the type All names the section [All], whose key Only
    // names the section [Only], which holds the source.
    const char* kOneSource = "[Category Type]\r\nAll=\r\n[All]\r\nOnly=\r\n[Only]\r\nNEWLIB;NEWFILE=\r\n";
    // "nvrlaw;ca" begins the installed "NVRLAW;CASES" once case is ignored, which is enough to
    // count as a favourite already.
    const char* kAFavouritesBeginning = "[Category Type]\r\nAll=\r\n[All]\r\nOnly=\r\n[Only]\r\nnvrlaw;ca=\r\n";
    const std::vector<Row> rows = {
        {"a new source with a description",
         nullptr,
         {"", true, "Jurisdiction", "Northvale", "TAXLIB;RULES"},
         plus(kInstalledFavourites, "TAXLIB;RULES\tTax rulings"),
         "TAXLIB;RULES@Tax rulings="},
        {"a new source without a description",
         kOneSource,
         {"", true},
         plus(kInstalledFavourites, "NEWLIB;NEWFILE"),
         "NEWLIB;NEWFILE="},
        {"a favourite already",
         nullptr,
         {"", true, "Subject", "Ardenian Law", "ARDLAW;ALLARD"},
         kInstalledFavourites,
         nullptr},
        {"the beginning of a favourite, in other case",
         kAFavouritesBeginning,
         {"", true},
         kInstalledFavourites,
         nullptr},
        {"AutoAddSource unchecked",
         nullptr,
         {"", false, "Jurisdiction", "Northvale", "TAXLIB;RULES"},
         kInstalledFavourites,
         nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QuiraVkMachine m;
        std::vector<std::string> keysBefore;
        const Seen seen = runMoreSources(m, row.run, [&] {
            if (row.catalogue)
                writeCatalogue(row.catalogue);
            // Taken after the machine is set up and before the dialog opens, so the comparison
            // below shows just what this run added.
            keysBefore = storedFavourites();
        });
        EXPECT_EQ(seen.favourites, row.favourites);
        EXPECT_TRUE(seen.messages.empty());
        // OK stores the check box even when the source turned out to be a favourite already and
        // nothing was added.
        EXPECT_EQ(seen.autoAddSource, row.run.autoAdd ? "1" : "0");
        std::vector<std::string> expectedKeys = keysBefore;
        if (row.key)
            expectedKeys.push_back(row.key);
        EXPECT_EQ(seen.storedKeys, expectedKeys) << "one key with an empty value, added at the end";
    }
}

TEST(MoreSources, AtMost125FavouritesAreKept)
{
    struct Row {
        int favourites;
        bool refused;
    };
    // Both sides of the limit: 124 has room for one more, 125 is full, and 130 is over it already,
    // where the new source is refused but the surplus is not trimmed.
    for (const Row row : {Row{124, false}, Row{125, true}, Row{130, true}}) {
        SCOPED_TRACE(std::to_string(row.favourites) + " favourites");
        QuiraVkMachine m;
        MoreSources run{"", true, "Jurisdiction", "Northvale", "TAXLIB;RULES"};
        run.expectMessage = row.refused;
        const Seen seen = runMoreSources(m, run, [&] {
            // A null key deletes the whole section, so the installed favourites do not add to the
            // count.
            WritePrivateProfileString("LIBRARY/FILES", nullptr, nullptr, "QUIRA-VK.INI");
            for (int i = 1; i <= row.favourites; ++i) {
                char key[16];
                // Three digits keep the keys distinct and of one length: 1 gives "FAV001;F", 8
                // characters, well within the buffer.
                std::snprintf(key, sizeof key, "FAV%03d;F", i);
                WritePrivateProfileString("LIBRARY/FILES", key, "", "QUIRA-VK.INI");
            }
        });
        EXPECT_EQ(seen.source, "TAXLIB;RULES") << "the source is taken either way";
        if (row.refused) {
            EXPECT_EQ(seen.messages, (std::vector<std::string>{
                                         "QUIRA-MERVA Tessaline: Unable to add new source since you already have "
                                         "125 favorite sources!"}));
            EXPECT_EQ(seen.favourites.size(), static_cast<size_t>(row.favourites));
            EXPECT_EQ(seen.storedKeys.size(), static_cast<size_t>(row.favourites));
        } else {
            EXPECT_TRUE(seen.messages.empty());
            EXPECT_EQ(seen.favourites.size(), static_cast<size_t>(row.favourites + 1));
            // Stops here on an empty list, because back() below needs at least one key.
            ASSERT_FALSE(seen.storedKeys.empty());
            EXPECT_EQ(seen.storedKeys.back(), "TAXLIB;RULES@Tax rulings=");
        }
        const auto boxes = m.machine.events().ofKind("msgbox");
        if (row.refused) {
            // Exactly one box, and the check must stop the test on failure since the next line
            // reads the first element.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].get("style"), std::to_string(MB_OK));
        }
    }
}
