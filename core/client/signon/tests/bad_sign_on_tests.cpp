// Signing on against a research client that answers badly once the SIGNON
// command is sent: it closes, its status is none of its five, it stays
// busy, its refusal line holds a word as long as the screen. Each fails
// the sign-on on virtual time with the connect message and leaves nothing
// behind.
#include "core/client/signon/sign_on.h"

#include "core/client/client_link.h"
#include "core/client/signon/tests/online_session.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace core;
using namespace core::tests;
using standin::research::CommandReply;
using standin::research::Handlers;
using standin::research::RequestReply;

namespace {

constexpr const char kKnownId[] = "QMV100A";
constexpr const char kConnectFailed[] = "Unable to connect to QUIRA-MERVA online services.";

class BadSignOn : public OnlineSession {};

}  // namespace

TEST_F(BadSignOn, AClientThatAnswersBadlyAfterTheSignOnFailsIt)
{
    struct Row {
        const char* name;
        // Given the sign-on's handlers once SIGNON has arrived; may close
        // the client.
        std::function<RequestReply(const std::string& item)> afterSignOn;
        bool closeAtSignOn;
        std::string box;
    };
    const std::string longWord(79, 'Q');
    const Row rows[] = {
        {"closes on the SIGNON", nullptr, true, kConnectFailed},
        {"a status of garbage",
         [](const std::string& item) {
             return item == "Status" ? RequestReply::answer("ONLINE?") : RequestReply::builtin();
         },
         false, kConnectFailed},
        {"a status of control characters",
         [](const std::string& item) {
             return item == "Status" ? RequestReply::answer("\x01\x1b\x7f") : RequestReply::builtin();
         },
         false, kConnectFailed},
        {"BUSY for ever",
         [](const std::string& item) {
             return item == "Status" ? RequestReply::answer("BUSY") : RequestReply::builtin();
         },
         false, kConnectFailed},
        {"no data for the status",
         [](const std::string& item) { return item == "Status" ? RequestReply::noData() : RequestReply::builtin(); },
         false, kConnectFailed},
        {"a refusal whose word fills the line",
         [longWord](const std::string& item) {
             return item == "line22" ? RequestReply::answer(longWord + " does not appear" + std::string(200, '!'))
                                     : RequestReply::builtin();
         },
         false,
         longWord + " is not a valid user id.\r\nEnter the correct one in the QUIRA-MERVA Setup Dialog and restart."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        client().setLogonId(kKnownId);
        withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
            auto signedOnSent = std::make_shared<bool>(false);
            Handlers handlers;
            handlers.execute = [this, &row, signedOnSent](const std::string& command) {
                if (command.find("SIGNON") == std::string::npos)
                    return CommandReply::builtin();
                *signedOnSent = true;
                if (!row.closeAtSignOn)
                    return CommandReply::builtin();
                client().close();
                return CommandReply::noAnswer();
            };
            handlers.request = [&row, signedOnSent](const std::string& item) {
                return *signedOnSent && row.afterSignOn ? row.afterSignOn(item) : RequestReply::builtin();
            };
            client().handle(handlers);
            std::vector<platform::user::MessageBoxSeen> seen;
            // A client that stays busy is waited for ten minutes.
            m.user([&seen](platform::user::ScriptedUser& u, platform::user::DialogSteps& steps) {
                u.waitWindow(platform::user::WindowQuery::parse("[CLASS:#32770; CONTROL:65535]"),
                             (kReadyWaitSeconds + 120) * 1000);
                seen.push_back(steps.answerMessageBox("OK"));
            });
            EXPECT_FALSE(signOn(state, session));
            m.finishUsers();
            client().handle({});
            EXPECT_TRUE(*signedOnSent);
            ASSERT_EQ(seen.size(), 1u);
            EXPECT_EQ(seen[0].text, row.box);
        });
    }
}
