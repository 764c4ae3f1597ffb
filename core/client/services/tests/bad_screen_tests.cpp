// Screens the services cannot make sense of: counts too large for the
// flow's 16-bit fields, lines longer than the screen, control characters
// and garbage, and lines the client does not have. Each is read without
// harm: a count that does not fit stays at the largest the flow holds, a
// screen that says nothing counts nothing and is shown to the user.
#include "core/client/services/document_count.h"
#include "core/client/services/flow_preparation.h"
#include "core/client/services/screen_count.h"
#include "core/client/services/tests/screen_session.h"

#include <cstring>

using namespace core;
using namespace core::tests;
using standin::research::CommandReply;
using standin::research::Handlers;

namespace {

// 2^15 - 1, the top of a signed 16-bit field, so 32768 is the smallest count that has to be held
// back.
constexpr int kLargestCount = 32767;

// Adds nothing to ScreenSession; it gives these tests a suite name of their own.
class BadScreens : public ScreenSession {};

// Codes 1 to 31 without CR and LF make 29 characters, and the three added at the end make 32. Code
// 0 stays out because it would end a C string early.
std::string controlCharacters()
{
    std::string text;
    for (char c = 1; c < 32; ++c)
        if (c != '\r' && c != '\n')
            text += c;
    return text + "\x7f\xff\xfe";
}

// 24 lines of `width` characters each, none of them blank.
std::vector<std::string> fullScreen(char fill, int width)
{
    return std::vector<std::string>(24, std::string(static_cast<size_t>(width), fill));
}

}  // namespace

TEST_F(BadScreens, ScreenCountsThatDoNotFitOrDoNotParseAreHeldOrRefused)
{
    struct Row {
        const char* name;
        uint16_t service;
        std::vector<std::string> screen;
        int expected;
    };
    const Row rows[] = {
        {"QUIRASEE, 99,999,999 screens", kQuirasee,
         screenWith({{5, "The CASE displayed contains 99,999,999 QUIRA screens."}}), kLargestCount},
        {"QUIRASEE, 32768 screens", kQuirasee, screenWith({{5, "The CASE displayed contains 32768 QUIRA screens."}}),
         kLargestCount},
        {"QUIRASEE, 65537 screens (wraps to 1 in 16 bits)", kQuirasee,
         screenWith({{5, "The CASE displayed contains 65537 QUIRA screens."}}), kLargestCount},
        {"QUIRASEE, forty digits", kQuirasee,
         screenWith({{5, "The CASE displayed contains " + std::string(40, '9') + " QUIRA"}}), kLargestCount},
        {"RUZARUV'U, 70000 pages", kRuzaruvu, screenWith({{14, "There are 70000 pages in DOCUMENT 3."}}),
         kLargestCount},
        {"QUIRASTAT, 4,294,967,297 screens", kQuirastat,
         screenWith({{12, "There are 4,294,967,297 QUIRA screens in this section."}}), kLargestCount},
        {"Riru-Viva, Screen 1 of 70000", kRiruViva, screenWith({{4, "HEADING:" + at(61 - 8, "Screen 1 of 70000")}}),
         kLargestCount},
        {"QUIRASEE, a negative count", kQuirasee, screenWith({{5, "The CASE displayed contains -42 QUIRA screens."}}),
         0},
        {"QUIRASEE, commas only", kQuirasee, screenWith({{5, "The CASE displayed contains ,,, QUIRA screens."}}), 0},
        {"QUIRASEE, control characters as the count", kQuirasee,
         screenWith({{5, "The CASE displayed contains " + controlCharacters() + " QUIRA screens."}}), 0},
        {"QUIRASEE, the count beyond column 80 (the line is read whole)", kQuirasee,
         screenWith({{5, "The CASE displayed contains" + std::string(60, ' ') + "42 QUIRA screens."}}), 42},
        {"QUIRASEE, lines of 300 characters", kQuirasee, fullScreen('Q', 300), 0},
        {"QUIRASEE, lines of 1000 characters after the marker", kQuirasee,
         screenWith({{5, "The CASE displayed contains 42 QUIRA screens." + std::string(1000, 'x')}}), 42},
        {"QUIRASEE, garbage everywhere", kQuirasee, fullScreen('\x1b', 80), 0},
        {"QUIRASEE, no lines at all", kQuirasee, {}, 0},
        {"RUZARUV'U, the count's line missing", kRuzaruvu, screenWith({{5, "x"}}, 5), 0},
    };
    withScreens([&](LibraryState& state, SessionRecord& session) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            prepare(state, session, row.service);
            show(row.screen);
            EXPECT_EQ(readScreenCount(state, session), row.expected != 0);
            EXPECT_EQ(session.flow->screenCount, row.expected);
            EXPECT_LE(std::strlen(state.link.lastAnswer), kTextBytes - 1);
        }
    });
    EXPECT_GE(messageWindowsClosed, 1) << "a screen that counts nothing is shown to the user";
}

TEST_F(BadScreens, DocumentCountsThatDoNotFitOrDoNotParseAreHeldOrRefused)
{
    const std::string rule(79, '-');
    struct Row {
        const char* name;
        uint16_t service;
        std::vector<std::string> screen;
        int expected;
    };
    const Row rows[] = {
        {"QUIRASEE, 99,999,999 documents", kQuirasee,
         screenWith({{1, "QUIRASEE has found 99,999,999 documents for 5 ARD 500."}, {2, rule}}), kLargestCount},
        {"QUIRASEE, 70000 documents", kQuirasee,
         screenWith({{1, "QUIRASEE has found 70000 documents for 5 ARD 500."}, {2, rule}}), kLargestCount},
        {"QUIRASTAT, 65536 sections (0 in 16 bits)", kQuirastat,
         screenWith({{1, "QRSTAT has found 65536 sections. To see them type .l"}}), kLargestCount},
        {"RUZARUV'U, DOCUMENT 1 (OF 70000)", kRuzaruvu, screenWith({{1, at(56, "- DOCUMENT 1 (OF 70000)")}}),
         kLargestCount},
        {"RUZARUV'U, no closing bracket", kRuzaruvu, screenWith({{1, at(56, "- DOCUMENT 1 (OF 12")}}), 0},
        {"RUZARUV'U, garbage in the brackets", kRuzaruvu,
         screenWith({{1, at(50, "- DOCUMENT 1 (OF " + controlCharacters() + ")")}}), 0},
        {"QUIRASEE, the list runs off the screen", kQuirasee,
         screenWith({{1, "QUIRASEE has found 3 documents for X."}}, 1), 0},
        {"QUIRASEE, no documents word", kQuirasee, screenWith({{1, "QUIRASEE has found 3"}, {2, rule}}), 0},
        {"QUIRASTAT, no sections word", kQuirastat, screenWith({{1, "QRSTAT has found 3 To see them"}}), 0},
        {"no lines at all", kQuirasee, {}, 0},
    };
    withScreens([&](LibraryState& state, SessionRecord& session) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            prepare(state, session, row.service);
            state.link.ruzaruvuFoundNothing = false;
            show(row.screen);
            EXPECT_EQ(countDocuments(state, session), row.expected != 0);
            EXPECT_EQ(session.flow->documentsFound, row.expected);
            EXPECT_EQ(state.link.ruzaruvuFoundNothing, row.service == kRuzaruvu && row.expected == 0);
        }
    });
}

// Offers the description far more text than a list normally has and checks that it is cut to its
// buffer while the count is still read.
TEST_F(BadScreens, ADescriptionOfOverlongAndControlLinesStaysWithinItsBuffer)
{
    const std::string rule(79, '-');
    struct Row {
        const char* name;
        uint16_t service;
        const char* first;
        std::string listLine;
    };
    const Row rows[] = {
        {"QUIRASEE, lines of 300 characters", kQuirasee, "QUIRASEE has found 2 documents for X.",
         std::string(300, 'a')},
        {"QUIRASEE, control characters", kQuirasee, "QUIRASEE has found 2 documents for X.", controlCharacters()},
        {"QUIRASTAT, lines of 120 characters", kQuirastat, "QRSTAT has found 2 sections for 9 ARC.",
         std::string(120, 'b')},
    };
    withScreens([&](LibraryState& state, SessionRecord& session) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.name);
            prepare(state, session, row.service);
            std::vector<std::string> screen(23, row.listLine);
            screen[0] = row.first;
            screen.push_back(rule);
            show(screen);
            EXPECT_TRUE(countDocuments(state, session));
            // The count comes from the heading and not from the number of list lines, of which
            // there are 22.
            EXPECT_EQ(session.flow->documentsFound, 2);
            const std::string description = session.texts->description;
            EXPECT_LE(description.size(), kTextBytes - 1);
            // Searching backwards from position 0 can match only at the very start, so this is a
            // test for a prefix.
            EXPECT_EQ(description.rfind(row.first, 0), 0u) << "the list's first line leads: " << description;
        }
    });
}
