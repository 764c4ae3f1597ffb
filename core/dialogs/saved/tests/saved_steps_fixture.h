// A machine with QUIRA-VK and the tests' own research dialog (see
// research_standin.h), a session for it, and helpers to look into
// QUIRA-VK.INI's saved searches.
#pragma once

#include "core/config/config_files.h"
#include "core/config/config_snapshot.h"
#include "core/config/options.h"
#include "core/dialogs/research/research_controls.h"
#include "core/dialogs/saved/tests/research_standin.h"
#include "core/session/tests/quira_vk_test_machine.h"
#include "platform/kernel/profile_api.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace core::tests {

using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

// 5 March 2026, 10:00.
inline constexpr int64_t kSavingDay = 1772704800;
inline constexpr const char kSavingDate[] = "Mar 05 2026";

class SavedStepsTest : public ::testing::Test {
protected:
    QuiraVkMachine m;

    void SetUp() override
    {
        platform::install(m.machine, researchStandinManifest());
        m.machine.clock().setTimeOfDay(kSavingDay);
    }

    // The body runs with the stand-in's library loaded and a session whose
    // settings are loaded; afterwards everything is released.
    void withSession(const std::function<void(ResearchStandinSetup&)>& body)
    {
        m.run([&](const LoadedLibrary& lib) {
            LibraryState& state = lib.state();
            const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
            ASSERT_TRUE(createSessionRecord(state.session, caller));
            config::loadSessionSettings(state.config.settings, state.module, config::kConfigFile);
            state.config.file = config::kConfigFile;
            const HINSTANCE standin = LoadLibrary("SAVETEST.DLL");
            ASSERT_GE(standin, 32);
            ResearchStandinSetup setup;
            setup.state = &state;
            setup.session = state.session.record;
            body(setup);
            m.finishUsers();
            FreeLibrary(standin);
            freeSession(state.session);
            DestroyWindow(caller);
        });
    }

    int open(ResearchStandinSetup& setup) { return openResearchStandin(setup, setup.session->callerWindow); }

    // A user in a task of its own.
    void user(std::function<void(ScriptedUser&, DialogSteps&)> fn) { m.user(std::move(fn)); }

    static void writeOption(const char* key, const char* value)
    {
        WritePrivateProfileString(config::kOptionsSection, key, value, config::kConfigFile);
    }
    static std::string option(const char* key)
    {
        char value[64] = {};
        GetPrivateProfileString(config::kOptionsSection, key, "(none)", value, sizeof value, config::kConfigFile);
        return value;
    }
    static void store(const std::string& name, const std::string& value)
    {
        WritePrivateProfileString(config::kSavedSearchesSection, name.c_str(), value.c_str(), config::kConfigFile);
    }
    // The section as the file holds it: name and stored value, oldest first.
    static std::vector<std::pair<std::string, std::string>> saved()
    {
        std::vector<char> names(8192, '\0');
        GetPrivateProfileString(config::kSavedSearchesSection, nullptr, "", names.data(), 8192, config::kConfigFile);
        std::vector<std::pair<std::string, std::string>> entries;
        for (const char* name = names.data(); *name; name += std::string(name).size() + 1) {
            char value[512] = {};
            GetPrivateProfileString(config::kSavedSearchesSection, name, "", value, sizeof value, config::kConfigFile);
            entries.emplace_back(name, value);
        }
        return entries;
    }
};

using Entries = std::vector<std::pair<std::string, std::string>>;

}  // namespace core::tests
