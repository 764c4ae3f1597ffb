#include "platform/shell/file_filter.h"

#include <gtest/gtest.h>

using namespace platform::shell;

TEST(FileFilter, ReadsDescriptionAndPatternPairs)
{
    std::string f = filterFromBars("Word 6 Documents (*.doc)|*.doc|All Files (*.*)|*.*||");
    auto entries = parseFilter(f.c_str());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].description, "Word 6 Documents (*.doc)");
    EXPECT_EQ(entries[0].patterns, "*.doc");
    EXPECT_EQ(entries[1].patterns, "*.*");
    EXPECT_TRUE(parseFilter(nullptr).empty());
    // The length 6 takes in "Text", the written NUL and the literal's own terminator, so the list
    // ends where a pattern should follow.
    std::string dangling("Text\0", 6);
    EXPECT_TRUE(parseFilter(dangling.c_str()).empty()) << "a description without a pattern ends the list";
    // The explicit length 7 keeps the embedded NULs, at which a plain literal would be cut to "A".
    // Closing bars make no difference to the result.
    EXPECT_EQ(filterFromBars("A|*.a"), std::string("A\0*.a\0\0", 7));
    EXPECT_EQ(filterFromBars("A|*.a||"), std::string("A\0*.a\0\0", 7));
}

TEST(FileFilter, SplitsPatternLists)
{
    EXPECT_EQ(splitPatterns("*.doc;*.dot"), (std::vector<std::string>{"*.doc", "*.dot"}));
    // Blanks around a pattern are dropped, and a piece that is blank throughout yields no entry.
    EXPECT_EQ(splitPatterns(" *.a ; ;*.b"), (std::vector<std::string>{"*.a", "*.b"}));
    EXPECT_TRUE(splitPatterns("").empty());
}

TEST(FileFilter, MatchesDosWildcardsWithoutRegardToCase)
{
    struct Row {
        const char* pattern;
        const char* name;
        bool matches;
    } rows[] = {
        {"*.doc", "REPORT.DOC", true},  {"*.doc", "report.docx", false},  {"*.*", "README", true},
        {"*.*", "a.b", true},           {"*.", "README", true},           {"*.", "a.txt", false},
        {"REP*.*", "report", true},     {"r?p.txt", "RAP.TXT", true},     {"r?p.txt", "rp.txt", false},
        {"*", "anything.at.all", true}, {"~*.tmp", "~QUI0001.TMP", true}, {"a*b*c", "axxbyyc", true},
        {"a*b*c", "axxbyy", false},
    };
    for (auto& r : rows)
        EXPECT_EQ(matchesWildcard(r.pattern, r.name), r.matches) << r.pattern << " vs " << r.name;
    EXPECT_TRUE(matchesAny({"*.wpd", "*.doc"}, "x.DOC"));
    EXPECT_TRUE(hasWildcards("c:\\*.txt"));
    EXPECT_FALSE(hasWildcards("c:\\a.txt"));
}
