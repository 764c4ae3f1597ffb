// Counting what RUZARUV'U says from the text the retrieval reads: which
// lines are reference rows, and the tally of a document with its head,
// column headings, parallel citations and codes.
#include "core/document_check/ruzaruvu_tally.h"

#include <gtest/gtest.h>

using namespace core::check;

namespace {

// The last three fields are compared only where row is true; for refused lines they are left blank
// and ignored.
struct RowCase {
    const char* line;
    bool row;
    const char* history;
    const char* treatment;
    const char* citation;
};

TEST(RuzaruvuTally, TellsReferenceRowsFromOtherLines)
{
    // The blanks in these lines are significant. In the first, seven put "d" at index 7 and six
    // more put the citation at index 14; one blank fewer would test a different column.
    const RowCase cases[] = {
        {"       d      220 ARD 301, 304", true, "", "d", "220 ARD 301, 304"},
        {"(      -      38 NVR 1045", false, "", "", ""},  // "-" is no code
        {"(             38 NVR 1045\r\n", true, "(", "", "38 NVR 1045"},
        {"Su     Vp     12 ARD APP 9", true, "Su", "Vp", "12 ARD APP 9"},
        {"              13 ALQ 41", true, "", "", "13 ALQ 41"},
        {"HIST.  TRT.   CITING REFERENCE", false, "", "", ""},
        {"------ ----   ----------------------------------------", false, "", "", ""},
        {"CITATION: 214 ARD 771 (Ard. 1988)", false, "", "", ""},
        {"RUZARUV'U (R) CITATIONS FOR 214 ARD 771              - DOCUMENT 1 (OF 2)", false, "", "", ""},
        {"x      o      129 NVR 402", false, "", "", ""},  // an unknown history code
        {"       O      129 NVR 402", false, "", "", ""},  // codes are case-sensitive
        {"       o      see above", false, "", "", ""},
        {"       o", false, "", "", ""},
    };
    for (const auto& c : cases) {
        ReferenceRow row;
        // ASSERT, because the fields of the row mean something only when the parser's answer is
        // the expected one.
        ASSERT_EQ(parseReferenceRow(c.line, row), c.row) << c.line;
        if (!c.row)
            continue;
        EXPECT_EQ(row.history, c.history) << c.line;
        EXPECT_EQ(row.treatment, c.treatment) << c.line;
        EXPECT_EQ(row.citation, c.citation) << c.line;
    }
}

TEST(RuzaruvuTally, CountsRowsCodesAndParallelsOfTheScreens)
{
    RuzaruvuTally tally;
    // Of these lines three are rows: the parallel citation, "a" and "c". The title, for instance,
    // has "V" at index 6 where a row needs a blank, and the column headings fail because "HIST."
    // is no history code.
    tally.addText("RUZARUV'U (R) CITATIONS FOR 214 ARD 771              - DOCUMENT 1 (OF 2)\r\n"
                  "CITATION: 214 ARD 771 (Ard. 1988)\r\n"
                  "SELECTIVE DISPLAY: Any                                           PAGE 1 OF 1\r\n"
                  "HIST.  TRT.   CITING REFERENCE\r\n"
                  "------ ----   ----------------------------------------\r\n"
                  "(             38 NVR 1045, 1046\r\n"
                  "a             215 ARD 12, 13\r\n"
                  "       c      112 NVR 640, 646\r\n"
                  "\r\n");
    // A second piece for the same tally adds to the first. Its first row carries two codes yet is
    // one reference, and its second has no code but still counts: 2 + 2 = 4 citing references,
    // with "c" at 1 + 1 = 2.
    tally.addText("r      c      240 ARD 1022\r\n              13 ALQ 41\r\n");
    EXPECT_EQ(tally.citingReferences(), 4);
    ASSERT_EQ(tally.parallels().size(), 1u);
    // The page after the comma, 1046, is cut off, leaving the citation alone.
    EXPECT_EQ(tally.parallels().front(), "38 NVR 1045");
    EXPECT_EQ(tally.count("c"), 2);
    EXPECT_EQ(tally.count("a"), 1);
    EXPECT_EQ(tally.count("r"), 1);
    // The parallel row was seen, but its "(" is not tallied as a code; "o" below was never seen
    // and gives 0 too.
    EXPECT_EQ(tally.count("("), 0);
    EXPECT_EQ(tally.count("o"), 0);
}

}  // namespace
