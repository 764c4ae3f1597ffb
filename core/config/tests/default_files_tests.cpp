// The configuration a default installation lays out, read through the same
// loaders the library uses.
#include "core/config/application_table.h"
#include "core/config/config_files.h"
#include "core/config/favourite_sources.h"
#include "core/config/options.h"
#include "core/resources/string_ids.h"
#include "core/session/tests/core_test_machine.h"

#include <gtest/gtest.h>

#include <string>

using namespace core;
using namespace core::config;

// Compares the installed rows with the module's string table, where the name of type n has the id
// kAppTypeNameBase + n. A change to a display name must be made in both places.
TEST(DefaultConfiguration, NamesEveryTargetTypeWithItsDisplayName)
{
    tests::CoreTestMachine m;
    m.run([&](HINSTANCE module) {
        ApplicationTable table;
        ASSERT_EQ(loadApplicationTable(table, kConfigFile), ApplicationsLoad::Loaded);
        for (int type = 1; type <= 9; ++type) {
            const ApplicationEntry* row = table.rowByType(type);
            // The row is dereferenced below, so a missing type has to end the test here.
            ASSERT_NE(row, nullptr) << "type " << type;
            char name[64];
            LoadString(module, static_cast<UINT>(strings::kAppTypeNameBase + type), name, sizeof name);
            EXPECT_EQ(row->name, name) << "type " << type;
            EXPECT_EQ(row->path.substr(0, 3), "C:\\") << "type " << type;
        }
        EXPECT_EQ(table.pathByType(static_cast<int>(AppType::None)), "C:\\QUIRA\\QUIRA.EXE");
        EXPECT_EQ(table.pathByType(static_cast<int>(AppType::Word6)), "C:\\WINWORD\\WINWORD.EXE");
    });
}

TEST(DefaultConfiguration, HoldsTheToolbarFavouritesAndPreferences)
{
    tests::CoreTestMachine m;
    m.run([&](HINSTANCE) {
        char path[128];
        GetPrivateProfileString(kToolbarSection, kToolbarPathKey, "", path, sizeof path, kConfigFile);
        EXPECT_STREQ(path, "C:\\QUIRA\\QUIRABAR.EXE");
        EXPECT_EQ(readSaveSearchMode(kConfigFile), SaveSearchMode::Ask);
        EXPECT_EQ(readQuiraIniFile(kConfigFile), "quira.ini");

        // The first "@" of a stored entry comes back as a tab, which is why the expected texts
        // hold one between source and description.
        const auto favourites = readFavouriteSources(kConfigFile);
        ASSERT_EQ(favourites.size(), 5u);
        EXPECT_EQ(favourites.front(), "ARDLAW;CASES\tArdenian court cases");
        EXPECT_EQ(favourites.back(), "ARDLAW;ALLARD\tArdenian cases and code") << "the older File key's value";
        // The fallback of 7 tells a missing key from a stored one: without the key this would read
        // 7 and fail.
        EXPECT_EQ(GetPrivateProfileInt(kClientSettingsSection, kValidationKey, 7, "quira.ini"), 0u);
    });
}

// Walks the catalogue down three levels, where each entry is the name of the next section to read.
// "Category Type" lists the types, a type's section lists its categories, and a category's section
// lists the sources.
TEST(DefaultConfiguration, EveryCatalogueTypeAndCategoryHasItsSection)
{
    tests::CoreTestMachine m;
    m.run([&](HINSTANCE) {
        int sources = 0;
        for (const auto& type : readListEntries("Category Type", "quirasrc.ini")) {
            const auto categories = readListEntries(type.c_str(), "quirasrc.ini");
            EXPECT_FALSE(categories.empty()) << type;
            for (const auto& category : categories) {
                const auto entries = readListEntries(category.c_str(), "quirasrc.ini");
                EXPECT_FALSE(entries.empty()) << category;
                sources += static_cast<int>(entries.size());
            }
        }
        // If "Category Type" itself gave nothing, the loops would not run and none of their checks
        // could fail. The total catches that case.
        EXPECT_GT(sources, 0);
    });
}
