// Riru-Viva and RUZARUV'U end to end: what each types, and which lines of
// the citators' screens reach the caller.
#include "core/client/retrieval/document_retrieval.h"
#include "core/client/retrieval/tests/retrieval_session.h"

using namespace core;
using namespace core::tests;
using standin::research::Handlers;
using standin::research::RequestReply;

namespace {

// Shared by the tests that read a retrieval to its end. In these tests 4 comes with the first
// screen, 3 with a further one, 5 with the first screen of an appended document, 2 when nothing is
// left and -1 on failure.
class CitatorRetrieval : public RetrievalSession {
protected:
    // Calls QUIRADATA until it answers below 3; the screens and the answers.
    std::vector<std::string> retrieveAll(const LoadedLibrary& lib, std::vector<int>& answers)
    {
        std::vector<std::string> screens;
        // The bound ends the test if the retrieval never answers below 3.
        for (int call = 0; call < 50; ++call) {
            const int answer = lib.data(caller);
            // The closing answer is recorded too but brings no screen, so a retrieval that ends
            // normally leaves one more answer than screens.
            answers.push_back(answer);
            if (answer < 3)
                break;
            // Taken before the next call, which would put another screen on the clipboard.
            screens.push_back(clipboardText());
            EXPECT_LE(std::stoi(lib.info(caller, 6)), std::stoi(lib.info(caller, 5)))
                << "the screen number never passes the screen count";
        }
        return screens;
    }
};

std::string joined(const std::vector<std::string>& screens)
{
    std::string all;
    for (const auto& s : screens)
        all += s;
    return all;
}

}  // namespace

// Runs the same citation in both formats. Each row expects its own command and a line of text in
// the style of that format.
TEST_F(CitatorRetrieval, RiruVivaInOutlineAndParagraphFormat)
{
    struct Row {
        const char* name;
        bool outline;
        const char* command;
        const char* textLine;
    };
    const Row rows[] = {
        {"outline", true, "[EXECUTE(.ss;.es;.ACO 223 ARD 14)]", "   - followed, Citing Party 20 v. Crown"},
        {"paragraph", false, "[EXECUTE(.ss;.es;.ACP 223 ARD 14)]",
         "Citing decisions: followed, Citing Party 1 v. Crown"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CitationRequest request;
        request.services = kRiruViva;
        request.riruVivaOutline = row.outline;
        // Marked anew for each row, so that the counts below take in only commands sent from here
        // on.
        const size_t start = transcriptMark();
        withCitation(request, [&](const LoadedLibrary& lib) {
            ASSERT_EQ(startResult, kRetrievalReady);
            const auto sent = commandsFrom(start);
            EXPECT_EQ(countOf(sent, row.command), 1);
            EXPECT_EQ(countOf(sent, "[EXECUTE(P)]"), 0) << "Riru-Viva counts on its first screen";
            EXPECT_EQ(lib.info(caller, 3), "1");
            EXPECT_EQ(lib.info(caller, 7), "Riru-Viva");
            // Item 5 is the screen count and item 6, read in retrieveAll, the current screen. The
            // count must be at least 2 for the later screens' frame lines to be tested as well.
            const int screenCount = std::stoi(lib.info(caller, 5));
            EXPECT_GE(screenCount, 2);

            std::vector<int> answers;
            const auto screens = retrieveAll(lib, answers);
            // Every counted screen arrives, the first with 4, and one more call answers 2. For two
            // screens the answers are 4, 3, 2.
            ASSERT_EQ(static_cast<int>(screens.size()), screenCount);
            EXPECT_EQ(answers.front(), 4);
            EXPECT_EQ(answers.back(), 2);
            // Searching backwards from position 0 can match only there, so this is a test for a
            // prefix. It shows that nothing of the frame precedes the title and that single empty
            // lines are kept.
            EXPECT_EQ(screens.front().rfind("Harl Grain Co. v. Minster\r\n\r\nRIRU-VIVA HISTORY AND TREATMENT OF 223 "
                                            "ARD 14:\r\n\r\n",
                                            0),
                      0u)
                << screens.front();
            const std::string all = joined(screens);
            EXPECT_NE(all.find(row.textLine), std::string::npos) << all;
            // Looked for in the joined text, so a frame line left in on any screen is caught.
            for (const char* frame : {"Screen 1 of", "------", "Press ENTER", "You have reached the END",
                                      "collateral annotations", "You may edit", "RIRU-VIVA (R)"})
                EXPECT_EQ(all.find(frame), std::string::npos) << frame << " is the client's frame:\n" << all;
            EXPECT_EQ(countOf(commandsFrom(start), "[EXECUTE(.fp)]"), 0) << "its first screen is on display";
        });
    }
}

// Covers a document whose page count is too high. The first document has one page but two are
// reported, so its second screen is really the start of document 2. That screen must come back
// blank, and its text must then be delivered as the second document.
TEST_F(CitatorRetrieval, RuzaruvuWithSelectiveDisplayEndsADocumentAtAForeignHeader)
{
    CitationRequest request;
    request.services = kRuzaruvu;
    request.selectiveDisplay = true;
    request.ruzaruvuSelection = "f";
    // The page count overstates the first document by one page, so paging
    // on reaches the second document's header.
    Handlers handlers;
    handlers.request = [this](const std::string& item) {
        // The client numbers lines from 1 and screen() from 0, so line12 is at index 11. Only the
        // exact sentence for document 1 is changed, and other requests get the usual answer.
        if (item == "line12" && client().screen().at(11) == "There is 1 page in DOCUMENT 1.")
            return RequestReply::answer("There are 2 pages in DOCUMENT 1.\r\n");
        return RequestReply::builtin();
    };
    client().handle(handlers);
    const size_t start = transcriptMark();
    withCitation(request, [&](const LoadedLibrary& lib) {
        ASSERT_EQ(startResult, kRetrievalReady);
        const auto sent = commandsFrom(start);
        ASSERT_EQ(countOf(sent, "[EXECUTE(.ss;.es;.RUZ 223 ARD 14)]"), 1);
        EXPECT_EQ(countOf(sent, "[EXECUTE(.se;f)]"), 1) << "the selection before the count";
        EXPECT_EQ(lib.info(caller, 3), "2");
        EXPECT_EQ(lib.info(caller, 5), "2");
        EXPECT_EQ(lib.info(caller, 7), "RUZARUV'U");

        ASSERT_EQ(lib.data(caller), 4);
        const std::string first = clipboardText();
        EXPECT_NE(first.find("- DOCUMENT 1 (OF 2)"), std::string::npos) << "a first page keeps its header:\n" << first;
        EXPECT_NE(first.find("244 ARD 204"), std::string::npos) << first;
        EXPECT_EQ(first.find("241 ARD 201"), std::string::npos) << "not selected:\n" << first;
        EXPECT_EQ(first.find(std::string(79, '-')), std::string::npos) << first;

        // Paging on shows the header of document 2, so none of the lines belong to document 1. The
        // empty text is delivered as a blank and a line break, and still counts as screen 2 of 2.
        ASSERT_EQ(lib.data(caller), 3);
        EXPECT_EQ(clipboardText(), " \r\n") << "the next document's page belongs to it";
        EXPECT_EQ(lib.info(caller, 6), "2");

        PagesSeen seen;
        // Set up before the call, because the pages dialog comes up while the call is running. The
        // number is left empty and OK pressed.
        answerPages("", IDOK, &seen);
        ASSERT_EQ(lib.data(caller), 5) << "the second document, appended";
        // The scripted user must be done before what it saw is checked.
        m.finishUsers();
        EXPECT_EQ(seen.document, "Document 2 (of 2)");
        const std::string second = clipboardText();
        EXPECT_NE(second.find("12 NVR 400"), std::string::npos) << second;
        EXPECT_EQ(countOf(commandsFrom(start), "[EXECUTE(.nd)]"), 0) << "the client had already moved on";

        // Both documents are delivered, so the retrieval is over.
        EXPECT_EQ(lib.data(caller), 2);
    });
}

// Here the count is too high by one, and the end text has to finish the document early.
TEST_F(CitatorRetrieval, RiruVivaEndsItsDocumentAtItsEndText)
{
    CitationRequest request;
    request.services = kRiruViva;
    // The first screen claims one screen more than there is.
    Handlers handlers;
    handlers.request = [this](const std::string& item) {
        const std::string line = item == "line4" ? client().screen().at(3) : std::string();
        const auto at = line.find("Screen 1 of 2");
        if (at == std::string::npos)
            return RequestReply::builtin();
        return RequestReply::answer(line.substr(0, at) + "Screen 1 of 3\r\n");
    };
    client().handle(handlers);
    withCitation(request, [&](const LoadedLibrary& lib) {
        ASSERT_EQ(startResult, kRetrievalReady);
        ASSERT_EQ(lib.info(caller, 5), "3");
        std::vector<int> answers;
        const auto screens = retrieveAll(lib, answers);
        // Two screens come, not the three claimed: the second holds the end text, which completes
        // the document with 2 of 3 done.
        EXPECT_EQ(answers, (std::vector<int>{4, 3, 2})) << "the end text ends the document before its count";
        // The screen number stands at 3, one past the two screens delivered but still within the
        // claimed count.
        EXPECT_EQ(lib.info(caller, 6), "3");
    });
}

// Two services are asked for and the second finds nothing. Its screen saying so is still
// delivered, after a message window, and reading goes on until the end text turns up.
TEST_F(CitatorRetrieval, ALaterRuzaruvuThatFindsNothingIsReadUntilItsEndText)
{
    CitationRequest request;
    request.services = kRiruViva | kRuzaruvu;
    request.citation = "9 NVR 20";
    const size_t start = transcriptMark();
    // Declared outside the session's lambda because they are filled by the scripted user and
    // checked after the session has ended.
    std::string shown, activeTitle;
    withCitation(request, [&](const LoadedLibrary& lib) {
        ASSERT_EQ(startResult, kRetrievalReady);
        ASSERT_EQ(lib.data(caller), 4) << "Riru-Viva's one screen";
        // The message window appears during the next data call, so the user who answers it has to
        // be in place first.
        m.user([&](platform::user::ScriptedUser& u, platform::user::DialogSteps& steps) {
            const HWND window = u.waitWindow(platform::user::WindowQuery::byClass("QuiraMsg"));
            char title[64] = {};
            // Read before the click, since closing the window would make another one active.
            GetWindowText(GetActiveWindow(), title, sizeof title);
            activeTitle = title;
            shown = steps.text(window, 100);
            steps.click(window, IDOK);
            u.waitClose(platform::user::WindowQuery::byHandle(window));
        });
        EXPECT_EQ(lib.data(caller), 5) << "RUZARUV'U's screen saying it has nothing, appended";
        m.finishUsers();
        EXPECT_NE(clipboardText().find("RUZARUV'U has no citing references for 9 NVR 20."), std::string::npos)
            << clipboardText();
        EXPECT_EQ(lib.data(caller), 3) << "paging on reaches the end text";
        EXPECT_EQ(lib.data(caller), 2);
        EXPECT_EQ(countOf(commandsFrom(start), "[EXECUTE(.ss;.es;.RUZ 9 NVR 20)]"), 1);
    });
    EXPECT_NE(shown.find("RUZARUV'U has no citing references"), std::string::npos)
        << "the message window showed " << shown;
    EXPECT_EQ(activeTitle, "RUZARUV'U") << "the message window is the active one";
}

// A research client that keeps the "nothing found" screen up whatever page
// is asked for: the reading ends after a bounded number of screens.
TEST_F(CitatorRetrieval, ALaterRuzaruvuThatFindsNothingAndNeverEndsIsBounded)
{
    CitationRequest request;
    request.services = kRiruViva | kRuzaruvu;
    request.citation = "9 NVR 20";
    std::vector<int> answers;
    withCitation(request, [&](const LoadedLibrary& lib) {
        ASSERT_EQ(startResult, kRetrievalReady);
        ASSERT_EQ(lib.data(caller), 4) << "Riru-Viva's one screen";
        // Installed only after Riru-Viva's screen has come, so the first service is read with the
        // usual paging.
        standin::research::Handlers samePage;
        samePage.execute = [](const std::string& command) {
            // The page command is acknowledged but not carried out. To the caller the paging
            // succeeded, yet the same screen stays up and the end text never arrives.
            return command == "[EXECUTE(.np)]" ? standin::research::CommandReply::acknowledge()
                                               : standin::research::CommandReply::builtin();
        };
        client().handle(samePage);
        m.user([&](platform::user::ScriptedUser& u, platform::user::DialogSteps& steps) {
            const HWND window = u.waitWindow(platform::user::WindowQuery::byClass("QuiraMsg"));
            steps.click(window, IDOK);
            u.waitClose(platform::user::WindowQuery::byHandle(window));
            // One script answers both windows in turn: the message window in the first call, and
            // the error box when the limit is reached.
            m.seenBoxes.push_back(steps.answerMessageBox("OK"));
        });
        answers.push_back(lib.data(caller));
        // Twice the limit is a stop for the test itself. If the reading were not bounded, the
        // comparison below would fail instead of the loop running on.
        while (answers.back() >= 3 && answers.size() <= 2 * kFoundNothingScreenLimit)
            answers.push_back(lib.data(caller));
        m.finishUsers();
        client().handle({});
        EXPECT_EQ(lib.state().call.progressWindow, 0);
    });
    // The limit's number of screens is delivered, the first as an appended document, and the next
    // call fails. With a limit of 4 this would be 5, 3, 3, 3, -1. The 4 for Riru-Viva's screen was
    // checked above and is not in the list.
    std::vector<int> expected(kFoundNothingScreenLimit, 3);
    expected.front() = 5;
    expected.push_back(-1);
    EXPECT_EQ(answers, expected);
    ASSERT_EQ(m.seenBoxes.size(), 1u);
    // The box names the service whose reading failed, here the second of the two.
    EXPECT_EQ(m.seenBoxes[0].text, "Error Communicating with QUIRA-MERVA.\n\n(RUZARUV'U)");
}
