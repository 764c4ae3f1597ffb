// The deferred delivery check after a sign-on: the notice answered with
// "[EXECUTE(n)]" and the client then typed, the notice before the pricing
// menu, the refused logon ID on line 22, and the bound on its waits for
// READY, on virtual time.
#include "core/client/signon/deferred_delivery.h"

#include "core/client/client_link.h"
#include "core/client/pricing/pricing_dialog.h"
#include "core/client/signon/sign_on.h"
#include "core/client/signon/tests/online_session.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;
using namespace core::tests;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;
using standin::research::CommandReply;
using standin::research::Handlers;
using standin::research::RequestReply;

namespace {

class DeferredDelivery : public OnlineSession {
protected:
    // Returns the commands sent after the first `before` ones, so that a table row can check its
    // own share of a log that grows through the whole test. `before` must be a count taken earlier
    // from the same log.
    std::vector<std::string> commandsSince(std::size_t before)
    {
        const auto all = commands();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }
};

TEST_F(DeferredDelivery, TheNoticeIsAnsweredWithNAndTheClientThenTyped)
{
    client().setLogonId("QMV300C");  // the shipped corpus: two documents waiting
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        ASSERT_TRUE(signOn(state, session));
        EXPECT_TRUE(state.link.clientByExecute);
        EXPECT_EQ(commands(), (std::vector<std::string>{"[SIGNON(*******,ACME-1)]", "[EXECUTE(n)]",
                                                        "[EXECUTE(.ss;.es)]", "[EXECUTE(ACME-1)]"}));
        EXPECT_EQ(client().runningClient()->client(m.machine.clock().elapsed()), "ACME-1");
        EXPECT_TRUE(m.machine.events().ofKind("msgbox").empty());
    });
}

TEST_F(DeferredDelivery, TheNoticeComesBeforeThePricingMenu)
{
    client().setLogonId("QMV400D");  // the shipped corpus: a waiting document and two pricing options
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        m.user([](ScriptedUser& u, DialogSteps& steps) {
            const HWND dialog = u.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:PREFERRED PRICING OPTIONS]"));
            steps.chooseIndex(dialog, kPricingOptionList, 1);
            steps.click(dialog, IDOK);
            u.waitClose(WindowQuery::byHandle(dialog));
        });
        ASSERT_TRUE(signOn(state, session));
        m.finishUsers();
        EXPECT_EQ(commands(), (std::vector<std::string>{"[SIGNON(*******,ACME-1)]", "[EXECUTE(n)]", "[EXECUTE(2)]",
                                                        "[EXECUTE(.ss;.es)]", "[EXECUTE(ACME-1)]"}));
        EXPECT_EQ(client().runningClient()->client(m.machine.clock().elapsed()), "ACME-1");
    });
}

TEST_F(DeferredDelivery, TheScreenDecidesBetweenNoticeRefusalAndPassing)
{
    const std::string refusalTail = "does not appear in the list of valid QUIRA-MERVA user IDs.";
    struct Row {
        const char* name;
        int line;
        std::string text;
        bool passes;
        std::vector<std::string> commands;
        std::string pendingError;
    };
    const std::string notice = std::string(27, ' ') + "deferred document DELIVERY";
    const Row rows[] = {
        {"notice in any case", 6, notice, true, {"[EXECUTE(n)]"}, ""},
        {"notice a column late", 6, " " + notice, true, {}, ""},
        {"refused ID",
         22,
         "QMV999Z " + refusalTail,
         false,
         {},
         "QMV999Z is not a valid user id.\r\nEnter the correct one in the QUIRA-MERVA Setup Dialog and restart."},
        {"refusal in upper case",
         22,
         "QMV999Z DOES NOT APPEAR",
         false,
         {},
         "QMV999Z is not a valid user id.\r\nEnter the correct one in the QUIRA-MERVA Setup Dialog and restart."},
        {"other words after the first", 22, "QMV999Z does not apply here", true, {}, ""},
        {"two blanks after the word", 22, "QMV999Z  does not appear", true, {}, ""},
        {"no blank on the line", 22, std::string(80, 'X'), true, {}, ""},
        {"an empty line", 22, "", true, {}, ""},
    };
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        ASSERT_TRUE(checkLink(state, session));
        Handlers handlers;
        handlers.execute = [](const std::string&) { return CommandReply::acknowledge(); };
        client().handle(handlers);
        client().setStatus(standin::research::Status::Ready);
        for (const auto& row : rows) {
            std::vector<std::string> screen(client::kScreenLines);
            screen[static_cast<std::size_t>(row.line - 1)] = row.text;
            ASSERT_EQ(client().setScreen(screen), "") << row.name;
            state.link.clientByExecute = false;
            session.pendingError[0] = '\0';
            const std::size_t before = commands().size();
            EXPECT_EQ(checkDeferredDelivery(state, session), row.passes) << row.name;
            EXPECT_EQ(commandsSince(before), row.commands) << row.name;
            EXPECT_EQ(state.link.clientByExecute, !row.commands.empty()) << row.name;
            EXPECT_EQ(std::string(session.pendingError), row.pendingError) << row.name;
        }
        session.pendingError[0] = '\0';
    });
}

// Lets the sign-on's own wait succeed and then holds the client at BUSY, so that the wait inside
// the deferred delivery check is the one that runs out.
TEST_F(DeferredDelivery, AClientThatNeverBecomesReadyFailsTheSignOnAtTheBound)
{
    client().setLogonId("QMV100A");
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        ASSERT_TRUE(checkLink(state, session));
        // READY once, for the sign-on's own wait; BUSY from then on.
        bool signedOn = false;
        int readyAnswers = 0;
        DWORD busyFrom = 0;
        Handlers handlers;
        handlers.execute = [&signedOn](const std::string& command) {
            // Once SIGNON has been seen the flag stays set, whatever commands follow.
            signedOn = signedOn || command.find("SIGNON") != std::string::npos;
            return CommandReply::acknowledge();
        };
        handlers.request = [&](const std::string& item) {
            if (item != "Status")
                return RequestReply::builtin();
            if (!signedOn)
                return RequestReply::answer("OFFLINE");
            // True just for the first status request after SIGNON. That READY ends the sign-on's
            // wait, and busyFrom marks the moment from which the client stays busy.
            if (readyAnswers++ == 0) {
                busyFrom = GetTickCount();
                return RequestReply::answer("READY");
            }
            return RequestReply::answer("BUSY");
        };
        client().handle(handlers);
        std::vector<platform::user::MessageBoxSeen> seen;
        m.user([&seen](ScriptedUser&, DialogSteps& steps) {
            // The user waits twice the bound, so the script is still there when the message box
            // appears after it.
            seen.push_back(steps.answerMessageBox("OK", 2 * kDeliveryReadyWaitSeconds * 1000));
        });
        EXPECT_FALSE(signOn(state, session));
        // Read as soon as signOn returns, so the measured time includes answering the message box.
        // It must exceed the bound by less than 2000 ms.
        const DWORD failedAt = GetTickCount();
        m.finishUsers();
        // The handlers refer to locals of this lambda, so they are taken off before those locals
        // go away and the session ends.
        client().handle({});
        EXPECT_GT(failedAt - busyFrom, kDeliveryReadyWaitSeconds * 1000);
        EXPECT_LT(failedAt - busyFrom, kDeliveryReadyWaitSeconds * 1000 + 2000);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, "Unable to connect to QUIRA-MERVA online services.");
        // Neither an answer to a notice nor a client entry may follow the failed wait.
        EXPECT_EQ(commands(), std::vector<std::string>{"[SIGNON(*******,ACME-1)]"});
    });
}

}  // namespace
