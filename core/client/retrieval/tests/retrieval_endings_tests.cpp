// How a retrieval ends other than by delivering everything: the progress
// window's Cancel, a failing research client, a service whose results stay
// in the client, and closing the client when done.
#include "core/client/retrieval/tests/retrieval_session.h"
#include "core/session/progress_window.h"

using namespace core;
using namespace core::tests;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;
using standin::research::CommandReply;
using standin::research::Handlers;
using standin::research::RequestReply;

namespace {

class RetrievalEndings : public RetrievalSession {};

}  // namespace

// Each row gets its own withCitation, so the second cancel starts from a fresh session. Two data
// calls come first: 4 hands over the first screen and opens the progress window, 3 hands over the
// next. The cancel therefore falls between two calls, with the caller in control.
TEST_F(RetrievalEndings, CancelInTheProgressWindowAnswersNoughtFromThenOn)
{
    struct Row {
        const char* name;
        std::function<void(ScriptedUser&, DialogSteps&, HWND)> cancel;
    };
    const Row rows[] = {
        {"its Cancel button",
         [](ScriptedUser&, DialogSteps& steps, HWND progress) { steps.click(progress, kProgressCancelButton); }},
        {"Esc", [](ScriptedUser& u, DialogSteps&, HWND) { u.send("{ESC}"); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        withCitation(CitationRequest{}, [&](const LoadedLibrary& lib) {
            ASSERT_EQ(startResult, kRetrievalReady);
            ASSERT_EQ(lib.data(caller), 4);
            // The handle is kept because the state's own field is back at 0 by the end. Only this
            // copy can then show that the window itself is destroyed.
            const HWND progress = lib.state().call.progressWindow;
            ASSERT_NE(progress, 0) << "the first document opens the progress window";
            EXPECT_EQ(platform::user::dialogTemplateOf(progress), kProgressDialog);
            EXPECT_EQ(lib.data(caller), 3) << "the progress window stays active between calls";
            // The user waits until the progress window is active, since Esc goes to whichever
            // window has the focus. The button row uses the handle that waitActive returns; the
            // Esc row needs only the wait.
            m.user([&](ScriptedUser& u, DialogSteps& steps) {
                WindowQuery query;
                query.dialog = kProgressDialog;
                query.active = true;
                row.cancel(u, steps, u.waitActive(query));
            });
            m.finishUsers();
            // The caller's own message loop runs before its next call: the
            // Cancel that Esc posts arrives there.
            MSG msg;
            // A window of 0 takes the messages of every window on this thread, the progress window
            // among them, and PeekMessage ends the loop once the queue is empty instead of
            // waiting. The users are finished by now, so what they caused is already queued.
            while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
            EXPECT_TRUE(lib.state().call.cancelRequested) << row.name;
            // Taken after the cancel, so that the count below covers only the three calls that
            // follow.
            const size_t mark = transcriptMark();
            for (int call = 0; call < 3; ++call)
                EXPECT_EQ(lib.data(caller), 0) << "call " << call;
            EXPECT_EQ(commandsFrom(mark).size(), 0u) << "nothing more is asked of the client";
            EXPECT_FALSE(IsWindow(progress)) << "the progress window goes with the answer";
            EXPECT_EQ(lib.state().call.progressWindow, 0);
            EXPECT_EQ(lib.state().monitor.escHook, 0u);
        });
    }
}

// The start and any screens before the fault use the built-in answers, so the failure always falls
// inside a data call. With screensFirst 0 the first call answers -1; with 1 the first screen
// arrives and the second call fails.
TEST_F(RetrievalEndings, AFailingClientEndsTheRetrievalWithMinusOne)
{
    struct Row {
        const char* name;
        int screensFirst;  // delivered before the fault
        Handlers fault;
        const char* boxText;  // "" when no box shows
    };
    Handlers missingLine;
    // Only the item "line9" goes unanswered, so the other lines of the screen can still be read.
    missingLine.request = [](const std::string& item) {
        return item == "line9" ? RequestReply::noData() : RequestReply::builtin();
    };
    Handlers refusedPaging;
    refusedPaging.execute = [](const std::string& command) {
        return command == "[EXECUTE(.np)]" ? CommandReply::refuse() : CommandReply::builtin();
    };
    const Row rows[] = {
        {"a missing screen line", 0, missingLine, ""},
        {"paging on refused", 1, refusedPaging, "Error Communicating with QUIRA-MERVA.\n\n(QUIRASEE)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        withCitation(CitationRequest{}, [&](const LoadedLibrary& lib) {
            ASSERT_EQ(startResult, kRetrievalReady);
            // An answer of 3 or more stands for a delivered screen, whether or not it opens a
            // document.
            for (int i = 0; i < row.screensFirst; ++i)
                ASSERT_GE(lib.data(caller), 3);
            client().handle(row.fault);
            // The user must be ready before the data call, because the error box appears during
            // that call and waits for an answer.
            if (row.boxText[0] != '\0')
                m.answerBoxes(1);
            EXPECT_EQ(lib.data(caller), -1);
            m.finishUsers();
            // Empty handlers bring the built-in answers back before withCitation ends the session
            // and closes the client.
            client().handle({});
            if (row.boxText[0] != '\0') {
                ASSERT_EQ(m.seenBoxes.size(), 1u);
                EXPECT_EQ(m.seenBoxes[0].text, row.boxText);
                m.seenBoxes.clear();
            }
            EXPECT_EQ(lib.state().call.progressWindow, 0) << "the progress window goes with the failure";
        });
    }
}

// The handler is set before withCitation because the citation is sent during the start, not by a
// data call.
TEST_F(RetrievalEndings, ACitationThatCannotBeSentShowsTheServiceInTheErrorBox)
{
    Handlers refuse;
    // Only commands holding ".RUZ " are refused. QUIRASEE's command would be accepted, so a
    // fallback would show up as a start that succeeds.
    refuse.execute = [](const std::string& command) {
        return command.find(".RUZ ") != std::string::npos ? CommandReply::refuse() : CommandReply::builtin();
    };
    client().handle(refuse);
    CitationRequest request;
    request.services = kRuzaruvu | kQuirasee;
    m.answerBoxes(1);
    withCitation(request, [&](const LoadedLibrary&) {
        EXPECT_EQ(startResult, kRetrievalFailed) << "only a RUZARUV'U that found nothing falls back";
    });
    ASSERT_EQ(m.seenBoxes.size(), 1u);
    EXPECT_EQ(m.seenBoxes[0].caption, "QUIRA-MERVA");
    EXPECT_EQ(m.seenBoxes[0].text, "Error Communicating with QUIRA-MERVA.\n\n(RUZARUV'U)");
}

// The loop swallows the first answer below 3, and the sign-off has already happened by then. The
// call after the mark can therefore show that a further 2 sends no second SIGNOFF.
TEST_F(RetrievalEndings, TheClientIsSignedOffWhenEverythingIsDelivered)
{
    CitationRequest request;
    request.services = kQuirastat;
    request.citation = "14 ARC 201";
    request.signOffWhenDone = true;
    withCitation(request, [&](const LoadedLibrary& lib) {
        ASSERT_EQ(startResult, kRetrievalReady);
        // Checked beforehand, so that Offline further down is a change and not the state the
        // client was in all along.
        EXPECT_EQ(client().status(), standin::research::Status::Ready);
        while (lib.data(caller) >= 3) {}
        const size_t mark = transcriptMark();
        EXPECT_EQ(lib.data(caller), 2);
        EXPECT_EQ(countOf(commandsFrom(mark), "[SIGNOFF()]"), 0) << "the wrap-up runs once";
        EXPECT_FALSE(lib.state().session.record->signOffWhenDone);
        EXPECT_EQ(client().status(), standin::research::Status::Offline);
        EXPECT_TRUE(GetModuleHandle(client::kModuleName) != 0) << "signed off, still open";
    });
}

TEST_F(RetrievalEndings, ResultsThatStayInTheClientAreNotCounted)
{
    CitationRequest request;
    request.appType = 5;
    // Taken before withCitation, since the commands looked for are sent while the retrieval
    // starts.
    const size_t start = transcriptMark();
    withCitation(request, [&](const LoadedLibrary& lib) {
        EXPECT_EQ(startResult, kRetrievalReady);
        const auto sent = commandsFrom(start);
        EXPECT_EQ(countOf(sent, "[EXECUTE(.ss;.es;.linkoff;.QUIRASEE 223 ARD 14)]"), 1);
        EXPECT_EQ(countOf(sent, "[EXECUTE(P)]"), 0);
        // The start succeeds and the service is named, yet the document count stays 0.
        EXPECT_EQ(lib.info(caller, 3), "0");
        EXPECT_EQ(lib.info(caller, 7), "QUIRASEE");
    });
}

TEST_F(RetrievalEndings, TheClientIsClosedWhenEverythingIsDelivered)
{
    CitationRequest request;
    request.services = kQuirastat;
    request.citation = "14 ARC 201";
    request.closeClientWhenDone = true;
    withCitation(request, [&](const LoadedLibrary& lib) {
        ASSERT_EQ(startResult, kRetrievalReady);
        int answer = 0;
        // The answer that ends the loop is kept, so a failure with -1 is told apart from the
        // regular end with 2.
        while ((answer = lib.data(caller)) >= 3) {}
        EXPECT_EQ(answer, 2);
        SessionRecord& session = *lib.state().session.record;
        EXPECT_EQ(session.conversation, 0u) << "disconnected before the client closes";
        EXPECT_FALSE(session.closeClientWhenDone);
        EXPECT_FALSE(lib.state().link.clientRunning);
        // The client's end is awaited before the last call, so that call has to answer 2 without a
        // running client.
        m.waitForResearchClientToEnd();
        EXPECT_EQ(lib.data(caller), 2) << "the wrap-up ran; nothing more";
    });
}
