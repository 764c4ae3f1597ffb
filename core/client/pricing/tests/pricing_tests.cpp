// The preferred pricing menu against the research client stand-in: where
// its heading counts, the dialog built from the option lines, the chosen
// number typed into the client and the client then entered by EXECUTE, and
// a screen that cannot be read whole.
#include "core/client/pricing/pricing_choice.h"

#include "core/client/client_link.h"
#include "core/client/pricing/pricing_dialog.h"
#include "core/client/signon/sign_on.h"
#include "core/client/signon/tests/online_session.h"
#include "core/session/monitor/activity_monitor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;
using namespace core::tests;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;
using standin::research::Handlers;
using standin::research::RequestReply;

namespace {

// An account whose sign-on shows the menu with two options.
constexpr const char kTwoOptionCorpus[] = "[account]\n"
                                          "logon: PRC200B\n"
                                          "name: Brackwater Notaries\n"
                                          "pricing: Transactional pricing\n"
                                          "pricing: Hourly pricing\n";

// Fixture for tests that answer the modal pricing dialog. The scripted user has to be set up
// before the call that opens the dialog, since that call returns only once the dialog has closed.
class Pricing : public OnlineSession {
protected:
    // A user who picks the option at `index` in dialog 1100, by a click
    // and OK or by a double click, after noting the options shown; then
    // answers the error box that follows, when one is expected. (One user
    // does both: a user waiting for a message box takes any dialog for one.)
    void chooseOption(int index, bool doubleClick, std::vector<std::string>& shown,
                      std::vector<platform::user::MessageBoxSeen>* boxAfterwards = nullptr)
    {
        // The user runs later than this call and writes through the captured references and
        // pointers, so the caller's vectors must live until m.finishUsers() has returned.
        m.user([index, doubleClick, &shown, boxAfterwards](ScriptedUser& u, DialogSteps& steps) {
            const HWND dialog = u.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:PREFERRED PRICING OPTIONS]"));
            shown = steps.entries(dialog, kPricingOptionList);
            steps.chooseIndex(dialog, kPricingOptionList, index);
            if (doubleClick) {
                const HWND list = steps.control(dialog, kPricingOptionList);
                RECT item{};
                // The double click needs a point inside the entry; LB_GETITEMRECT gives its
                // rectangle in the list's own client coordinates, and the click goes to the
                // centre.
                SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
                u.doubleClick(list, (item.left + item.right) / 2, (item.top + item.bottom) / 2);
            } else {
                steps.click(dialog, IDOK);
            }
            // The dialog must be gone before a message box is awaited, or it would itself be taken
            // for the box.
            u.waitClose(WindowQuery::byHandle(dialog));
            if (boxAfterwards)
                boxAfterwards->push_back(steps.answerMessageBox("OK"));
        });
    }

    // A full screen, empty but for the lines given (1 to 24).
    static std::vector<std::string> screenWith(std::vector<std::pair<int, std::string>> lines)
    {
        // Screen lines count from 1 and vector elements from 0, so {3, text} fills element 2. Each
        // number must lie between 1 and kScreenLines.
        std::vector<std::string> screen(client::kScreenLines);
        for (auto& [n, text] : lines)
            screen[static_cast<std::size_t>(n - 1)] = text;
        return screen;
    }
};

// Calls pricingMenuPresent directly on prepared screens, so no dialog opens and no user is needed.
// The rows cover the limit of ten lines, the comparison of the whole trimmed line, and the stop at
// a missing line.
TEST_F(Pricing, TheHeadingCountsOnTheFirstTenLinesWithBlanksAroundIt)
{
    struct Row {
        const char* name;
        std::vector<std::string> screen;
        bool present;
        int missingLine = 0;  // answered without data
    };
    const Row rows[] = {
        {"line 3 with blanks", screenWith({{3, "        PREFERRED PRICING OPTIONS     "}}), true},
        {"lower case at line 10", screenWith({{10, "preferred pricing options"}}), true},
        {"line 11", screenWith({{11, "PREFERRED PRICING OPTIONS"}}), false},
        {"more on the line", screenWith({{3, "PREFERRED PRICING OPTIONS (2)"}}), false},
        {"after a missing line", screenWith({{5, "PREFERRED PRICING OPTIONS"}}), false, 4},
        {"before a missing line", screenWith({{5, "PREFERRED PRICING OPTIONS"}}), true, 6},
    };
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        ASSERT_TRUE(checkLink(state, session));
        for (const auto& row : rows) {
            ASSERT_EQ(client().setScreen(row.screen), "") << row.name;
            const std::string missing = "line" + std::to_string(row.missingLine);
            Handlers handlers;
            // The name is captured by value and the handler is set again for each row, so each row
            // has its own missing line.
            handlers.request = [missing](const std::string& item) {
                return item == missing ? RequestReply::noData() : RequestReply::builtin();
            };
            client().handle(handlers);
            EXPECT_EQ(pricingMenuPresent(state, session), row.present) << row.name;
        }
    });
}

TEST_F(Pricing, TheChosenOptionsNumberIsSentAndTheClientEnteredByExecute)
{
    struct Row {
        const char* name;
        int index;
        bool doubleClick;
        const char* command;
    };
    const Row rows[] = {
        {"second option with OK", 1, false, "[EXECUTE(2)]"},
        {"first option by double click", 0, true, "[EXECUTE(1)]"},
    };
    ASSERT_EQ(client().loadCorpusText(kTwoOptionCorpus), "");
    client().setLogonId("PRC200B");
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        for (const auto& row : rows) {
            const std::size_t before = commands().size();
            std::vector<std::string> shown;
            chooseOption(row.index, row.doubleClick, shown);
            ASSERT_TRUE(signOn(state, session)) << row.name;
            m.finishUsers();
            EXPECT_TRUE(state.link.clientByExecute) << row.name;
            const auto all = commands();
            EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()),
                      (std::vector<std::string>{"[SIGNON(*******,ACME-1)]", row.command, "[EXECUTE(.ss;.es)]",
                                                "[EXECUTE(ACME-1)]"}))
                << row.name;
            EXPECT_EQ(client().runningClient()->client(m.machine.clock().elapsed()), "ACME-1") << row.name;
            EXPECT_EQ(shown, (std::vector<std::string>{"1  Transactional pricing", "2  Hourly pricing"})) << row.name;
            ASSERT_TRUE(signOff(state, session)) << row.name;
        }
    });
}

TEST_F(Pricing, AScreenThatCannotBeReadWholeGivesNoDialogAndTheSignOnFails)
{
    ASSERT_EQ(client().loadCorpusText(kTwoOptionCorpus), "");
    client().setLogonId("PRC200B");
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        Handlers handlers;
        handlers.request = [](const std::string& item) {
            return item == "line20" ? RequestReply::noData() : RequestReply::builtin();
        };
        client().handle(handlers);
        // The answer to the box is arranged before signOn, which waits while the box is open.
        auto& seen = m.answerBoxes(1);
        EXPECT_FALSE(signOn(state, session));
        m.finishUsers();
        client().handle({});
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, "Unable to connect to QUIRA-MERVA online services.");
        EXPECT_EQ(commands(), std::vector<std::string>{"[SIGNON(*******,ACME-1)]"}) << "no option was sent";
        // Had choosePricing reported the failure as well, a second box would show up among these
        // events.
        for (const auto& e : m.machine.events().ofKind("msgbox"))
            EXPECT_EQ(e.get("caption"), "QUIRA-MERVA") << "the only box is the sign-on's";
    });
}

// Here the dialog works but the command fails, so choosePricing itself shows the error. It is
// called directly, without a sign-on, which keeps any other box or command out of the result.
TEST_F(Pricing, AChoiceTheClientDoesNotTakeIsReported)
{
    ASSERT_EQ(client().loadCorpusText(kTwoOptionCorpus), "");
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        ASSERT_TRUE(checkLink(state, session));
        ASSERT_EQ(client().setScreen(screenWith({{3, "PREFERRED PRICING OPTIONS"}, {7, "1  Only option"}})), "");
        Handlers handlers;
        // Only commands are refused; screen lines are still answered, so the list can be filled.
        handlers.execute = [](const std::string&) { return standin::research::CommandReply::refuse(); };
        client().handle(handlers);
        std::vector<std::string> shown;
        std::vector<platform::user::MessageBoxSeen> seen;
        // The same scripted user closes the dialog and then answers the error box, whose text is
        // kept in seen.
        chooseOption(0, false, shown, &seen);
        EXPECT_FALSE(choosePricing(state, session));
        m.finishUsers();
        client().handle({});
        EXPECT_EQ(shown, std::vector<std::string>{"1  Only option"});
        EXPECT_EQ(commands(), std::vector<std::string>{"[EXECUTE(1)]"});
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, "Unable to set preferred pricing selection.");
    });
}

TEST_F(Pricing, TheInputHooksAreOffWhileTheUserChoosesAndBackAfterwards)
{
    withSession("ACME-1", [&](LibraryState& state, SessionRecord& session) {
        ASSERT_TRUE(checkLink(state, session));
        ASSERT_EQ(client().setScreen(screenWith({{3, "PREFERRED PRICING OPTIONS"}, {7, "1  Only option"}})), "");
        Handlers handlers;
        handlers.execute = [](const std::string&) { return standin::research::CommandReply::acknowledge(); };
        client().handle(handlers);
        client().setStatus(standin::research::Status::Ready);
        // The research dialog's place: it owns dialog 1100 and its task is
        // the one the hooks block.
        const HWND researchDialog = makeCallerWindow("QUIRA-MERVA Tessaline");
        session.dialogWindow = researchDialog;
        installInputHooks(state.module, state.monitor, session);
        ASSERT_TRUE(inputHooksInstalled(state.monitor));
        bool hookedWhileOpen = true;
        HWND owner = 0;
        m.user([&](ScriptedUser& u, DialogSteps& steps) {
            const HWND dialog = u.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:PREFERRED PRICING OPTIONS]"));
            hookedWhileOpen = inputHooksInstalled(state.monitor);
            owner = GetWindow(dialog, GW_OWNER);
            steps.click(dialog, IDOK);
            u.waitClose(WindowQuery::byHandle(dialog));
        });
        EXPECT_TRUE(choosePricing(state, session));
        m.finishUsers();
        client().handle({});
        EXPECT_FALSE(hookedWhileOpen);
        EXPECT_EQ(owner, researchDialog);
        EXPECT_TRUE(inputHooksInstalled(state.monitor));
        EXPECT_EQ(commands(), std::vector<std::string>{"[EXECUTE(1)]"}) << "the first option is selected at the start";
        removeInputHooks(state.monitor);
        session.dialogWindow = 0;
        DestroyWindow(researchDialog);
    });
}

}  // namespace
