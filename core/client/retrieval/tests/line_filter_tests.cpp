// The line filters and the screen text on their own, with the library's
// strings: which lines are the client's frame, and how kept lines join.
#include "core/client/retrieval/line_filters.h"
#include "core/client/retrieval/screen_delivery.h"
#include "core/client/services/screen_reading.h"
#include "core/client/services/send_citation.h"
#include "core/session/tests/core_test_machine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace core;
using namespace core::tests;

namespace {

// The rows spell verdicts as words, so a failed check prints "keep" or "end" and not a number. The
// switch has no default case, which leaves a compiler free to warn when an enumerator is added.
// The "?" after it matches no row.
const char* verdictName(LineVerdict v)
{
    switch (v) {
    case LineVerdict::Keep: return "keep";
    case LineVerdict::Drop: return "drop";
    case LineVerdict::EndScreen: return "end";
    }
    return "?";
}

// An empty kept text is an expectation only in a "keep" row, where it says that the filter blanked
// the line. In "drop" and "end" rows it is never compared.
struct LineRow {
    std::string line;
    const char* verdict;
    std::string kept;  // the line after the filter, for kept lines
};

// Runs the rows through one filter, as one screen's lines from line 1.
void expectLines(LineFilter& filter, const std::vector<LineRow>& rows)
{
    int n = 0;
    for (const LineRow& row : rows) {
        // The filter gets a writable copy because it may shorten the line in place; the row itself
        // stays whole for the failure message. The copy is unchecked, so a row must be shorter
        // than kScreenLineBytes.
        char line[kScreenLineBytes];
        std::strcpy(line, row.line.c_str());
        const LineVerdict v = filter.apply(line, ++n);
        EXPECT_STREQ(verdictName(v), row.verdict) << "line " << n << ": " << row.line;
        if (v == LineVerdict::Keep) {
            EXPECT_EQ(std::string(line), row.kept) << "line " << n;
        }
    }
}

}  // namespace

TEST(LineFilters, RiruVivaLeavesOutItsFrame)
{
    CoreTestMachine m;
    m.run([](HINSTANCE module) {
        ServiceFlow flow{};
        char header[kExpectedHeaderBytes] = {};
        LineFilter filter(module, kRiruViva, flow, header);
        // With a colon, the first row is cut right after it and loses the 39 blanks and the screen
        // count. Without one, nothing is left but an empty line, which is still kept. The last two
        // rows fix the length of the closing rule: 78 dashes end the screen, 77 are ordinary text.
        expectLines(filter, {
                                {"HEADING OF 223 ARD 14:" + std::string(39, ' ') + "Screen 1 of 2", "keep",
                                 "HEADING OF 223 ARD 14:"},
                                {"a line without a colon" + std::string(39, ' ') + "screen 1 of 2", "keep", ""},
                                {"   - followed, Party v. Crown", "keep", "   - followed, Party v. Crown"},
                                {"To search for collateral annotations, type .ca", "drop", ""},
                                {"then press the ENTER key.", "drop", ""},
                                {"You may edit the above citation", "end", ""},
                                {std::string(78, '-'), "end", ""},
                                {std::string(77, '-'), "keep", std::string(77, '-')},
                            });
    });
}

TEST(LineFilters, RuzaruvuFindsItsHeaderThenSkipsTheHeadings)
{
    CoreTestMachine m;
    m.run([](HINSTANCE module) {
        ServiceFlow flow{};
        flow.pageState = kLookingForHeader;
        // The blank after the number is part of the text: "DOCUMENT 1 " does not occur in
        // "DOCUMENT 12 ". The first row has the word in lower case and must still count as this
        // header.
        char header[kExpectedHeaderBytes] = "DOCUMENT 1 ";
        LineFilter filter(module, kRuzaruvu, flow, header);
        // The order of the rows matters, since the filter moves on through flow.pageState. The
        // dashed row right after the header does not start the references; they start after the
        // dashed row below the column headings. From there lines are kept until the rule of 79
        // dashes.
        expectLines(filter, {
                                {"RUZARUV'U (R) CITATIONS FOR 223 ARD 14      - document 1 (OF 2)", "drop", ""},
                                {"------ --- skipped with the header", "drop", ""},
                                {"SELECTIVE DISPLAY: Any", "drop", ""},
                                {"HIST.  TRT.", "drop", ""},
                                {"------ ----   ---------", "drop", ""},
                                {"-      f      224 ARD 90", "keep", "-      f      224 ARD 90"},
                                {std::string(79, '-'), "end", ""},
                            });
        EXPECT_EQ(flow.pageState, kLookingForHeader) << "the rule ends the page's text";
        // The rule closes a page and not the document, so both flags stay false and the next
        // page's header is looked for again.
        EXPECT_FALSE(flow.endReached);
        EXPECT_FALSE(flow.nextAlreadyShown);
    });
}

TEST(LineFilters, RuzaruvuEndsTheDocumentAtAnotherHeaderOrTheEndText)
{
    CoreTestMachine m;
    m.run([](HINSTANCE module) {
        ServiceFlow flow{};
        flow.pageState = kLookingForHeader;
        char header[kExpectedHeaderBytes] = "DOCUMENT 1 ";
        LineFilter filter(module, kRuzaruvu, flow, header);
        expectLines(filter, {{"RUZARUV'U (R) CITATIONS FOR 223 ARD 14      - DOCUMENT 2 (OF 2)", "drop", ""}});
        // The filter writes the header it found over the one it expected, so the caller's buffer
        // now names document 2.
        EXPECT_STREQ(header, "DOCUMENT 2 ");
        EXPECT_TRUE(flow.endReached);
        // This flag separates the two ways a document can end: here the next document is already
        // on the screen, while after the end text below nothing new has been shown.
        EXPECT_TRUE(flow.nextAlreadyShown);

        // A fresh flow is needed, because endReached is already true in the first one and would
        // hide a filter that fails to set it.
        ServiceFlow last{};
        last.pageState = kLookingForHeader;
        char same[kExpectedHeaderBytes] = "DOCUMENT 2 ";
        LineFilter atEnd(module, kRuzaruvu, last, same);
        expectLines(atEnd, {{"QUIRA had already displayed the last page", "drop", ""}});
        EXPECT_TRUE(last.endReached);
        EXPECT_FALSE(last.nextAlreadyShown);
        EXPECT_STREQ(same, "DOCUMENT 2 ");
    });
}

TEST(LineFilters, CasesAndStatutesKeepEverythingAndRememberTheSecondScreensLineTwo)
{
    CoreTestMachine m;
    m.run([](HINSTANCE module) {
        // Only the pass with one screen done, which is reading the second screen, may change the
        // remembered text. The passes with 0 and 2 must leave "before" in place.
        for (int16_t screensDone : {0, 1, 2}) {
            ServiceFlow flow{};
            flow.screensDone = screensDone;
            char remembered[kExpectedHeaderBytes] = "before";
            LineFilter filter(module, kQuirasee, flow, remembered);
            char line[kScreenLineBytes] = "       Harl v. Minster, 5 ARD 500     *20";
            EXPECT_EQ(filter.apply(line, 2), LineVerdict::Keep);
            char rule[kScreenLineBytes];
            std::strcpy(rule, std::string(79, '-').c_str());
            EXPECT_EQ(filter.apply(rule, 3), LineVerdict::Keep);
            EXPECT_STREQ(remembered, screensDone == 1 ? line : "before") << "screens done " << screensDone;
        }
    });
}

TEST(ScreenTextTest, RunsOfEmptyLinesBecomeOneAndTheEndTextEndsTheDocument)
{
    struct Row {
        const char* name;
        std::vector<std::string> lines;
        std::string text;
        bool ended;
    };
    // A run of empty lines adds one line break however long it is. The end text leaves an empty
    // line in its place, and "b" after it is still added. A text with no content at all comes out
    // as a blank and a line break, so it is never empty.
    const Row rows[] = {
        {"three empty lines", {"a", "", "", "", "b"}, "a\r\n\r\nb\r\n", false},
        {"leading empty lines", {"", "", "a"}, "\r\na\r\n", false},
        {"the end text", {"a", "QUIRASEE had already displayed it", "b"}, "a\r\n\r\nb\r\n", true},
        {"only empty lines", {"", "", ""}, " \r\n", false},
        {"nothing", {}, " \r\n", false},
    };
    for (const Row& row : rows) {
        char buffer[kScreenBlockBytes];
        ScreenText text(buffer, sizeof buffer);
        bool ended = false;
        // The call to add stands before "|| ended" on purpose. The other way round, the short
        // circuit would skip every line after the end text, and "b" would be missing from the
        // result.
        for (const auto& line : row.lines)
            ended = text.add(line.c_str(), "QUIRASEE had already displayed") || ended;
        text.finish();
        EXPECT_EQ(std::string(text.text()), row.text) << row.name;
        EXPECT_EQ(ended, row.ended) << row.name;
    }
    char buffer[kScreenBlockBytes];
    ScreenText one(buffer, sizeof buffer);
    one.add("no line break yet", "");
    // A single line that was never finished must still be removed whole; the second call then
    // reports that there was nothing to take.
    EXPECT_TRUE(one.removeFirstLine());
    EXPECT_STREQ(one.text(), "");
    EXPECT_FALSE(one.removeFirstLine()) << "nothing left to remove";
}

TEST(ServiceTitle, ALongRequestIsShortened)
{
    struct Row {
        std::string request;
        std::string title;
    };
    // The brackets hold at most 24 characters. A request of 24 fits as it is; one of 25 is cut to
    // 21 and three dots, which makes 24 again.
    const Row rows[] = {
        {std::string(24, 'A'), "QUIRASEE [" + std::string(24, 'A') + "]"},
        {std::string(25, 'B'), "QUIRASEE [" + std::string(21, 'B') + "...]"},
        {"", "QUIRASEE []"},
    };
    CoreTestMachine m;
    m.run([&](HINSTANCE module) {
        for (const Row& row : rows) {
            LibraryState state;
            state.module = module;
            SessionRecord session{};
            SessionTexts texts{};
            ServiceFlow flow{};
            std::strcpy(flow.displayName, "QUIRASEE");
            // The session takes a pointer to writable characters, and the rows are const, hence
            // the copy. The session only points to the request, the texts and the flow, so all
            // three must live until the title has been made.
            std::string request = row.request;
            session.requestText = request.data();
            session.texts = &texts;
            session.flow = &flow;
            makeServiceTitle(state.module, session);
            EXPECT_EQ(std::string(texts.title), row.title) << row.request.size() << " characters";
        }
    });
}
