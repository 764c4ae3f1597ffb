// QUIRASEE end to end: a citation with 1,234 cases, the first of them read
// screen by screen with its running header left out, then the pages dialog
// before the second.
#include "core/client/retrieval/tests/retrieval_session.h"

using namespace core;
using namespace core::tests;

namespace {

class QuiraseeRetrieval : public RetrievalSession {};

}  // namespace

TEST_F(QuiraseeRetrieval, ManyCasesRunningHeaderAndThirdScreenWithoutPaging)
{
    // The corpus has to be loaded before withCitation, because the retrieval looks up its citation
    // as it starts.
    ASSERT_EQ(client().loadCorpusText(manyCasesCorpus()), "");
    CitationRequest request;
    request.citation = "5 ARD 500";
    withCitation(request, [&](const LoadedLibrary& lib) {
        ASSERT_EQ(startResult, kRetrievalReady);
        EXPECT_EQ(lib.info(caller, 3), "1234");
        EXPECT_EQ(lib.info(caller, 4), "1");
        // The long case has 17 lines on its first screen, 22 on each of the next two and one on
        // the last, which makes four screens.
        EXPECT_EQ(lib.info(caller, 5), "4");
        EXPECT_EQ(lib.info(caller, 6), "1");
        EXPECT_EQ(lib.info(caller, 7), "QUIRASEE");
        EXPECT_EQ(lib.info(caller, 8).rfind("QUIRASEE has found 1,234 documents for 5 ARD 500.\r\n", 0), 0u)
            << lib.info(caller, 8);
        // Set after the start, so the commands that opened the service and searched for the
        // citation are not counted below.
        const size_t start = transcriptMark();

        ASSERT_EQ(lib.data(caller), 4) << "a new document into a new target";
        const std::string first = clipboardText();
        EXPECT_EQ(first.rfind("     5 ARD 500\r\n", 0), 0u) << first;
        EXPECT_NE(first.find("Paragraph 5 of the opinion.\r\n\r\nParagraph 6 of the opinion.\r\n"), std::string::npos)
            << "three empty lines become one:\n"
            << first;
        EXPECT_EQ(countOf(commandsFrom(start), "[EXECUTE(.fp)]"), 1);
        EXPECT_EQ(lib.info(caller, 6), "2");

        ASSERT_EQ(lib.data(caller), 3);
        const std::string second = clipboardText();
        // The first screen holds 5 paragraphs, 3 empty lines and 9 more paragraphs, 17 lines in
        // all. The second therefore begins with paragraph 15, once the running header and its star
        // page are gone.
        EXPECT_EQ(second.rfind("Paragraph 15 of the opinion.\r\n", 0), 0u) << "the running header is left out:\n"
                                                                           << second;
        EXPECT_EQ(second.find('*'), std::string::npos) << second;
        // Reading the second screen sends two .np, one to reach it and one for the screen after
        // it. The third call finds its screen already there and sends none; the fourth sends the
        // third .np.
        EXPECT_EQ(countOf(commandsFrom(start), "[EXECUTE(.np)]"), 2) << "the third screen is shown at once";

        ASSERT_EQ(lib.data(caller), 3);
        EXPECT_EQ(clipboardText(), " \r\n") << "an empty screen is one blank line";
        EXPECT_EQ(countOf(commandsFrom(start), "[EXECUTE(.np)]"), 2) << "no .np before the third screen";

        ASSERT_EQ(lib.data(caller), 3);
        const std::string fourth = clipboardText();
        EXPECT_EQ(fourth.rfind("The judgment is affirmed.\r\n", 0), 0u) << "read below the running header:\n" << fourth;
        EXPECT_EQ(countOf(commandsFrom(start), "[EXECUTE(.np)]"), 3);
        EXPECT_EQ(lib.info(caller, 6), "4") << "never above the screen count";
        EXPECT_EQ(lib.info(caller, 4), "1");

        PagesSeen seen;
        // The answer is arranged before the call, because lib.data does not return until the
        // dialog has been closed.
        answerPages("", IDCANCEL, &seen);
        EXPECT_EQ(lib.data(caller), 0) << "Cancel in the pages dialog";
        m.finishUsers();
        EXPECT_EQ(seen.document, "Document 2 (of 1234)");
        EXPECT_EQ(seen.title, "QUIRASEE [5 ARD 500]");
        EXPECT_EQ(seen.screens, "1");
        EXPECT_EQ(seen.appendChecked, 1) << "a later document is appended unless the user says otherwise";
        const auto afterSecond = commandsFrom(start);
        // The client moves to the second case before it asks, which is how the dialog can show
        // that case's own screen count.
        EXPECT_EQ(countOf(afterSecond, "[EXECUTE(.nd)]"), 1);
        EXPECT_EQ(lib.info(caller, 3), "0");
        EXPECT_EQ(lib.data(caller), 2) << "nothing more after the pages dialog's Cancel";
        EXPECT_EQ(lib.data(caller), 2);
    });
}
