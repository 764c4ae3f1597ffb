// The [Options] keys: what each reader makes of a missing, in-range and
// out-of-range value, the session settings loaded from them, and the
// writers.
#include "core/config/config_files.h"
#include "core/config/config_snapshot.h"
#include "core/config/options.h"
#include "core/session/tests/core_test_machine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace core;
using namespace core::config;

namespace {

using Reader = std::function<std::string(HINSTANCE module)>;

struct Row {
    const char* key;
    const char* stored;  // null: the key is missing
    const char* what;
    Reader read;
    std::string expected;
};

std::string number(int value) { return std::to_string(value); }
std::string yesNo(bool value) { return value ? "yes" : "no"; }

// Every row starts from a file without the key, so rows do not see each
// other; section names are written in lower case, which readers must not
// mind.
void checkRow(const Row& row, HINSTANCE module)
{
    WritePrivateProfileString("options", row.key, nullptr, kConfigFile);
    if (row.stored)
        WritePrivateProfileString("options", row.key, row.stored, kConfigFile);
    EXPECT_EQ(row.read(module), row.expected)
        << row.what << " with " << row.key << "=" << (row.stored ? row.stored : "(missing)");
}

}  // namespace

TEST(OptionsKeys, NumbersTakeTheirDefaultsAndRanges)
{
    const Reader sessionTimeout = [](HINSTANCE) { return number(readTimeoutAtSessionStart(kConfigFile)); };
    const Reader dialogTimeout = [](HINSTANCE) { return number(readTimeoutForOptionsDialog(kConfigFile)); };
    const Reader threshold = [](HINSTANCE) { return number(readPageThreshold(kConfigFile)); };
    const Reader saveMode = [](HINSTANCE) { return number(static_cast<int>(readSaveSearchMode(kConfigFile))); };
    const Reader optPage = [](HINSTANCE) { return number(static_cast<int>(readDefaultOptionsPage(kConfigFile))); };
    const Reader dialogTab = [](HINSTANCE) { return number(readDefaultTabForOptionsDialog(kConfigFile)); };
    const Reader tab = [](HINSTANCE) { return number(readDefaultTab(kConfigFile)); };
    const Reader pallet = [](HINSTANCE) { return yesNo(readShowPallet(kConfigFile)); };
    const Reader appOfEight = [](HINSTANCE) { return number(readDownloadAppPosition(kConfigFile, 8)); };
    const Reader autoAdd = [](HINSTANCE) { return yesNo(readAutoAddSource(kConfigFile)); };
    const Reader folio = [](HINSTANCE) { return yesNo(readFolioInsert(kConfigFile)); };
    const Row rows[] = {
        {kTimeoutKey, "20", "session start", sessionTimeout, "5"},
        {kTimeoutKey, "20", "Options dialog", dialogTimeout, "15"},
        {kTimeoutKey, nullptr, "session start", sessionTimeout, "5"},
        {kTimeoutKey, nullptr, "Options dialog", dialogTimeout, "15"},
        {kTimeoutKey, "4", "session start", sessionTimeout, "5"},
        {kTimeoutKey, "4", "Options dialog", dialogTimeout, "15"},
        {kTimeoutKey, "5", "session start", sessionTimeout, "5"},
        {kTimeoutKey, "10 minutes", "session start", sessionTimeout, "10"},
        {kTimeoutKey, "15", "Options dialog", dialogTimeout, "15"},
        {kTimeoutKey, "-3", "session start", sessionTimeout, "5"},
        {kPageThresholdKey, "0", "page threshold", threshold, "5"},
        {kPageThresholdKey, nullptr, "page threshold", threshold, "5"},
        {kPageThresholdKey, "1", "page threshold", threshold, "1"},
        {kPageThresholdKey, "25", "page threshold", threshold, "25"},
        {kPageThresholdKey, "26", "page threshold", threshold, "5"},
        {kSaveSearchModeKey, nullptr, "save-search mode", saveMode, "1"},
        {kSaveSearchModeKey, "0", "save-search mode", saveMode, "0"},
        {kSaveSearchModeKey, "2", "save-search mode", saveMode, "2"},
        {kSaveSearchModeKey, "3", "save-search mode", saveMode, "1"},
        {kDefaultOptTabKey, nullptr, "Options page", optPage, "2"},
        {kDefaultOptTabKey, "3", "Options page", optPage, "3"},
        {kDefaultOptTabKey, "4", "Options page", optPage, "2"},
        {kDefaultTabKey, "4", "Options dialog tab", dialogTab, "4"},
        {kDefaultTabKey, "5", "Options dialog tab", dialogTab, "0"},
        {kDefaultTabKey, "3", "research dialog tab", tab, "3"},
        {kDefaultTabKey, nullptr, "research dialog tab", tab, "0"},
        {kShowPalletKey, nullptr, "toolbar shown", pallet, "yes"},
        {kShowPalletKey, "0", "toolbar shown", pallet, "no"},
        {kShowPalletKey, "7", "toolbar shown", pallet, "yes"},
        {kDefDLoadAppKey, "3", "download application", appOfEight, "3"},
        {kDefDLoadAppKey, "8", "download application", appOfEight, "0"},
        {kDefDLoadAppKey, "-1", "download application", appOfEight, "0"},
        {kDefDLoadAppKey, nullptr, "download application", appOfEight, "0"},
        {kAutoAddSourceKey, "2", "auto-add", autoAdd, "yes"},
        {kAutoAddSourceKey, nullptr, "auto-add", autoAdd, "no"},
        {kFolioInsertKey, "1", "insert at cursor", folio, "yes"},
        {kFolioInsertKey, "0", "insert at cursor", folio, "no"},
    };
    tests::CoreTestMachine m;
    m.run([&](HINSTANCE module) {
        for (const auto& row : rows)
            checkRow(row, module);
    });
}

TEST(OptionsKeys, TextsTakeTheirDefaultsAndLengths)
{
    const Reader outline = [](HINSTANCE module) {
        return readRiruVivaOutline(module, kConfigFile) ? "outline" : "paragraph";
    };
    const Reader ruzaruvu = [](HINSTANCE module) { return readRuzaruvuOptions(module, kConfigFile); };
    const Reader useLast = [](HINSTANCE) { return yesNo(readRuzaruvuUseLast(kConfigFile)); };
    const Reader mask = [](HINSTANCE) { return readClientIdMask(kConfigFile); };
    const Reader lastClient = [](HINSTANCE) { return readLastClient(kConfigFile); };
    const Reader lastOptions = [](HINSTANCE) { return readRuzaruvuLastOptions(kConfigFile); };
    const Reader iniFile = [](HINSTANCE) { return readQuiraIniFile(kConfigFile); };
    const std::string long70(70, 'S');
    const std::string long40 = "AAAAAAAAAA"
                               "BBBBBBBBBB"
                               "CCCCCCCCCC"
                               "DDDDDDDDDD";
    const std::string long310(310, 'c');
    const Row rows[] = {
        {kRiruVivaFormatKey, "para", "Riru-Viva format", outline, "paragraph"},
        {kRiruVivaFormatKey, "P", "Riru-Viva format", outline, "paragraph"},
        {kRiruVivaFormatKey, "Paragraph", "Riru-Viva format", outline, "paragraph"},
        {kRiruVivaFormatKey, "outline", "Riru-Viva format", outline, "outline"},
        {kRiruVivaFormatKey, "PARAS", "Riru-Viva format", outline, "outline"},
        {kRiruVivaFormatKey, "", "Riru-Viva format", outline, "outline"},
        {kRiruVivaFormatKey, nullptr, "Riru-Viva format", outline, "outline"},
        {kRuzaruvuOptionsKey, nullptr, "selective display", ruzaruvu, "Any"},
        {kRuzaruvuOptionsKey, "", "selective display", ruzaruvu, "Any"},
        {kRuzaruvuOptionsKey, "f,q", "selective display", ruzaruvu, "f,q"},
        {kRuzaruvuOptionsKey, long70.c_str(), "selective display", ruzaruvu, std::string(64, 'S')},
        {kRuzaruvuUseLastKey, "YES", "use last display", useLast, "yes"},
        {kRuzaruvuUseLastKey, "no", "use last display", useLast, "no"},
        {kRuzaruvuUseLastKey, "y", "use last display", useLast, "no"},
        {kRuzaruvuUseLastKey, nullptr, "use last display", useLast, "no"},
        {kRuzaruvuLastOptionsKey, long70.c_str(), "last display", lastOptions, std::string(63, 'S')},
        {kClientIdMaskKey, long40.c_str(), "client ID mask", mask, long40.substr(0, 32)},
        {kClientIdMaskKey, nullptr, "client ID mask", mask, ""},
        {kLastClientKey, long310.c_str(), "last client", lastClient, std::string(299, 'c')},
        {kQuiraIniFileKey, nullptr, "client file", iniFile, "quira.ini"},
        {kQuiraIniFileKey, "C:\\QUIRA\\QUIRA.INI", "client file", iniFile, "C:\\QUIRA\\QUIRA.INI"},
    };
    tests::CoreTestMachine m;
    m.run([&](HINSTANCE module) {
        for (const auto& row : rows)
            checkRow(row, module);
    });
}

TEST(SessionSettings, LoadFromBothFilesWithReplacements)
{
    tests::CoreTestMachine m;
    m.run([&](HINSTANCE module) {
        WritePrivateProfileString("OPTIONS", kTimeoutKey, "20", kConfigFile);
        WritePrivateProfileString("OPTIONS", kPageThresholdKey, "0", kConfigFile);
        WritePrivateProfileString("OPTIONS", kRiruVivaFormatKey, "para", kConfigFile);
        WritePrivateProfileString("OPTIONS", kClientIdMaskKey, "##-####-###############################", kConfigFile);
        WritePrivateProfileString("Options", kQuiraIniFileKey, "C:\\TEMP\\CLIENT.INI", kConfigFile);
        WritePrivateProfileString(kClientSettingsSection, kValidationKey, "1", "C:\\TEMP\\CLIENT.INI");

        ConfigSnapshot snapshot;
        snapshot.ruzaruvuSelection = "left over";
        loadSessionSettings(snapshot, module, kConfigFile);
        EXPECT_EQ(snapshot.clientIniPath, "C:\\TEMP\\CLIENT.INI");
        EXPECT_EQ(snapshot.timeoutMinutes, 5);
        EXPECT_EQ(snapshot.pageThreshold, 5);
        EXPECT_FALSE(snapshot.riruVivaOutline);
        EXPECT_EQ(snapshot.clientIdMask, "##-####-########################");
        EXPECT_EQ(snapshot.ruzaruvuSelection, "Any");
        EXPECT_EQ(snapshot.validationMode, 1);
    });
}

TEST(SessionSettings, TheDefaultInstallationReadsTheClientFileInTheWindowsDirectory)
{
    tests::CoreTestMachine m;
    m.run([&](HINSTANCE module) {
        ConfigSnapshot snapshot;
        loadSessionSettings(snapshot, module, kConfigFile);
        EXPECT_EQ(snapshot.clientIniPath, "quira.ini");
        EXPECT_EQ(snapshot.validationMode, 0);
        EXPECT_TRUE(snapshot.riruVivaOutline);
        EXPECT_EQ(snapshot.timeoutMinutes, 5);

        WritePrivateProfileString(kClientSettingsSection, kValidationKey, "1", "quira.ini");
        loadSessionSettings(snapshot, module, kConfigFile);
        EXPECT_EQ(snapshot.validationMode, 1);
        EXPECT_EQ(readValidationMode(""), 0) << "no file named yet";
        EXPECT_EQ(readValidationMode(nullptr), 0);
    });
}

TEST(OptionsKeys, WritersStoreWhatTheReadersExpect)
{
    tests::CoreTestMachine m;
    m.run([&](HINSTANCE module) {
        char value[32];
        writeOptionNumber(kTimeoutKey, 12, kConfigFile);
        GetPrivateProfileString("Options", kTimeoutKey, "", value, sizeof value, kConfigFile);
        EXPECT_STREQ(value, "12");
        EXPECT_EQ(readTimeoutAtSessionStart(kConfigFile), 12);

        writeRiruVivaFormat(false, kConfigFile);
        GetPrivateProfileString("OPTIONS", kRiruVivaFormatKey, "x", value, sizeof value, kConfigFile);
        EXPECT_STREQ(value, "PARAGRAPH");
        EXPECT_FALSE(readRiruVivaOutline(module, kConfigFile));
        writeRiruVivaFormat(true, kConfigFile);
        GetPrivateProfileString("OPTIONS", kRiruVivaFormatKey, "x", value, sizeof value, kConfigFile);
        EXPECT_STREQ(value, "") << "outline is an empty value, not a missing key";

        writeRuzaruvuUseLast(true, kConfigFile);
        EXPECT_TRUE(readRuzaruvuUseLast(kConfigFile));
        writeFolioInsert(true, kConfigFile);
        EXPECT_TRUE(readFolioInsert(kConfigFile));
        writeFolioInsert(false, kConfigFile);
        EXPECT_FALSE(readFolioInsert(kConfigFile));
        writeOptionText(kLastClientKey, "Smith v. Jones", kConfigFile);
        EXPECT_EQ(readLastClient(kConfigFile), "Smith v. Jones");
    });
}
