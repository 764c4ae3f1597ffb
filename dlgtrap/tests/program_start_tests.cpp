// DHSTARTQUIRATOOLBAR: the toolbar (which starts the research client), or
// the research client itself, each started once; and its messages.
#include "dlgtrap/tests/dlgtrap_test_machine.h"

#include "standins/research/research_program.h"
#include "standins/toolbar/toolbar.h"

#include "platform/kernel/kernel.h"
#include "platform/user/leftovers.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

using namespace dlgtrap::tests;

namespace {

constexpr const char* kIni = "QUIRA-VK.INI";
constexpr const char* kToolbarStart = "C:\\QUIRA\\QUIRABAR.EXE";
constexpr const char* kClientStart = "C:\\QUIRA\\QUIRA.EXE /d";
// Without " /d", which DLGTRAP appends when it starts the client itself. The command line thus
// tells which of the two started it.
constexpr const char* kClientByToolbar = "C:\\QUIRA\\QUIRA.EXE";

struct Outcome {
    // The export returns 0 or 1, so a -1 that remains means the call was not reached.
    int16_t first = -1, second = -1;
    bool toolbarRuns = false, clientRuns = false;
};

// Runs the export twice on a configuration that `prepare` changed.
Outcome runTwice(DlgtrapMachine& m, const std::function<void()>& prepare)
{
    Outcome out;
    m.run([&](const Library& lib) {
        // Runs inside the macro's task and before the first call, so both calls read the changed
        // configuration.
        prepare();
        out.first = lib.startToolbar();
        out.second = lib.startToolbar();
        // Both modules are looked up before the programs are closed, since afterwards neither
        // would be loaded.
        out.toolbarRuns = GetModuleHandle(standin::toolbar::kModuleName) != 0;
        out.clientRuns = GetModuleHandle(standin::research::kModuleName) != 0;
        m.closeRunningPrograms();
    });
    return out;
}

std::vector<std::string> texts(const DlgtrapMachine& m)
{
    std::vector<std::string> out;
    for (auto& b : m.seenBoxes)
        out.push_back(b.text);
    return out;
}

std::vector<std::string> captions(const DlgtrapMachine& m)
{
    std::vector<std::string> out;
    for (auto& b : m.seenBoxes)
        out.push_back(b.caption);
    return out;
}

class StartToolbar : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(platform::user::leftovers(m.machine), ""); }
    DlgtrapMachine m;
};

using Starts = std::vector<std::string>;

TEST_F(StartToolbar, TheToolbarIsStartedOnceAndStartsTheClient)
{
    // The first call finds no QUIRABAR module and starts the toolbar. The second finds it loaded,
    // skips the toolbar branch, sees the QUIRA module and returns 1 without starting anything.
    Outcome out = runTwice(m, [] {});
    EXPECT_EQ(out.first, 1);
    EXPECT_EQ(out.second, 1) << "the toolbar runs: only the client is checked";
    EXPECT_TRUE(out.toolbarRuns);
    EXPECT_TRUE(out.clientRuns);
    EXPECT_EQ(m.starts(), (Starts{kToolbarStart, kClientByToolbar})) << "nothing started twice";
    EXPECT_TRUE(m.seenBoxes.empty());
}

TEST_F(StartToolbar, WithShowPalletOffTheClientIsStartedOnceWithItsOption)
{
    // Only the first character of the value decides, so "0 (off)" switches the toolbar off as "0"
    // does. Its 7 characters just fit the 8-byte buffer. Section names ignore case, so OPTIONS is
    // the section read as Options.
    for (const char* off : {"0", "0 (off)"}) {
        // A new machine for each value, so no settings or start records carry over. TearDown looks
        // only at m, hence the separate leftovers check in the loop.
        DlgtrapMachine local;
        Outcome out = runTwice(local, [off] { WritePrivateProfileString("OPTIONS", "ShowPallet", off, kIni); });
        EXPECT_EQ(out.first, 1) << off;
        EXPECT_EQ(out.second, 1) << off;
        EXPECT_FALSE(out.toolbarRuns) << off;
        EXPECT_TRUE(out.clientRuns) << off;
        EXPECT_EQ(local.starts(), Starts{kClientStart}) << off;
        EXPECT_EQ(platform::user::leftovers(local.machine), "") << off;
    }
}

TEST_F(StartToolbar, WithTheToolbarRunningAClosedClientIsStartedDirectly)
{
    m.run([&](const Library& lib) {
        ASSERT_EQ(lib.startToolbar(), 1);
        // Leaves the toolbar running. The next call then skips it although it is still wanted,
        // finds no client and starts one with " /d", the third entry below.
        m.closeProgram("QuiraFrame", standin::research::kModuleName);
        EXPECT_EQ(lib.startToolbar(), 1);
        EXPECT_EQ(m.starts(), (Starts{kToolbarStart, kClientByToolbar, kClientStart}));
        m.closeRunningPrograms();
    });
}

TEST_F(StartToolbar, TheToolbarsProblemsAreShownAndGiveZero)
{
    struct Row {
        const char* what;
        const char* toolbarPath;  // nullptr: the key is deleted
        Starts texts;
    };
    const Row rows[] = {
        {"no path", nullptr, {"Path to QUIRABAR.EXE not found in QUIRA-VK.INI"}},
        {"empty path", "", {"Path to QUIRABAR.EXE not found in QUIRA-VK.INI"}},
        {"missing program",
         "C:\\QUIRA\\NOBAR.EXE",
         {"Unable to Start QUIRA-MERVA Office!", "Unable to start QUIRA.EXE"}},
    };
    for (const Row& row : rows) {
        DlgtrapMachine local;
        int16_t result = -1;
        local.run([&](const Library& lib) {
            WritePrivateProfileString("Toolbar", "Path", row.toolbarPath, kIni);
            local.answerBoxes(static_cast<int>(row.texts.size()));
            result = lib.startToolbar();
            EXPECT_EQ(GetModuleHandle(standin::research::kModuleName), 0) << row.what;
        });
        EXPECT_EQ(result, 0) << row.what;
        EXPECT_EQ(texts(local), row.texts) << row.what;
        EXPECT_EQ(captions(local), Starts(row.texts.size(), "dlgtrap.dll")) << row.what;
        EXPECT_EQ(platform::user::leftovers(local.machine), "") << row.what;
    }
}

TEST_F(StartToolbar, AClientThatCannotBeStartedGivesZeroAndOnlyAMissingTableIsShown)
{
    struct Row {
        const char* what;
        std::function<void()> prepare;
        Starts texts;
        Starts tried;  // what WinExec was given
    };
    const Row rows[] = {
        {"no [Applications]",
         [] { WritePrivateProfileString("Applications", nullptr, nullptr, kIni); },
         {"Warning: There is no [Applications] section in quira-vk.ini!"},
         {}},
        {"no type-5 row", [] { WritePrivateProfileString("Applications", "Quira", nullptr, kIni); }, {}, {}},
        {"missing program",
         [] {
             WritePrivateProfileString("Applications", "Quira", "5,None - Stay in QUIRA,C:\\NOWHERE\\QUIRA.EXE,1",
                                       kIni);
         },
         {},
         {"C:\\NOWHERE\\QUIRA.EXE /d"}},
    };
    for (const Row& row : rows) {
        DlgtrapMachine local;
        int16_t result = -1;
        local.run([&](const Library& lib) {
            WritePrivateProfileString("Options", "ShowPallet", "0", kIni);
            row.prepare();
            if (!row.texts.empty())
                local.answerBoxes(static_cast<int>(row.texts.size()));
            result = lib.startToolbar();
        });
        EXPECT_EQ(result, 0) << row.what;
        EXPECT_EQ(texts(local), row.texts) << row.what;
        EXPECT_EQ(local.starts(), row.tried) << row.what;
    }
}

}  // namespace
