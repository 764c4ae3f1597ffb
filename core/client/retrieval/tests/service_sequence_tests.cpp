// QUIRASTAT, the QUIRASEE fallback after a RUZARUV'U that found nothing,
// and a second chosen service, whose first document always asks how many
// screens to take.
#include "core/client/retrieval/tests/retrieval_session.h"

using namespace core;
using namespace core::tests;

namespace {

class ServiceSequence : public RetrievalSession {};

}  // namespace

// The section has three screens, so the calls answer 4, 3, 3 and then 2. Each screen is recognised
// by its opening paragraph: (1), (22) and (44).
TEST_F(ServiceSequence, QuirastatReadsASectionWithItsRunningHeader)
{
    CitationRequest request;
    request.services = kQuirastat;
    request.citation = "14 ARC 201";
    const size_t start = transcriptMark();
    withCitation(request, [&](const LoadedLibrary& lib) {
        ASSERT_EQ(startResult, kRetrievalReady);
        EXPECT_EQ(countOf(commandsFrom(start), "[EXECUTE(.ss;.es;.QUIRASTAT 14 ARC 201)]"), 1) << "no .linkoff";
        EXPECT_EQ(lib.info(caller, 3), "1");
        EXPECT_EQ(lib.info(caller, 5), "3");
        EXPECT_EQ(lib.info(caller, 7), "QUIRASTAT");

        ASSERT_EQ(lib.data(caller), 4);
        const std::string first = clipboardText();
        // rfind with position 0 can match only at the very start of the text. Here npos means the
        // text does not begin this way, and 0 in the checks below means that it does.
        EXPECT_EQ(first.rfind("14 ARC 201. Use of water", 0), std::string::npos);
        EXPECT_EQ(first.rfind("(1) A riparian owner may take water for ordinary use.\r\n", 0), 0u)
            << "read from line 4:\n"
            << first;

        ASSERT_EQ(lib.data(caller), 3);
        const std::string second = clipboardText();
        EXPECT_EQ(second.rfind("(22) A riparian owner", 0), 0u) << "the running header is left out:\n" << second;

        ASSERT_EQ(lib.data(caller), 3);
        const std::string third = clipboardText();
        EXPECT_EQ(third.rfind("(44) A riparian owner", 0), 0u) << "later screens are read below the running header:\n"
                                                               << third;
        // find searches the whole text, so the heading may not stand further down either.
        EXPECT_EQ(third.find("Use of water by riparian owners"), std::string::npos) << third;
        // Three screens take two page commands, because the search itself brings up the first one.
        EXPECT_EQ(countOf(commandsFrom(start), "[EXECUTE(.np)]"), 2);
        EXPECT_EQ(lib.info(caller, 6), "3");

        EXPECT_EQ(lib.data(caller), 2);
        EXPECT_EQ(lib.data(caller), 2);
    });
}

TEST_F(ServiceSequence, RuzaruvuFindingNothingFallsBackToQuirasee)
{
    CitationRequest request;
    request.services = kRuzaruvu | kQuirasee;
    request.citation = "9 NVR 20";
    const size_t start = transcriptMark();
    // Set before withCitation, which reads it once to start the closing user. The message window
    // opens during the start and would otherwise wait for good.
    closeMessageWindows = true;
    withCitation(request, [&](const LoadedLibrary& lib) {
        ASSERT_EQ(startResult, kRetrievalReady);
        const auto sent = commandsFrom(start);
        ASSERT_EQ(countOf(sent, "[EXECUTE(.ss;.es;.RUZ 9 NVR 20)]"), 1);
        ASSERT_EQ(countOf(sent, "[EXECUTE(.ss;.es;.linkoff;.QUIRASEE 9 NVR 20)]"), 1);
        // countDocuments set this flag when RUZARUV'U came back empty; it must be down again once
        // QUIRASEE has taken over.
        EXPECT_FALSE(lib.state().link.ruzaruvuFoundNothing);
        EXPECT_EQ(lib.info(caller, 7), "QUIRASEE");
        EXPECT_EQ(lib.info(caller, 3), "1");
        EXPECT_EQ(lib.info(caller, 5), "4");

        int screens = 0;
        int answer = 0;
        while ((answer = lib.data(caller)) >= 3)
            ++screens;
        EXPECT_EQ(screens, 4);
        EXPECT_EQ(answer, 2) << "QUIRASEE was the last chosen service";
    });
    EXPECT_EQ(messageWindowsClosed, 1) << "RUZARUV'U's empty answer is shown before the fallback";
}

// The count shown is that of the service run last. In the fourth row RUZARUV'U finds 0, the
// fallback runs QUIRASEE, and its 1 is what remains. The start fails all the same, as there are no
// screens.
TEST_F(ServiceSequence, NothingFoundWithoutQuiraseeFailsTheStart)
{
    struct Row {
        const char* name;
        uint16_t services;
        const char* citation;
        const char* documentsFound;
    };
    // QUIRASEE takes any screen without its list for a single case; that
    // one then has no screens to count.
    const Row rows[] = {
        {"RUZARUV'U alone", kRuzaruvu, "9 NVR 20", "0"},
        {"QUIRASEE, unknown citation", kQuirasee, "999 XYZ 1", "1"},
        {"QUIRASTAT, unknown section", kQuirastat, "99 ARC 1", "0"},
        {"RUZARUV'U and QUIRASEE, neither finds it", kRuzaruvu | kQuirasee, "999 XYZ 1", "1"},
    };
    closeMessageWindows = true;
    for (const Row& row : rows) {
        CitationRequest request;
        request.services = row.services;
        request.citation = row.citation;
        withCitation(request, [&](const LoadedLibrary& lib) {
            EXPECT_EQ(startResult, kRetrievalFailed) << row.name;
            EXPECT_EQ(lib.info(caller, 3), row.documentsFound) << row.name;
            EXPECT_EQ(lib.info(caller, 5), "0") << row.name;
        });
    }
}

// The first service's document is read to its end, so that the next data call has to start
// RUZARUV'U and bring up the pages dialog.
TEST_F(ServiceSequence, ASecondServiceAsksForTheScreensOfItsFirstDocument)
{
    CitationRequest request;
    request.services = kRiruViva | kRuzaruvu;
    const size_t start = transcriptMark();
    withCitation(request, [&](const LoadedLibrary& lib) {
        ASSERT_EQ(startResult, kRetrievalReady);
        const int riruVivaScreens = std::stoi(lib.info(caller, 5));
        ASSERT_EQ(lib.data(caller), 4) << "no pages dialog for the first service's short document";
        // Counts from 1 because the call above has already delivered the first screen.
        for (int i = 1; i < riruVivaScreens; ++i)
            ASSERT_EQ(lib.data(caller), 3);

        PagesSeen seen;
        // Queued before the data call, which does not return until the dialog is answered. Typing
        // 1 over the offered 2 cuts the document to one screen, so the call after it moves on to
        // the second document.
        answerPages("1", IDOK, &seen);
        ASSERT_EQ(lib.data(caller), 5) << "RUZARUV'U's first document, appended";
        // The scripted user fills `seen`, so its fields are read only once that user has finished.
        m.finishUsers();
        EXPECT_EQ(seen.title, "RUZARUV'U [223 ARD 14]");
        EXPECT_EQ(seen.document, "Document 1 (of 2)");
        EXPECT_EQ(seen.screens, "2");
        EXPECT_EQ(seen.number, "2");
        EXPECT_EQ(seen.target, "Microsoft Word 6.0");
        EXPECT_EQ(seen.create, "C&reate New Document");
        EXPECT_EQ(seen.append, "A&ppend to Document");
        EXPECT_EQ(seen.appendChecked, 1);
        EXPECT_EQ(lib.info(caller, 7), "RUZARUV'U");
        EXPECT_EQ(lib.info(caller, 5), "1") << "the screens chosen";
        EXPECT_EQ(countOf(commandsFrom(start), "[EXECUTE(.ss;.es;.RUZ 223 ARD 14)]"), 1);

        // An empty number types nothing and accepts the count the dialog offers.
        answerPages("", IDOK);
        ASSERT_EQ(lib.data(caller), 5) << "the second document";
        m.finishUsers();
        EXPECT_NE(clipboardText().find("12 NVR 400"), std::string::npos);
        EXPECT_EQ(lib.data(caller), 2);
    });
}
