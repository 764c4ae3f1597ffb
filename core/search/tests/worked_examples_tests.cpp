// The composed searches of the research dialog, as inputs typed into the
// dialog and the request, command, title and type name they give.
#include <gtest/gtest.h>

#include "core/search/search_command.h"
#include "core/search/search_composition.h"
#include "core/search/tests/search_test_support.h"
#include "core/search/view_command.h"

namespace core::search {
namespace {

using testing::RecordingChecks;
using testing::ScriptStrings;

// One example: the kind and fields go into composeSearch, and the remaining members are what the
// block and the command built from it must hold.
struct ComposedSearch {
    const char* label;
    SearchKind kind;
    SearchFields fields;
    const char* request;
    const char* command;
    uint16_t titleId;
    const char* typeName;
    const char* source;  // the block's source after composition
};

SearchFields booleanSearch(const char* request, DateChoice choice, const char* first, const char* second)
{
    return {.source = "LIB;FILE",
            .booleanRequest = request,
            .dateChoice = choice,
            .firstDate = first,
            .secondDate = second,
            .viewPosition = kKwicPosition};
}

SearchFields quiraciteSearch(const char* citation, const char* terms)
{
    return {.source = "LIB;FILE", .citation = citation, .additionalTerms = terms, .viewPosition = kKwicPosition};
}

SearchFields prosaSearch(DateChoice choice, const char* first)
{
    return {.source = "LIB;FILE",
            .prosaRequest = "duty of care",
            .mandatoryTerms = "negligence",
            .dateChoice = choice,
            .firstDate = first,
            .viewPosition = kKwicPosition,
            .maxDocuments = 25};
}

const ComposedSearch kComposedSearches[] = {
    {"Boolean, Date After", SearchKind::Boolean, booleanSearch("contract w/5 breach", DateChoice::After, "1990", ""),
     ".BO;CONTRACT W/5 BREACH AND DATE > 1990", "[EXECUTE(.ns;.BO;CONTRACT W/5 BREACH AND DATE > 1990;.kw)]", 374,
     "Boolean", "LIB;FILE"},
    {"Boolean, Date Between", SearchKind::Boolean, booleanSearch("tort", DateChoice::Between, "1/1/90", "12/31/94"),
     ".BO;TORT AND DATE > 1/1/90 AND DATE < 12/31/94",
     "[EXECUTE(.ns;.BO;TORT AND DATE > 1/1/90 AND DATE < 12/31/94;.kw)]", 374, "Boolean", "LIB;FILE"},
    {"QUIRACITE, terms without a connector", SearchKind::Quiracite, quiraciteSearch("100 abc 200", "smith"),
     ".BO;QUIRACITE(100 ABC 200) AND SMITH", "[EXECUTE(.ns;.BO;QUIRACITE(100 ABC 200) AND SMITH;.kw)]", 323,
     "QUIRACITE", "LIB;FILE"},
    {"QUIRACITE, terms after OR", SearchKind::Quiracite, quiraciteSearch("100 abc 200", "or smith"),
     ".BO;QUIRACITE(100 ABC 200) OR SMITH", "[EXECUTE(.ns;.BO;QUIRACITE(100 ABC 200) OR SMITH;.kw)]", 323, "QUIRACITE",
     "LIB;FILE"},
    {"Update",
     SearchKind::Update,
     {.source = "LIB;F1,F2", .booleanRequest = "x", .viewPosition = kKwicPosition},
     ".BO;=CU:LIB:F1,F2:X",
     "[EXECUTE(=CL;.BO;=CU:LIB:F1,F2:X;.kw)]",
     387,
     "Update",
     "LIB:F1,F2"},
    {"PROSA", SearchKind::Prosa, prosaSearch(DateChoice::After, ""), ".FR;DUTY OF CARE;=2;NEGLIGENCE;=5;25;",
     "[EXECUTE(.ns;.FR;DUTY OF CARE;=2;NEGLIGENCE;=5;25;;.kw)]", 378, "PROSA", "LIB;FILE"},
    {"PROSA, Date Is", SearchKind::Prosa, prosaSearch(DateChoice::Is, "1994"),
     ".FR;DUTY OF CARE;=2;NEGLIGENCE;=3;=1;IS 1994;;=5;25;",
     "[EXECUTE(.ns;.FR;DUTY OF CARE;=2;NEGLIGENCE;=3;=1;IS 1994;;=5;25;;.kw)]", 378, "PROSA", "LIB;FILE"},
};

TEST(ComposedSearch, GivesTheRequestAndCommandOfEachExample)
{
    const ScriptStrings strings;
    for (const ComposedSearch& row : kComposedSearches) {
        SCOPED_TRACE(row.label);
        // A new block with old contents for each row means that a title, type name or view the
        // composition failed to write shows up as the old value, not as the previous row's.
        SearchRequestBlock block = testing::usedBlock();
        RecordingChecks checks;
        const SearchStepResult result = composeSearch(row.kind, row.fields, checks, strings, block);
        // On failure the description names the message and the focus control, which tells which
        // step refused the input.
        ASSERT_TRUE(result.passed) << testing::describe(result);
        EXPECT_STREQ(row.request, block.request);
        // The command is built from the block alone, so this also checks that the block carries
        // everything the command needs. The request is wrapped as "[EXECUTE(", the opening, ";",
        // the request, ";", the view and ")]".
        EXPECT_EQ(row.command, searchCommand(block, commandStyleFor(row.kind), strings));
        EXPECT_EQ(row.titleId, block.titleId);
        EXPECT_STREQ(row.typeName, block.typeName);
        EXPECT_STREQ(row.source, block.source);
        // This can be a constant because every row chooses the KWIC position; a row with another
        // view would need a member of its own.
        EXPECT_STREQ(".kw", block.view);
    }
}

TEST(ComposedSearch, ProsaAfterAnUpdateIsStillSentAsANewSearch)
{
    const ScriptStrings strings;
    SearchRequestBlock block = testing::usedBlock();
    RecordingChecks checks;
    ASSERT_TRUE(
        composeSearch(SearchKind::Update, {.source = "LIB;F1", .booleanRequest = "x"}, checks, strings, block).passed);
    ASSERT_TRUE(composeSearch(SearchKind::Prosa, prosaSearch(DateChoice::After, ""), checks, strings, block).passed);
    EXPECT_EQ("[EXECUTE(.ns;.FR;DUTY OF CARE;=2;NEGLIGENCE;=5;25;;.kw)]",
              searchCommand(block, commandStyleFor(SearchKind::Prosa), strings));
}

}  // namespace
}  // namespace core::search
