// QUIRA-VK.INI holding garbage: over-long values, control characters, a
// client file name that names no file, and a file that is not a profile
// at all. Loading the session settings always succeeds with every value
// inside its limits, and the file is left as it was.
#include "core/config/config_files.h"
#include "core/config/config_snapshot.h"
#include "core/config/options.h"
#include "core/session/tests/core_test_machine.h"
#include "platform/kernel/files.h"
#include "platform/kernel/profile_api.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;
using namespace core::config;

namespace {

// Checks the limits that hold whatever the file contains. The lower bounds matter as much as the
// upper ones, because text without leading digits reads as 0 and has to be replaced. The selection
// may not be empty, since a missing or empty value becomes "Any".
void expectWithinLimits(const ConfigSnapshot& s)
{
    EXPECT_LE(s.clientIniPath.size(), static_cast<size_t>(kClientIniPathLength));
    EXPECT_GE(s.timeoutMinutes, kMinTimeoutMinutes);
    EXPECT_LE(s.timeoutMinutes, kMaxTimeoutMinutes);
    EXPECT_GE(s.pageThreshold, 1);
    EXPECT_LE(s.pageThreshold, kMaxPageThreshold);
    EXPECT_LE(s.clientIdMask.size(), static_cast<size_t>(kClientIdMaskLength));
    EXPECT_FALSE(s.ruzaruvuSelection.empty());
    EXPECT_LE(s.ruzaruvuSelection.size(), static_cast<size_t>(kRuzaruvuOptionsLength));
}

// Builds the characters 1 to 31 without CR and LF, which would end the line in the file and split
// the value. NUL is left out because the value is passed on as a C string and would stop there.
std::string controlCharacters()
{
    std::string text;
    for (char c = 1; c < 32; ++c)
        if (c != '\r' && c != '\n')
            text += c;
    return text;
}

// Reads the file's raw bytes, NULs included, past the profile functions, so that two calls can
// show whether anything in between changed it.
std::string fileText(const char* path)
{
    std::string text;
    const HFILE f = _lopen(path, OF_READ);
    if (f == HFILE_ERROR)
        return "(no file)";
    char buffer[512];
    UINT got = 0;
    // A failed read returns HFILE_ERROR, which as an unsigned count is also above 0. Without the
    // second test it would be appended as a huge length, far past the buffer.
    while ((got = _lread(f, buffer, sizeof buffer)) > 0 && got != HFILE_ERROR)
        text.append(buffer, got);
    _lclose(f);
    return text;
}

// QUIRA-VK.INI's full path: the profile functions find a bare name in the
// Windows directory, the file functions do not.
std::string configPath()
{
    char directory[144] = {};
    GetWindowsDirectory(directory, sizeof directory);
    std::string path = directory;
    // The Windows directory comes without a closing backslash unless it is a drive's root, so one
    // is added only where it is missing.
    if (!path.empty() && path.back() != '\\')
        path += '\\';
    return path + kConfigFile;
}

}  // namespace

// Each row stores one bad value, loads the settings and removes the key again, so the values are
// tried one at a time.
TEST(BadSettings, OverlongAndControlValuesLoadWithinTheirLimits)
{
    struct Row {
        const char* key;
        std::string value;
    };
    // Longer than every text limit in options.h, the largest of which is 300 characters.
    const std::string huge(1000, 'Z');
    // The numbers aim at the 16-bit reader. The low 16 bits of 70000 are 4464 and those of -5 are
    // 65531. Both are above 25, so pageThresholdFrom would turn either into 5.
    const Row rows[] = {
        {kQuiraIniFileKey, huge},
        {kQuiraIniFileKey, "C:\\" + controlCharacters() + "\\CLIENT.INI"},
        {kQuiraIniFileKey, "C:\\"},
        {kQuiraIniFileKey, "\\\\\\\\\\"},
        {kQuiraIniFileKey, "A:B:C:D.INI"},
        {kQuiraIniFileKey, std::string(200, '\\') + "X.INI"},
        {kClientIdMaskKey, huge},
        {kClientIdMaskKey, controlCharacters()},
        {kRuzaruvuOptionsKey, huge},
        {kRuzaruvuOptionsKey, controlCharacters()},
        {kRiruVivaFormatKey, huge},
        {kTimeoutKey, huge},
        {kTimeoutKey, std::string(40, '9')},
        {kPageThresholdKey, std::string(40, '9')},
        {kPageThresholdKey, "70000"},
        {kPageThresholdKey, "-5"},
        {kPageThresholdKey, controlCharacters()},
    };
    tests::CoreTestMachine m;
    m.run([&](HINSTANCE module) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.key) + "=" + row.value.substr(0, 30));
            WritePrivateProfileString(kOptionsSection, row.key, row.value.c_str(), kConfigFile);
            // Taken after the row is written and before the load, so the comparison below covers
            // the load alone.
            const std::string before = fileText(configPath().c_str());
            ConfigSnapshot snapshot;
            loadSessionSettings(snapshot, module, kConfigFile);
            expectWithinLimits(snapshot);
            // Two failed opens would both give "(no file)" and compare equal, so this makes sure
            // that a real file was compared.
            EXPECT_NE(before, "(no file)");
            EXPECT_EQ(fileText(configPath().c_str()), before) << "loading writes nothing";
            // A null value deletes the key. Whatever the installation had stored under it does not
            // come back, so later rows run with that key missing.
            WritePrivateProfileString(kOptionsSection, row.key, nullptr, kConfigFile);
        }
    });
}

TEST(BadSettings, AFileThatIsNoProfileLoadsTheDefaults)
{
    // Some contents hold NULs or no line end at all, so they are kept as strings with their own
    // length and must not be passed on as C strings.
    const std::vector<std::string> contents = {
        "[OPTIONS]\nPageThreshhold=9\n",  // a sound file, to show the file written is the one read
        "",
        std::string(3000, '\0'),
        "[OPTIONS\nPageThreshhold=9\n",
        "[OPTIONS]\n=9\n==\nPageThreshhold\nTimeout==7\n",
        "[OPTIONS]]]\nPageThreshhold=9\n",
        std::string("\xff\xfe[\x01\x02]\r\r\r") + controlCharacters() + "\n[OPTIONS]\n" + std::string(5000, '='),
        "[OPTIONS]\n" + std::string(4000, 'K') + "=1\n",
    };
    tests::CoreTestMachine m;
    m.run([&](HINSTANCE module) {
        for (const std::string& content : contents) {
            SCOPED_TRACE(content.substr(0, 30));
            const std::string path = configPath();
            // Creating the file cuts an existing one to nothing, so a short content leaves no tail
            // of the longer one before it.
            const HFILE f = _lcreat(path.c_str(), 0);
            ASSERT_NE(f, HFILE_ERROR);
            ASSERT_EQ(_lwrite(f, content.data(), static_cast<UINT>(content.size())), content.size());
            _lclose(f);
            ConfigSnapshot snapshot;
            loadSessionSettings(snapshot, module, kConfigFile);
            expectWithinLimits(snapshot);
            // Only the first content has an exact result. Its 9 differs from the default of 5, so
            // it can only come from the file just written, which proves that the loader and
            // configPath() mean the same file.
            if (&content == &contents.front()) {
                EXPECT_EQ(snapshot.pageThreshold, 9);
            }
            EXPECT_EQ(fileText(path.c_str()), content) << "loading writes nothing";
        }
    });
}
