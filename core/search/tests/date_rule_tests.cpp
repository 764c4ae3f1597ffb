// The date forms the search pages accept, and which date fields are checked.
#include <gtest/gtest.h>

#include <string>

#include "core/search/date_rule.h"
#include "core/search/tests/search_test_support.h"

namespace core::search {
namespace {

using testing::describe;
using testing::errorBox;
using testing::kPassed;

TEST(DateRule, AcceptsTheListedFormsAndRefusesTheRest)
{
    struct Row {
        std::string text;
        bool valid;
    };
    const Row rows[] = {
        // empty, after stripping
        {"", true},
        {"    ", true},
        // a year alone
        {"1966", true},
        {"  1966  ", true},
        {"0012", true},
        {"19ab", true},  // its leading digits read as 19
        {"0000", false},
        {"19661", false},
        {"966", false},
        {"ab19", false},  // a letter first: the month form
        {"+123", false},  // no leading digits
        // digits and separators
        {"11/66", true},
        {"11-24-66", true},
        {"11/24/1966", true},
        {"1-2/3", true},
        {"/", true},  // empty groups are allowed
        {"//", true},
        {"1/", true},
        {"-/1966", true},
        {"11/24/66/1", false},  // three separators
        {"123/4", false},
        {"1/123", false},
        {"1/2/12345", false},
        {"11 /66", false},  // a blank is not a digit
        {"11/6a", false},
        // month names
        {"Nov 24, 1966", true},
        {"November 24, 1966", true},
        {"nov 24,1966", true},
        {"NOVEMBER 5 , 1966", true},
        {"May 1, 2000", true},
        {"Sep 99, 1966", true},    // day and month are not checked for range
        {"Nov 24 1966", false},    // no comma
        {"Nov 24 x 1966", false},  // something else where the comma goes
        {"Nov 24, 66", false},     // two-digit year
        {"Nov 24, 19666", false},
        {"Nov 124, 1966", false},
        {"Nov x4, 1966", false},
        {"Nov, 24 1966", false},
        {"Sept 24, 1966", false},  // neither an abbreviation nor a full name
        {"Nvm 24, 1966", false},
        {"Nov 24, 1966 x", false},
        {"Nov24, 1966", false},
        {"Nov", false},
        // the field is read with 32 characters before it is stripped
        {"1966" + std::string(28, ' ') + "x", true},
        {std::string(29, ' ') + "1966", false},  // only "196" is read
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.valid, isValidDateText(row.text)) << "date \"" << row.text << "\"";
    }
}

TEST(DateRule, ChecksOnlyShownFieldsAndFocusesTheFirstDate)
{
    struct Row {
        const char* label;
        DateChoice choice;
        const char* first;
        const char* second;
        std::string outcome;
    };
    const std::string invalid = errorBox(string_id::kDateFormats, control_id::kFirstDate);
    const Row rows[] = {
        {"N/A hides both", DateChoice::NotApplicable, "junk", "junk", kPassed},
        {"no selection hides both", DateChoice::NoSelection, "junk", "junk", kPassed},
        {"After hides the second", DateChoice::After, "1990", "junk", kPassed},
        {"After checks the first", DateChoice::After, "junk", "", invalid},
        {"Between checks the second", DateChoice::Between, "1990", "junk", invalid},
        {"Between with both valid", DateChoice::Between, "1/1/90", "12/31/94", kPassed},
        {"Is checks the first", DateChoice::Is, "32/1/1990/", "", invalid},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        SearchFields fields;
        fields.dateChoice = row.choice;
        fields.firstDate = row.first;
        fields.secondDate = row.second;
        EXPECT_EQ(row.outcome, describe(checkDateFields(fields)));
    }
}

}  // namespace
}  // namespace core::search
