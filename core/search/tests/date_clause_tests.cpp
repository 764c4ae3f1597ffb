// The date restriction in the Boolean and the PROSA style.
#include <gtest/gtest.h>

#include <string>

#include "core/search/date_clause.h"
#include "core/search/tests/search_test_support.h"

namespace core::search {
namespace {

using testing::ScriptStrings;

// One case for either clause builder. The dates are the raw field texts, and the clause is the
// exact text expected back, including any leading blank or semicolon, because it is appended
// straight onto the request.
struct ClauseRow {
    const char* label;
    DateChoice choice;
    const char* first;
    const char* second;
    const char* clause;
};

TEST(DateClause, BooleanStyle)
{
    const ScriptStrings strings;
    // In this style each date that is not blank gives its own term, and the leading blank of " AND
    // DATE" separates it from the terms before it. Between with 1/1/90 and 12/31/94 gives two
    // terms; when one side is blank its term is dropped and the other stands alone.
    const ClauseRow rows[] = {
        {"N/A", DateChoice::NotApplicable, "1990", "1994", ""},
        {"no selection", DateChoice::NoSelection, "1990", "1994", ""},
        {"After", DateChoice::After, "1990", "", " AND DATE > 1990"},
        {"After stripped", DateChoice::After, "  1990  ", "", " AND DATE > 1990"},
        {"After ignores the second", DateChoice::After, "1990", "1994", " AND DATE > 1990"},
        {"Before uses only the first", DateChoice::Before, "1990", "1994", " AND DATE < 1990"},
        {"Is", DateChoice::Is, "Nov 24, 1966", "", " AND DATE = Nov 24, 1966"},
        {"Between", DateChoice::Between, "1/1/90", "12/31/94", " AND DATE > 1/1/90 AND DATE < 12/31/94"},
        {"Between, only the second", DateChoice::Between, "", "12/31/94", " AND DATE < 12/31/94"},
        {"Between, second blank", DateChoice::Between, "1990", "   ", " AND DATE > 1990"},
        {"After without a date", DateChoice::After, "   ", "", ""},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the label tells
    // which row failed.
    for (const ClauseRow& row : rows) {
        EXPECT_EQ(row.clause, booleanDateClause(row.choice, row.first, row.second, strings)) << row.label;
    }
}

TEST(DateClause, ProsaStyle)
{
    const ScriptStrings strings;
    // The prefix ";=3;=1;" appears once, however many dates follow, and is left out when no date
    // is used. Dates are tested for emptiness without stripping, unlike the Boolean style: a first
    // date of " " still counts, so "Aft " plus that blank plus " AND Bef 1994" has three blanks
    // after Aft.
    const ClauseRow rows[] = {
        {"N/A", DateChoice::NotApplicable, "1990", "1994", ""},
        {"no selection", DateChoice::NoSelection, "1990", "1994", ""},
        {"After", DateChoice::After, "1990", "", ";=3;=1;Aft 1990"},
        {"After without a date", DateChoice::After, "", "1994", ""},
        {"Before", DateChoice::Before, "1990", "1994", ";=3;=1;Bef 1990"},
        {"Between", DateChoice::Between, "1990", "1994", ";=3;=1;Aft 1990 AND Bef 1994"},
        {"Between, only the first", DateChoice::Between, "1990", "", ";=3;=1;Aft 1990"},
        {"Between, only the second", DateChoice::Between, "", "1994", ";=3;=1;Bef 1994"},
        {"Between, neither", DateChoice::Between, "", "", ""},
        {"Is ends with a semicolon", DateChoice::Is, "1994", "", ";=3;=1;Is 1994;"},
        {"dates as typed, blanks kept", DateChoice::After, " 1990 ", "", ";=3;=1;Aft  1990 "},
        {"a blank is not empty", DateChoice::Between, " ", "1994", ";=3;=1;Aft   AND Bef 1994"},
    };
    for (const ClauseRow& row : rows) {
        EXPECT_EQ(row.clause, prosaDateClause(row.choice, row.first, row.second, strings)) << row.label;
    }
}

}  // namespace
}  // namespace core::search
