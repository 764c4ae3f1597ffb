// The fixed texts, lines and columns the services read on the research
// client's screens, one screen at a time: the stand-in client shows a
// given screen, and "P" leaves it as it is.
#include "core/client/services/document_count.h"
#include "core/client/services/flow_preparation.h"
#include "core/client/services/screen_count.h"
#include "core/client/services/tests/screen_session.h"

using namespace core;
using namespace core::tests;
using standin::research::CommandReply;
using standin::research::Handlers;

namespace {

// Adds no members; the name groups these tests apart from those for unreadable screens.
class ScreenReading : public ScreenSession {};

}  // namespace

// Pairs each accepted layout with a near miss: the same words a line too high, at another column
// or without their ending must count 0.
TEST_F(ScreenReading, ScreenCountsStandWhereTheMarkersSay)
{
    struct Row {
        const char* name;
        uint16_t service;
        std::vector<std::string> screen;
        int expected;
    };
    const Row rows[] = {
        {"QUIRASEE, the count on the marker's line", kQuirasee,
         screenWith({{5, "The CASE displayed contains 42 QUIRA screens."}}), 42},
        {"QUIRASEE, the first of several", kQuirasee,
         screenWith({{5, "The 1ST CASE  contains:"}, {6, at(10, "1,234 QUIRA screens.")}}), 1234},
        {"QUIRASEE, a later one", kQuirasee, screenWith({{5, "the case displayed contains:"}, {6, at(10, "7 QUIRA")}}),
         7},
        {"QUIRASEE, the marker above the scan", kQuirasee,
         screenWith({{3, "The CASE displayed contains 42 QUIRA screens."}}), 0},
        {"QUIRASEE, the count's line missing", kQuirasee, screenWith({{5, "The 1ST CASE  contains:"}}, 5), 0},
        {"RUZARUV'U, one page", kRuzaruvu, screenWith({{12, "There is 1 page in DOCUMENT 1."}}), 1},
        {"RUZARUV'U, several", kRuzaruvu, screenWith({{14, "There are 12 pages in DOCUMENT 3."}}), 12},
        {"RUZARUV'U, no suffix", kRuzaruvu, screenWith({{12, "There are 12 screens."}}), 0},
        {"QUIRASTAT", kQuirastat, screenWith({{12, "There are 3 QUIRA screens in this section."}}), 3},
        {"Riru-Viva at column 61", kRiruViva, screenWith({{4, "HEADING:" + at(61 - 8, "Screen 1 of 12")}}), 12},
        {"Riru-Viva at another column", kRiruViva, screenWith({{4, "Screen 1 of 12"}}), 0},
        {"nothing on the screen", kQuirasee, screenWith({}), 0},
    };
    withScreens([&](LibraryState& state, SessionRecord& session) {
        for (const Row& row : rows) {
            // Prepared anew for each row, because consecutive rows may belong to different
            // services.
            prepare(state, session, row.service);
            show(row.screen);
            // A screen without a count must fail the call, not merely store 0.
            EXPECT_EQ(readScreenCount(state, session), row.expected != 0) << row.name;
            EXPECT_EQ(session.flow->screenCount, row.expected) << row.name;
        }
    });
}

TEST_F(ScreenReading, DocumentCountsAndDescriptions)
{
    const std::string rule(79, '-');
    const std::string longFirstLine =
        "QUIRASEE has found 2 documents for 5 ARD 500, 5 ARD 501, 5 ARD 502, 5 ARD 503 and 5 ARD 504.";
    struct Row {
        const char* name;
        uint16_t service;
        std::vector<std::string> screen;
        int expected;
        const char* description;  // null: not looked at
    };
    const Row rows[] = {
        {"QUIRASEE list", kQuirasee,
         screenWith({{1, "QUIRASEE has found 1,234 documents for 5 ARD 500."},
                     {2, "  1. Harl"},
                     {3, "  2. Party"},
                     {4, rule},
                     {5, "Type P"}}),
         1234, "QUIRASEE has found 1,234 documents for 5 ARD 500.\r\n  1. Harl\r\n  2. Party"},
        {"QUIRASEE page within a case", kQuirasee,
         screenWith({{1, "QUIRASEE has found no document at 5 ARD 503."}, {2, "  The case"}, {3, rule}}), 1, nullptr},
        {"QUIRASEE single case", kQuirasee, screenWith({{1, "QUIRASEE  5 ARD 500"}, {2, "     5 ARD 500"}}), 1,
         nullptr},
        {"QUIRASEE private ruling", kQuirasee,
         screenWith({{1, "Private Ruling 88-1"}, {2, "     5 ARD 500"}, {4, "QUIRASEE"}}), 0, nullptr},
        {"QUIRASEE list line missing", kQuirasee, screenWith({{1, "QUIRASEE has found 3 documents for X."}}, 3), 0,
         nullptr},
        {"QUIRASTAT list cut at To see", kQuirastat,
         screenWith({{1, "QRSTAT has found 3 sections for 14 ARC."},
                     {2, "  1. 14 ARC 201"},
                     {3, "  2. 14 ARC 202  To see more, type .more"},
                     {4, "  3. never read"}}),
         3, "QRSTAT has found 3 sections for 14 ARC.\r\n  1. 14 ARC 201\r\n  2. 14 ARC 202  "},
        {"QUIRASTAT list up to browse", kQuirastat,
         screenWith(
             {{1, "QRSTAT has found 2 sections for 9 ARC."}, {2, "  1. 9 ARC 1"}, {3, "To be able to browse these"}}),
         2, "QRSTAT has found 2 sections for 9 ARC.\r\n  1. 9 ARC 1"},
        {"QUIRASTAT list up to browse at the line's end", kQuirastat,
         screenWith({{1, "QRSTAT has found 2 sections for 9 ARC."},
                     {2, "  1. 9 ARC 1"},
                     {3, "To be able to browse"},
                     {4, "  never read"}}),
         2, "QRSTAT has found 2 sections for 9 ARC.\r\n  1. 9 ARC 1"},
        {"QUIRASTAT first line says To see", kQuirastat,
         screenWith({{1, "QRSTAT has found 4 sections. To see them type .l"}}), 4, "QRSTAT has found 4 sections. "},
        {"QUIRASTAT single section", kQuirastat,
         screenWith({{1, "QUIRASTAT 14 ARC 201     To be able to browse neighbouring"}}), 1, nullptr},
        {"RUZARUV'U", kRuzaruvu, screenWith({{1, at(56, "- DOCUMENT 1 (OF 12)")}}), 12, nullptr},
        // The screen-line answer may run past column 80; counting reads it whole.
        {"RUZARUV'U line of 88 characters", kRuzaruvu, screenWith({{1, at(70, "DOCUMENT 1 (OF 3) X")}}), 3, nullptr},
        {"QUIRASEE first line of 96 characters", kQuirasee, screenWith({{1, longFirstLine}, {2, rule}}), 2,
         longFirstLine.c_str()},
        // The blank that ends the text at column 80 is the padding's.
        {"QUIRASTAT single section, browse at the line's end", kQuirastat,
         screenWith({{1, at(60, "To be able to browse")}}), 1, nullptr},
        {"RUZARUV'U nothing", kRuzaruvu, screenWith({{1, "RUZARUV'U has no citing references"}}), 0, nullptr},
        {"Riru-Viva line 6", kRiruViva, screenWith({{6, at(61, "Screen 1 of 2")}}), 1, nullptr},
        {"Riru-Viva nothing", kRiruViva, screenWith({{5, at(61, "Screen 1 of 2")}}), 0, nullptr},
    };
    withScreens([&](LibraryState& state, SessionRecord& session) {
        for (const Row& row : rows) {
            prepare(state, session, row.service);
            state.link.ruzaruvuFoundNothing = false;
            show(row.screen);
            EXPECT_EQ(countDocuments(state, session), row.expected != 0) << row.name;
            EXPECT_EQ(session.flow->documentsFound, row.expected) << row.name;
            if (row.description) {
                EXPECT_EQ(std::string(session.texts->description), row.description) << row.name;
            }
            EXPECT_EQ(state.link.ruzaruvuFoundNothing, row.service == kRuzaruvu && row.expected == 0) << row.name;
        }
    });
}
