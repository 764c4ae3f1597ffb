// Signing off against the research client stand-in: the ordinary sign-off,
// a client already offline or not running, and a client that stays BUSY,
// which is nudged once after 8 seconds and given up after 30, on virtual
// time.
#include "core/client/signon/sign_on.h"

#include "core/client/client_link.h"
#include "core/client/signon/tests/online_session.h"
#include "core/session/progress_window.h"
#include "core/session/status_display.h"
#include "platform/user/dialogs/dialog_api.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;
using namespace core::tests;
using standin::research::CommandReply;
using standin::research::Handlers;
using standin::research::RequestReply;

namespace {

// Runs signOff inside withSession, which builds the session, hands it to the test body and takes
// everything down afterwards. The outcome is read from the return value, state.signedOn, the
// client's command transcript and the message boxes. Where the client has to misbehave, Handlers
// replace its replies to requests and commands, and a scripted user answers the box while signOff
// is still blocked in its wait. A successful sign-off clears signedOn; a failed one leaves the
// flag as it was.
class SignOff : public OnlineSession {
protected:
    std::string progressMessage(const SessionRecord& session)
    {
        // Zeroed first, so a status line without text comes back as an empty string.
        char text[kTextBytes] = {};
        GetDlgItemText(session.progressWindow, kStatusLineControl, text, sizeof text);
        return text;
    }
};

TEST_F(SignOff, AnOnlineClientLogsOffAndTheSessionKnowsIt)
{
    client().setLogonId("QMV100A");
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        ASSERT_TRUE(signOn(state, session));
        ASSERT_TRUE(openProgressWindow(state.module, state.session, state.call, state.monitor));
        EXPECT_TRUE(signOff(state, session));
        EXPECT_FALSE(state.link.signedOn);
        EXPECT_EQ(client().status(), standin::research::Status::Offline);
        EXPECT_EQ(commands(), (std::vector<std::string>{"[SIGNON(*******,ACME-1)]", "[SIGNOFF()]"}))
            << "a client that goes offline in time is not nudged";
        EXPECT_EQ(progressMessage(session), "Logged off.");
        EXPECT_TRUE(m.machine.events().ofKind("msgbox").empty());
    });
}

TEST_F(SignOff, AClientAlreadyOfflineGetsNoCommand)
{
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        state.link.signedOn = true;
        ASSERT_TRUE(checkLink(state, session));  // starts the client, which is offline
        EXPECT_TRUE(signOff(state, session));
        EXPECT_FALSE(state.link.signedOn);
        EXPECT_EQ(commands(), std::vector<std::string>{});
    });
}

TEST_F(SignOff, WithoutARunningClientItFailsSilently)
{
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        state.link.signedOn = true;
        EXPECT_FALSE(signOff(state, session));
        EXPECT_EQ(GetModuleHandle(client::kModuleName), 0) << "the sign-off does not start the client";
        EXPECT_TRUE(state.link.signedOn);
        EXPECT_TRUE(m.machine.events().ofKind("msgbox").empty());
    });
}

TEST_F(SignOff, AClientThatStaysBusyIsNudgedOnceAfterEightSecondsAndGivenUpAfterThirty)
{
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        ASSERT_TRUE(checkLink(state, session));
        Handlers handlers;
        handlers.request = [](const std::string& item) {
            return item == "Status" ? RequestReply::answer("BUSY\r\n") : RequestReply::builtin();
        };
        handlers.execute = [](const std::string&) { return CommandReply::acknowledge(); };
        client().handle(handlers);
        state.link.signedOn = true;
        // The box comes only once the sign-off has given up.
        std::vector<platform::user::MessageBoxSeen> seen;
        m.user([&seen](platform::user::ScriptedUser&, platform::user::DialogSteps& steps) {
            seen.push_back(steps.answerMessageBox("OK", 2 * kSignOffGiveUpSeconds * 1000));
        });
        const DWORD start = GetTickCount();
        EXPECT_FALSE(signOff(state, session));
        const DWORD waited = GetTickCount() - start;
        m.finishUsers();
        EXPECT_TRUE(state.link.signedOn);
        ASSERT_EQ(commands(), (std::vector<std::string>{"[SIGNOFF()]", "[EXECUTE(N)]"}));
        const auto at = commandTimes();
        EXPECT_GT(at[1] - at[0], kSignOffNudgeSeconds * 1000) << "nudged too early";
        EXPECT_LT(at[1] - at[0], kSignOffNudgeSeconds * 1000 + 500) << "nudged late";
        EXPECT_GT(waited, kSignOffGiveUpSeconds * 1000);
        EXPECT_LT(waited, kSignOffGiveUpSeconds * 1000 + 1000);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, "Error logging off QUIRA-MERVA.");
    });
}

TEST_F(SignOff, ARefusedCommandOrNoAnswerFails)
{
    struct Row {
        const char* name;
        // Takes effect only once a command has arrived; until then the status is READY, so signOff
        // sees an online client and sends its command.
        RequestReply statusAfterSignOff;
        CommandReply signOffReply;
        std::vector<std::string> commands;
    };
    const Row rows[] = {
        {"the sign-off is refused", RequestReply::answer("BUSY"), CommandReply::refuse(), {"[SIGNOFF()]"}},
        {"the status goes unanswered", RequestReply::noData(), CommandReply::acknowledge(), {"[SIGNOFF()]"}},
    };
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        ASSERT_TRUE(checkLink(state, session));
        for (const auto& row : rows) {
            bool sent = false;
            Handlers handlers;
            // Both handlers share `sent`: the execute handler sets it and the request handler
            // reads it. It is declared inside the loop, so each row starts again from READY.
            handlers.request = [&sent, &row](const std::string& item) {
                if (item != "Status")
                    return RequestReply::builtin();
                return sent ? row.statusAfterSignOff : RequestReply::answer("READY");
            };
            handlers.execute = [&sent, &row](const std::string&) {
                sent = true;
                return row.signOffReply;
            };
            client().handle(handlers);
            // The transcript keeps the commands of earlier rows; this count marks where the
            // current row's begin.
            const std::size_t before = commands().size();
            std::vector<platform::user::MessageBoxSeen> seen;
            m.user([&seen](platform::user::ScriptedUser&, platform::user::DialogSteps& steps) {
                seen.push_back(steps.answerMessageBox("OK"));
            });
            EXPECT_FALSE(signOff(state, session)) << row.name;
            m.finishUsers();
            const auto all = commands();
            EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
                      row.commands)
                << row.name;
            ASSERT_EQ(seen.size(), 1u) << row.name;
            EXPECT_EQ(seen[0].text, "Error logging off QUIRA-MERVA.") << row.name;
        }
        // The last row's handlers refer to a `sent` that no longer exists, and withSession still
        // has to close the client, so the built-in behaviour must be back before the body returns.
        client().handle({});
    });
}

}  // namespace
