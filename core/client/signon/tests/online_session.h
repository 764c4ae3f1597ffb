// A session of the library beside the research client stand-in, for the
// sign-on's tests: the client is installed, a session record with its
// client text exists and DDE is initialised; the client starts when the
// flow under test first checks the link. Afterwards the client is closed,
// everything is released and the machine holds what it held before. The
// body may end the session itself.
#pragma once

#include "core/client/app_activate.h"
#include "core/client/client_interface.h"
#include "core/client/dde_link.h"
#include "core/session/end_session.h"
#include "core/session/tests/quira_vk_test_machine.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/modules.h"
#include "standins/research/control.h"
#include "standins/research/research_program.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace core::tests {

class OnlineSession : public ::testing::Test {
protected:
    QuiraVkMachine m;

    void SetUp() override { platform::install(m.machine, standin::research::researchClientManifest()); }

    standin::research::ResearchClientControl& client()
    {
        return standin::research::ResearchClientControl::of(m.machine);
    }

    // Runs `body` with a session for `clientText`.
    void withSession(const std::string& clientText, const std::function<void(LibraryState&, SessionRecord&)>& body)
    {
        m.run([&](const LoadedLibrary&) {
            const auto before = m.resources();
            LibraryState& state = libraryState();
            const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
            ASSERT_TRUE(createSessionRecord(state.session, caller));
            ASSERT_TRUE(initialiseDde(state.link));
            SessionRecord& session = *state.session.record;
            ASSERT_TRUE(replaceSessionText(session, SessionText::Client, clientText.c_str()));
            SetActiveWindow(caller);
            body(state, session);
            m.finishUsers();
            // The body may have ended the session itself.
            if (state.session.exists()) {
                destroyProgressWindow(state.call, state.monitor, state.session);
                disconnect(state.link, *state.session.record);
                uninitialiseDde(state.link);
                freeSession(state.session);
            }
            closeClient();
            DestroyWindow(caller);
            EXPECT_EQ(m.resources(), before) << "something of the session was left behind";
        });
    }

    void closeClient()
    {
        if (GetModuleHandle(client::kModuleName) == 0)
            return;
        QUIRAAPPACTIVATE(client::kWindowTitle, "C");
        m.waitForResearchClientToEnd();
    }

    // The commands the client received, in order, as its transcript shows
    // them (logon IDs masked).
    std::vector<std::string> commands()
    {
        std::vector<std::string> out;
        for (const auto& e : client().transcript())
            if (e.kind == "execute")
                out.push_back(e.data);
        return out;
    }
    // When each command arrived, in virtual milliseconds.
    std::vector<uint64_t> commandTimes()
    {
        std::vector<uint64_t> out;
        for (const auto& e : client().transcript())
            if (e.kind == "execute")
                out.push_back(e.timeMs);
        return out;
    }
    std::vector<std::string> pokes(const std::string& item)
    {
        std::vector<std::string> out;
        for (const auto& e : client().transcript())
            if (e.kind == "poke" && e.item == item)
                out.push_back(e.data);
        return out;
    }

    // Every field of every event the machine logged that holds `secret`
    // in clear, one line each.
    std::vector<std::string> leaksOf(const std::string& secret)
    {
        std::vector<std::string> out;
        for (const auto& e : m.machine.events().events())
            for (const auto& [name, value] : e.fields)
                if (value.find(secret) != std::string::npos)
                    out.push_back(e.kind + "." + name + ": " + value);
        for (const auto& e : client().transcript())
            if (e.text().find(secret) != std::string::npos)
                out.push_back("transcript: " + e.text());
        return out;
    }
};

}  // namespace core::tests
