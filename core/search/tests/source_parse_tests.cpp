// The source field: its messages, its normalised form, and which form each
// search sends.
#include <gtest/gtest.h>

#include <string>

#include "core/search/search_composition.h"
#include "core/search/source_parse.h"
#include "core/search/tests/search_test_support.h"

namespace core::search {
namespace {

using testing::describe;
using testing::kPassed;
using testing::RecordingChecks;
using testing::ScriptStrings;
using testing::statusLine;

// Each row checks the message and the block together, because a refused source must leave the old
// one standing.
TEST(SourceParse, NamesTheMissingPartOrWritesTheNormalisedSource)
{
    const ScriptStrings strings;
    struct Row {
        const char* source;
        std::string outcome;
        const char* blockSource;  // what the block's source holds afterwards
    };
    // A lone ";" names the library although both parts are missing, since the library is tested
    // first once a semicolon is found. Text without any semicolon, even empty text, names the
    // file. In the last row 25 letters, the semicolon and one letter of "FILE" make up the 27
    // characters that fit.
    const Row rows[] = {
        {"LIB", statusLine(string_id::kProvideFile), "OLD;SOURCE"},
        {"", statusLine(string_id::kProvideFile), "OLD;SOURCE"},
        {";FILE", statusLine(string_id::kProvideLibrary), "OLD;SOURCE"},
        {"   ;FILE", statusLine(string_id::kProvideLibrary), "OLD;SOURCE"},
        {"LIB;", statusLine(string_id::kProvideFile), "OLD;SOURCE"},
        {"LIB;   ", statusLine(string_id::kProvideFile), "OLD;SOURCE"},
        {";", statusLine(string_id::kProvideLibrary), "OLD;SOURCE"},
        {"LIB;FILE", kPassed, "LIB;FILE"},
        {" LIB ; F1,F2 ", kPassed, "LIB;F1,F2"},
        {"LIB;F1;F2", kPassed, "LIB;F1;F2"},                                         // only the first ";" splits
        {"ABCDEFGHIJKLMNOPQRSTUVWXY;FILE", kPassed, "ABCDEFGHIJKLMNOPQRSTUVWXY;F"},  // cut to 27
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("source \"") + row.source + "\"");
        SearchRequestBlock block = testing::usedBlock();
        EXPECT_EQ(row.outcome, describe(parseSource(row.source, strings, block)));
        EXPECT_STREQ(row.blockSource, block.source);
    }
}

// The blank after the semicolon tells the forms apart: PROSA drops it, Boolean and QUIRACITE keep
// it, and Update keeps it while changing the semicolon to a colon.
TEST(SourceParse, QuiraciteAndBooleanSendTheSourceAsTypedProsaTheNormalisedOne)
{
    const ScriptStrings strings;
    // The fields left out keep their defaults, which must stay acceptable to all four kinds for
    // this test to pass.
    const SearchFields fields = {
        .source = "LIB; F1", .citation = "100 abc 200", .booleanRequest = "x", .prosaRequest = "y"};
    struct Row {
        SearchKind kind;
        const char* blockSource;
    };
    const Row rows[] = {
        {SearchKind::Boolean, "LIB; F1"},
        {SearchKind::Quiracite, "LIB; F1"},
        {SearchKind::Prosa, "LIB;F1"},
        {SearchKind::Update, "LIB: F1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.blockSource);
        SearchRequestBlock block = testing::usedBlock();
        RecordingChecks checks;
        ASSERT_EQ(kPassed, describe(composeSearch(row.kind, fields, checks, strings, block)));
        EXPECT_STREQ(row.blockSource, block.source);
    }
}

// Later semicolons separate files and have to stay, so "LIB;F1;F2,F3" becomes "LIB:F1;F2,F3".
TEST(SourceParse, UpdateTurnsOnlyTheFirstSemicolonIntoAColon)
{
    const ScriptStrings strings;
    SearchRequestBlock block = testing::usedBlock();
    RecordingChecks checks;
    ASSERT_TRUE(
        composeSearch(SearchKind::Update, {.source = "LIB;F1;F2,F3", .booleanRequest = "x"}, checks, strings, block)
            .passed);
    EXPECT_STREQ("LIB:F1;F2,F3", block.source);
    // The converted source is also part of the request itself, between "=CU:" and the upper-cased
    // search text.
    EXPECT_STREQ(".BO;=CU:LIB:F1;F2,F3:X", block.request);
}

TEST(SourceParse, KeepsAllTwentySevenCharactersTheSourceFieldAccepts)
{
    const ScriptStrings strings;
    // 23 letters, the semicolon and 3 letters. With all characters different, a cut at the end or
    // a shifted copy would show.
    const std::string source = "ABCDEFGHIJKLMNOPQRSTUVW;XYZ";  // 27 characters
    // Guards the test data: a shorter source would pass without reaching the limit.
    ASSERT_EQ(27u, source.size());
    SearchRequestBlock block = testing::usedBlock();
    RecordingChecks checks;
    ASSERT_TRUE(
        composeSearch(SearchKind::Boolean, {.source = source, .booleanRequest = "x"}, checks, strings, block).passed);
    EXPECT_EQ(source, block.source);
}

}  // namespace
}  // namespace core::search
