// The library description file's three lines as the building program
// writes them and the extension reads them back.
#include "folioext/library_description.h"

#include <gtest/gtest.h>

namespace folioext::tests {

// Scrambles each plain text, parses it back and compares the three lines. A CR and LF in either
// order end a line; a CR or LF alone vanishes, so "GEN\rFED" reads as "GENFED".
TEST(LibraryDescription, LinesEndWithAPairAndLoneLineEndsAreDropped)
{
    struct Row {
        std::string plain;
        const char* library;
        const char* files;
        const char* flag;
    };
    // A last line needs no line end, a missing line reads as empty, and anything after the third
    // line is ignored.
    const Row rows[] = {
        {"GENFED\r\nCOURTS\r\n1\r\n", "GENFED", "COURTS", "1"},
        {"GENFED\n\rCOURTS,STATES\n\r1", "GENFED", "COURTS,STATES", "1"},
        {"GEN\rFED\r\nCOU\nRTS\r\n1", "GENFED", "COURTS", "1"},
        {"GENFED\r\nCOURTS", "GENFED", "COURTS", ""},
        {"GENFED\r\nCOURTS\r\n1\r\nMORE\r\n", "GENFED", "COURTS", "1"},
        {"", "", "", ""},
    };
    for (const Row& row : rows) {
        const std::string stored = scrambleLibraryDescription(row.plain);
        // Shows that the text really was changed; otherwise a scrambler and parser that both did
        // nothing would pass.
        EXPECT_EQ(stored.find("GENFED"), std::string::npos) << "stored scrambled";
        const LibraryDescription read = parseLibraryDescription(stored);
        EXPECT_EQ(read.library, row.library) << row.plain;
        EXPECT_EQ(read.files, row.files) << row.plain;
        EXPECT_EQ(read.flag, row.flag) << row.plain;
    }
}

}  // namespace folioext::tests
