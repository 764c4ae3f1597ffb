// Signing on against the research client stand-in: a fresh sign-on, a
// client already online, a logon ID the service does not know, and the
// logon ID never appearing in clear where the machine records things.
#include "core/client/signon/sign_on.h"

#include "core/client/client_link.h"
#include "core/client/signon/tests/online_session.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace core;
using namespace core::tests;
using standin::research::CommandReply;
using standin::research::Handlers;

namespace {

// Runs signOn inside withSession and judges it by the session state, the client's command
// transcript and the message boxes. The logon ID is handed to the client before the session
// begins, because signOn fetches it from there. An offline client gets one [SIGNON(...)] that
// carries ID and client together; an online one gets at most a client entry, preceded by
// [EXECUTE(.ss;.es)]. The transcript grows throughout a test, so the tests driven by rows remember
// its length and compare only what was added.
constexpr const char kKnownId[] = "QMV100A";  // an account of the shipped corpus without notice or menu

class SignOn : public OnlineSession {};

TEST_F(SignOn, AFreshSignOnSendsTheLogonIdAndTheClientAndLeavesNoCopyOfTheId)
{
    client().setLogonId(kKnownId);
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        ASSERT_TRUE(signOn(state, session));
        EXPECT_TRUE(state.link.signedOn);
        EXPECT_FALSE(state.link.clientByExecute);
        EXPECT_FALSE(state.link.logonIdTemporary) << "the ID came from the logon ID library, not from this session";
        EXPECT_STREQ(state.link.logonId, kKnownId) << "the session keeps the ID for its next sign-on";
        EXPECT_EQ(commands(), std::vector<std::string>{"[SIGNON(*******,ACME-1)]"})
            << "the client took the client with the sign-on, so it is not entered again";
        EXPECT_EQ(client().status(), standin::research::Status::Ready);
        EXPECT_EQ(std::string(session.command).find(kKnownId), std::string::npos);
        EXPECT_EQ(std::string(state.link.lastAnswer).find(kKnownId), std::string::npos);
        EXPECT_EQ(leaksOf(kKnownId), std::vector<std::string>{});
        EXPECT_TRUE(m.machine.events().ofKind("msgbox").empty()) << "nothing was shown";
    });
}

TEST_F(SignOn, AClientAlreadyOnlineGetsNoSignOnAndTheClientOnlyWhenItDiffers)
{
    struct Row {
        const char* name;
        const char* clientText;
        std::vector<std::string> commands;
    };
    // In order: each row starts where the one before left the client.
    const Row rows[] = {
        {"same client", "ACME-1", {}},
        {"same client in other case", "acme-1", {}},
        {"another client", "BETA-2", {"[EXECUTE(.ss;.es)]", "[CLIENT(BETA-2)]"}},
    };
    client().setLogonId(kKnownId);
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        ASSERT_TRUE(signOn(state, session));
        for (const auto& row : rows) {
            const std::size_t before = commands().size();
            ASSERT_TRUE(replaceSessionText(session, SessionText::Client, row.clientText));
            state.link.signedOn = false;
            EXPECT_TRUE(signOn(state, session)) << row.name;
            EXPECT_TRUE(state.link.signedOn) << row.name;
            const std::vector<std::string> all = commands();
            const std::vector<std::string> sent(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
            EXPECT_EQ(sent, row.commands) << row.name;
        }
        int signOns = 0;
        for (const auto& command : commands())
            signOns += command.find("SIGNON") != std::string::npos;
        EXPECT_EQ(signOns, 1) << "only the first sign-on signs on";
    });
}

TEST_F(SignOn, AnUnknownLogonIdIsReportedWithTheServicesWordInsteadOfTheConnectMessage)
{
    client().setLogonId("QMV999Z");
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        // The answer has to be arranged before signOn, which blocks while its box is open. `seen`
        // is filled by the scripted user, so it is read only after finishUsers.
        auto& seen = m.answerBoxes(1);
        EXPECT_FALSE(signOn(state, session));
        m.finishUsers();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].caption, "QUIRA-MERVA");
        // The user gets the ID in clear in the box, so the empty leaksOf result below depends on
        // the masking of the logged copy.
        EXPECT_EQ(seen[0].text,
                  "QMV999Z is not a valid user id.\r\nEnter the correct one in the QUIRA-MERVA Setup Dialog and "
                  "restart.");
        EXPECT_EQ(session.pendingError[0], '\0') << "the pending error is shown once";
        EXPECT_EQ(commands(), std::vector<std::string>{"[SIGNON(*******,ACME-1)]"});
        EXPECT_EQ(leaksOf("QMV999Z"), std::vector<std::string>{}) << "the box is logged with the ID masked";
    });
}

TEST_F(SignOn, WithClientValidationTheClientIsEnteredOnlyOnAClientAlreadyOnlineAndEmpty)
{
    client().setLogonId(kKnownId);
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        state.config.settings.validationMode = 1;
        ASSERT_TRUE(signOn(state, session));
        EXPECT_EQ(commands(), std::vector<std::string>{"[SIGNON(*******,ACME-1)]"})
            << "after a fresh sign-on the validation program asks for the client";
        EXPECT_STREQ(session.clientText, "ACME-1");

        ASSERT_TRUE(replaceSessionText(session, SessionText::Client, "BETA-2"));
        ASSERT_TRUE(signOn(state, session));
        EXPECT_STREQ(session.clientText, "");
        EXPECT_EQ(commands(),
                  (std::vector<std::string>{"[SIGNON(*******,ACME-1)]", "[EXECUTE(.ss;.es)]", "[CLIENT()]"}));
    });
}

TEST_F(SignOn, AClientEntryThatFailsIsReportedButTheSignOnStands)
{
    client().setLogonId(kKnownId);
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        ASSERT_TRUE(signOn(state, session));
        Handlers handlers;
        handlers.execute = [](const std::string& command) {
            return command.rfind("[CLIENT(", 0) == 0 ? CommandReply::refuse() : CommandReply::builtin();
        };
        client().handle(handlers);
        ASSERT_TRUE(replaceSessionText(session, SessionText::Client, "BETA-2"));
        auto& seen = m.answerBoxes(1);
        EXPECT_TRUE(signOn(state, session));
        m.finishUsers();
        client().handle({});
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, "Error Communicating with QUIRA-MERVA.");
        EXPECT_TRUE(state.link.signedOn);
    });
}

TEST_F(SignOn, FailuresBeforeTheServiceAnswersAreReportedOnceOrNotAtAll)
{
    struct Row {
        const char* name;
        bool idListFails;
        bool refuseSignOn;
        bool cancelAtSignOn;
        std::vector<std::string> boxes;
        std::vector<std::string> commands;
    };
    const Row rows[] = {
        {"the logon ID library fails", true, false, false, {}, {}},
        {"the client refuses the sign-on",
         false,
         true,
         false,
         {"Unable to connect to QUIRA-MERVA online services."},
         {"[SIGNON(*******,ACME-1)]"}},
        {"the user cancels during the sign-on", false, false, true, {}, {"[SIGNON(*******,ACME-1)]"}},
    };
    client().setLogonId(kKnownId);
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        for (const auto& row : rows) {
            ASSERT_TRUE(checkLink(state, session)) << row.name;
            const std::size_t commandsBefore = commands().size();
            const std::size_t boxesBefore = m.machine.events().ofKind("msgbox").size();
            client().failIdList(row.idListFails);
            Handlers handlers;
            handlers.execute = [&row, &state](const std::string& command) {
                if (command.find("SIGNON") == std::string::npos)
                    return CommandReply::builtin();
                if (row.cancelAtSignOn)
                    state.call.cancelRequested = true;
                return row.refuseSignOn ? CommandReply::refuse() : CommandReply::builtin();
            };
            client().handle(handlers);
            std::vector<platform::user::MessageBoxSeen> seen;
            if (!row.boxes.empty())
                m.user([&seen](platform::user::ScriptedUser&, platform::user::DialogSteps& steps) {
                    seen.push_back(steps.answerMessageBox("OK"));
                });
            EXPECT_FALSE(signOn(state, session)) << row.name;
            m.finishUsers();
            std::vector<std::string> texts;
            for (const auto& box : seen)
                texts.push_back(box.text);
            EXPECT_EQ(texts, row.boxes) << row.name;
            EXPECT_EQ(m.machine.events().ofKind("msgbox").size(), boxesBefore + row.boxes.size()) << row.name;
            const auto all = commands();
            EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(commandsBefore), all.end()),
                      row.commands)
                << row.name;
            EXPECT_FALSE(state.link.signedOn && row.refuseSignOn) << row.name;
            // Back to an offline client for the next row.
            client().handle({});
            client().failIdList(false);
            state.call.cancelRequested = false;
            state.link.logonId[0] = '\0';
            client().setStatus(standin::research::Status::Offline);
        }
    });
}

}  // namespace
