// The library description file's three lines as the building program
// writes them and the extension reads them back.
#include "folioext/library_description.h"

#include <gtest/gtest.h>

namespace folioext::tests {

TEST(LibraryDescription, LinesEndWithAPairAndLoneLineEndsAreDropped)
{
    struct Row {
        std::string plain;
        const char* library;
        const char* files;
        const char* flag;
    };
    const Row rows[] = {
        {"ARDLAW\r\nCASES\r\n1\r\n", "ARDLAW", "CASES", "1"},
        {"ARDLAW\n\rCASES,ALLARD\n\r1", "ARDLAW", "CASES,ALLARD", "1"},
        {"ARD\rLAW\r\nCA\nSES\r\n1", "ARDLAW", "CASES", "1"},
        {"ARDLAW\r\nCASES", "ARDLAW", "CASES", ""},
        {"ARDLAW\r\nCASES\r\n1\r\nMORE\r\n", "ARDLAW", "CASES", "1"},
        {"", "", "", ""},
    };
    for (const Row& row : rows) {
        const std::string stored = scrambleLibraryDescription(row.plain);
        EXPECT_EQ(stored.find("ARDLAW"), std::string::npos) << "stored scrambled";
        const LibraryDescription read = parseLibraryDescription(stored);
        EXPECT_EQ(read.library, row.library) << row.plain;
        EXPECT_EQ(read.files, row.files) << row.plain;
        EXPECT_EQ(read.flag, row.flag) << row.plain;
    }
}

}  // namespace folioext::tests
