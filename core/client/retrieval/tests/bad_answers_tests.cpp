// A retrieval whose research client answers badly in the middle of a
// document: status texts that are none of the client's five, a client
// that stays busy, answers without data, a client that closes, and a
// clipboard someone else holds open. Each ends the retrieval with -1 on
// virtual time, releases what it took and leaves the other's clipboard
// alone.
#include "core/client/retrieval/tests/retrieval_session.h"

using namespace core;
using namespace core::tests;
using standin::research::CommandReply;
using standin::research::Handlers;
using standin::research::RequestReply;

namespace {

class BadAnswers : public RetrievalSession {};

constexpr const char kPagingFailed[] = "Error Communicating with QUIRA-MERVA.\n\n(QUIRASEE)";

// Answers every "Status" request with `text` once paging on was asked for.
Handlers statusAfterPaging(std::function<RequestReply()> answer)
{
    auto paged = std::make_shared<bool>(false);
    Handlers handlers;
    handlers.execute = [paged](const std::string& command) {
        if (command == "[EXECUTE(.np)]")
            *paged = true;
        return CommandReply::builtin();
    };
    handlers.request = [paged, answer](const std::string& item) {
        return *paged && item == "Status" ? answer() : RequestReply::builtin();
    };
    return handlers;
}

// A user that answers the next message box with OK, however long the
// flow waits before it shows one (a client that stays busy is waited for
// ten minutes).
void answerBoxWithin(QuiraVkMachine& m, uint32_t ms)
{
    m.user([&m, ms](platform::user::ScriptedUser& u, platform::user::DialogSteps& steps) {
        u.waitWindow(platform::user::WindowQuery::parse("[CLASS:#32770; CONTROL:65535]"), ms);
        m.seenBoxes.push_back(steps.answerMessageBox("OK"));
    });
}

constexpr uint32_t kLongerThanTheReadyWait = (kReadyWaitSeconds + 120) * 1000;

}  // namespace

TEST_F(BadAnswers, AStatusThatIsNoneOfTheFiveEndsTheRetrievalWithMinusOne)
{
    struct Row {
        const char* name;
        std::function<RequestReply()> answer;
    };
    const std::string controls = "\x01\x02\x1b\x7f";
    const Row rows[] = {
        {"garbage", [] { return RequestReply::answer("GARBAGE"); }},
        {"an empty text", [] { return RequestReply::answer(""); }},
        {"control characters", [controls] { return RequestReply::answer(controls); }},
        {"READY followed by 400 characters", [] { return RequestReply::answer("READY" + std::string(400, 'x')); }},
        {"a blank before READY", [] { return RequestReply::answer(" READY"); }},
        {"no data", [] { return RequestReply::noData(); }},
        {"BUSY for ever", [] { return RequestReply::answer("BUSY"); }},
        {"DIALING for ever", [] { return RequestReply::answer("DIALING"); }},
        {"no answer at all", [] { return RequestReply::noAnswer(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        withCitation(CitationRequest{}, [&](const LoadedLibrary& lib) {
            ASSERT_EQ(startResult, kRetrievalReady);
            ASSERT_GE(lib.data(caller), 3) << "the first screen comes";
            client().handle(statusAfterPaging(row.answer));
            answerBoxWithin(m, kLongerThanTheReadyWait);
            EXPECT_EQ(lib.data(caller), -1);
            m.finishUsers();
            client().handle({});
            ASSERT_EQ(m.seenBoxes.size(), 1u);
            EXPECT_EQ(m.seenBoxes[0].text, kPagingFailed);
            m.seenBoxes.clear();
            EXPECT_EQ(lib.state().call.progressWindow, 0) << "the progress window goes with the failure";
        });
    }
}

TEST_F(BadAnswers, AClientThatClosesInTheMiddleOfADocumentEndsTheRetrievalWithMinusOne)
{
    struct Row {
        const char* name;
        bool whileAnswering;  // closes inside its answer to a screen line, else between two calls
        bool boxExpected;
    };
    const Row rows[] = {
        {"between two screens", false, true},
        {"while it answers a screen line", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        withCitation(CitationRequest{}, [&](const LoadedLibrary& lib) {
            ASSERT_EQ(startResult, kRetrievalReady);
            ASSERT_GE(lib.data(caller), 3);
            if (row.whileAnswering) {
                Handlers closing;
                closing.request = [this](const std::string& item) {
                    if (item != "line5")
                        return RequestReply::builtin();
                    client().close();
                    return RequestReply::noAnswer();
                };
                client().handle(closing);
            } else {
                client().close();
                m.waitForResearchClientToEnd();
            }
            if (row.boxExpected)
                m.answerBoxes(1);
            EXPECT_EQ(lib.data(caller), -1);
            m.finishUsers();
            client().handle({});
            EXPECT_EQ(m.seenBoxes.size(), row.boxExpected ? 1u : 0u);
            if (!m.seenBoxes.empty()) {
                EXPECT_EQ(m.seenBoxes[0].text, kPagingFailed);
            }
            m.seenBoxes.clear();
            EXPECT_EQ(lib.state().call.progressWindow, 0);
            m.waitForResearchClientToEnd();
        });
    }
}

TEST_F(BadAnswers, AClipboardSomeoneElseHoldsOpenFailsTheScreenAndStaysTheirs)
{
    withCitation(CitationRequest{}, [&](const LoadedLibrary& lib) {
        ASSERT_EQ(startResult, kRetrievalReady);
        ASSERT_GE(lib.data(caller), 3);
        const std::string delivered = clipboardText();
        const HWND holder = makeCallerWindow("Clipboard Viewer");
        ASSERT_TRUE(OpenClipboard(holder));
        EXPECT_EQ(lib.data(caller), -1);
        EXPECT_EQ(GetOpenClipboardWindow(), holder) << "the holder's clipboard stays open";
        CloseClipboard();
        DestroyWindow(holder);
        EXPECT_EQ(clipboardText(), delivered) << "the clipboard keeps what was on it";
        EXPECT_EQ(lib.state().call.progressWindow, 0);
    });
}
