// An [Applications] section whose research client row is broken: the
// program cannot be started, and QUIRALOADQUIRA says so once and answers
// 0 without waiting for a window that never comes.
#include "core/client/client_interface.h"
#include "core/client/load_quira.h"
#include "core/config/application_table.h"
#include "core/config/config_files.h"
#include "core/session/tests/quira_vk_test_machine.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/profile_api.h"
#include "standins/research/research_program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;
using namespace core::tests;

namespace {

// Gives the 29 characters from 1 to 31 that remain without carriage return and line feed. Those
// two would end the line in the configuration file and split the row in two.
std::string controlCharacters()
{
    std::string text;
    for (char c = 1; c < 32; ++c)
        if (c != '\r' && c != '\n')
            text += c;
    return text;
}

}  // namespace

TEST(BadApplicationRows, AResearchClientRowThatStartsNothingFailsWithOneMessage)
{
    struct Row {
        const char* name;
        std::vector<std::string> values;  // the section's rows, in order
    };
    const Row rows[] = {
        {"no such program", {"5,None - Stay in QUIRA,C:\\NOWHERE\\QUIRA.EXE,1"}},
        {"a directory", {"5,None,C:\\,1"}},
        {"control characters", {"5,None,C:\\" + controlCharacters() + ".EXE,1"}},
        {"a path as long as the value", {"5,None,C:\\" + std::string(240, 'P')}},
        {"only broken rows", {"5", "5,", "5,,", ",,,", "x,y,z", "99999,None,C:\\QUIRA\\QUIRA.EXE"}},
        {"blanks as the path", {"5,None,     ,1"}},
    };
    QuiraVkMachine m;
    platform::install(m.machine, standin::research::researchClientManifest());
    m.run([&](const LoadedLibrary& lib) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            // A null key deletes the whole section. Without this, Row1 to Row5 of "only broken
            // rows" would still stand beside the single Row0 of the next case.
            WritePrivateProfileString(config::kApplicationsSection, nullptr, nullptr, config::kConfigFile);
            for (size_t i = 0; i < row.values.size(); ++i)
                WritePrivateProfileString(config::kApplicationsSection, ("Row" + std::to_string(i)).c_str(),
                                          row.values[i].c_str(), config::kConfigFile);
            config::loadApplicationTable(lib.state().config.applications, config::kConfigFile);
            // Taken after the table is reloaded, so what the new table holds counts on both sides
            // of the comparison at the end of the pass.
            const auto before = m.resources();
            // The answer has to be scripted before the call, because a message box keeps
            // QUIRALOADQUIRA from returning until it is answered.
            m.answerBoxes(1);
            const DWORD start = GetTickCount();
            EXPECT_EQ(QUIRALOADQUIRA(), 0);
            m.finishUsers();
            EXPECT_LT(GetTickCount() - start, (kClientWindowWaitSeconds + 5) * 1000u) << "no endless wait";
            // A failed ASSERT returns from the lambda, so the remaining rows are not tried.
            ASSERT_EQ(m.seenBoxes.size(), 1u);
            EXPECT_EQ(m.seenBoxes[0].text, "Unable to start QUIRA-MERVA research software.");
            // The list belongs to the machine and grows over the passes; uncleared, the second row
            // would count two boxes.
            m.seenBoxes.clear();
            EXPECT_FALSE(lib.state().link.clientRunning);
            EXPECT_EQ(GetModuleHandle(client::kModuleName), 0);
            EXPECT_EQ(m.resources(), before);
        }
    });
}
