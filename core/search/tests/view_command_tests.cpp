// The view list positions, their commands, and a list without a selection.
#include <gtest/gtest.h>

#include <string>

#include "core/search/search_command.h"
#include "core/search/search_composition.h"
#include "core/search/tests/search_test_support.h"
#include "core/search/view_command.h"

namespace core::search {
namespace {

using testing::RecordingChecks;
using testing::ScriptStrings;

// The blank command has three causes that must look alike to callers: a list item that has no
// command of its own, no selection, and a position past the end.
TEST(ViewCommand, EachPositionHasItsCommandAndNoSelectionASingleBlank)
{
    const ScriptStrings strings;
    struct Row {
        int position;
        const char* item;
        const char* command;
    };
    // Position 6 has a text but no command, while kNoViewSelected and 7 have neither.
    const Row rows[] = {
        {0, "CITE", ".ci"},         {1, "FULL", ".fu"},         {2, "KWIC", ".kw"},
        {3, "WideKWIC", ".sk"},     {4, "Where", ";.where"},    {5, "Why", ";.why"},
        {6, "Options Screen", " "}, {kNoViewSelected, "", " "}, {7, "", " "},  // past the end of the list
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("position " + std::to_string(row.position));
        EXPECT_EQ(row.item, viewItemText(row.position, strings));
        EXPECT_EQ(row.command, viewCommand(row.position, strings));
    }
}

TEST(ViewCommand, AListWithoutSelectionEndsTheCommandWithABlank)
{
    const ScriptStrings strings;
    struct Row {
        SearchKind kind;
        const char* command;
    };
    // The view follows the request after a semicolon, so the blank view leaves "; " before the
    // closing bracket. PROSA shows two semicolons because its request already ends in one. Update
    // starts with "=CL;" where the other kinds have ".ns;".
    const Row rows[] = {
        {SearchKind::Boolean, "[EXECUTE(.ns;.BO;TORT; )]"},
        {SearchKind::Quiracite, "[EXECUTE(.ns;.BO;QUIRACITE(1 A 2); )]"},
        {SearchKind::Prosa, "[EXECUTE(.ns;.FR;DUTY;=5;25;; )]"},
        {SearchKind::Update, "[EXECUTE(=CL;.BO;=CU:LIB:FILE:TORT; )]"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        const SearchFields fields = {.source = "LIB;FILE",
                                     .citation = "1 a 2",
                                     .booleanRequest = "tort",
                                     .prosaRequest = "duty",
                                     .dateChoice = DateChoice::NotApplicable,
                                     .viewPosition = kNoViewSelected};
        SearchRequestBlock block = testing::usedBlock();
        RecordingChecks checks;
        ASSERT_TRUE(composeSearch(row.kind, fields, checks, strings, block).passed);
        // The block held "old view" before, so the blank must have been written by this
        // composition.
        EXPECT_STREQ(" ", block.view);
        // The command is built from the block alone, so composing has to come first; the style
        // must belong to the same kind of search.
        EXPECT_EQ(row.command, searchCommand(block, commandStyleFor(row.kind), strings));
    }
}

}  // namespace
}  // namespace core::search
