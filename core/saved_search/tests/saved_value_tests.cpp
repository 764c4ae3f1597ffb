// Building saved search values, storing them in the profile and the date
// they carry.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/saved_search/boolean_obj.h"
#include "core/saved_search/citation_obj.h"
#include "core/saved_search/prosa_obj.h"
#include "core/saved_search/quiracite_obj.h"
#include "core/saved_search/saved_date.h"
#include "core/saved_search/saved_value_codec.h"

namespace core::saved {
namespace {

// The name is the first member and appears in none of the expected values below: a value starts
// with the letter, the date and the client, and the name is kept apart from it.
const SavedSearchHeader kHeader = {"my search", "Mar 05 1996", "CLIENT-1"};
// In written form the choice and the two dates share one field, joined by ";", and the view
// follows in its own: "LIB;F1,F2|3;1/1/90;12/31/94|2".
const SourceSearchFields kSource = {"LIB;F1,F2", 3, "1/1/90", "12/31/94", 2};

TEST(SavedValue, EachKindWritesItsLetterAndFields)
{
    struct Row {
        const char* label;
        // A function, so that one table can hold all four classes; each lambda's result converts
        // to a pointer to the base class, and the search is built when its row is checked.
        std::function<std::unique_ptr<CSrchObj>()> make;
        const char* value;
    };
    const Row rows[] = {
        {"citation with an application",
         [] {
             // The mask 1 | 4 gives 5, and selective display adds 16, which makes the 21 in the
             // expected value.
             return std::make_unique<CCitationObj>(
                 kHeader, CCitationObj::Fields{"100 ABC 200", citationFlags(1 | 4, true), "Any", "Microsoft Word 6.0"});
         },
         "C|Mar 05 1996|CLIENT-1|100 ABC 200|21|Any|Microsoft Word 6.0"},
        {"citation without an application",
         [] {
             // Without an application no bar is written after the selective display, so the value
             // ends with the bar in front of that empty field. An empty application would be
             // another value, with one bar more.
             return std::make_unique<CCitationObj>(kHeader, CCitationObj::Fields{"100 ABC 200", 8, "", std::nullopt});
         },
         "C|Mar 05 1996|CLIENT-1|100 ABC 200|8|"},
        {"Boolean", [] { return std::make_unique<CBooleanObj>(kHeader, kSource, "contract w/5 breach"); },
         "B|Mar 05 1996|CLIENT-1|LIB;F1,F2|3;1/1/90;12/31/94|2|contract w/5 breach"},
        {"Boolean without selections",
         [] {
             // A missing selection is written as -1 and not left empty, because the reader refuses
             // an empty choice or view.
             return std::make_unique<CBooleanObj>(
                 kHeader, SourceSearchFields{"LIB;FILE", kNothingSelected, "", "", kNothingSelected}, "x");
         },
         "B|Mar 05 1996|CLIENT-1|LIB;FILE|-1;;|-1|x"},
        {"QUIRACITE", [] { return std::make_unique<CQuiraciteObj>(kHeader, kSource, "100 abc 200", "or smith"); },
         "X|Mar 05 1996|CLIENT-1|LIB;F1,F2|3;1/1/90;12/31/94|2|100 abc 200|or smith"},
        {"PROSA", [] { return std::make_unique<CProsaObj>(kHeader, kSource, "duty of care", "negligence, duty", 25); },
         "F|Mar 05 1996|CLIENT-1|LIB;F1,F2|3;1/1/90;12/31/94|2|duty of care|negligence, duty|25"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.value, row.make()->value()) << row.label;
    }
}

TEST(SavedValue, CitationFlagsJoinTheServiceMaskAndSelectiveDisplay)
{
    struct Row {
        int serviceMask;
        bool selectiveDisplay;
        int flags;
    };
    // Selective display is worth 16 and leaves the service bits alone: 2 becomes 18, 4 becomes 20,
    // and an empty mask becomes 16.
    const Row rows[] = {
        {1, false, 1}, {2, true, 18}, {1 | 2 | 4, false, 7}, {8, false, 8}, {4, true, 20}, {0, true, 16},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.flags, citationFlags(row.serviceMask, row.selectiveDisplay))
            << "mask " << row.serviceMask << ", selective display " << row.selectiveDisplay;
    }
}

TEST(SavedValue, StoresEqualsAndBracketAsTildeAndGraveAccent)
{
    struct Row {
        const char* plain;
        const char* stored;
    };
    // The closing bracket stays as it is. No plain text here holds "~" or a grave accent, which is
    // why each row can be checked in both directions.
    const Row rows[] = {
        {"B|d|c|LIB;F|1;;|2|.bo;=cu:x [y]", "B|d|c|LIB;F|1;;|2|.bo;~cu:x `y]"},
        {"==[[", "~~``"},
        {"plain text", "plain text"},
        {"", ""},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.stored, encodeSavedValue(row.plain)) << row.plain;
        EXPECT_EQ(row.plain, decodeSavedValue(row.stored)) << row.stored;
    }
    // A search's own "~" and grave accent do not survive the file.
    EXPECT_EQ("a=b[c", decodeSavedValue(encodeSavedValue("a~b`c")));
}

TEST(SavedValue, ValuesOfNineCharactersOrFewerAreNotListed)
{
    EXPECT_FALSE(isListedValue(""));
    EXPECT_FALSE(isListedValue("B|d|c|x|y"));  // 9
    EXPECT_TRUE(isListedValue("B|d|c|x|yz"));  // 10
}

TEST(SavedValue, DateIsTheMonthAbbreviationTwoDigitDayAndYear)
{
    struct Row {
        int year;
        int month;
        int day;
        std::optional<std::string> date;
    };
    // A day below 10 gets a leading zero, which keeps all dates equally long. Day 31 is accepted
    // and 32 refused, and the year 10000 is refused, as a fifth digit would break the fixed
    // length.
    const Row rows[] = {
        {1996, 3, 5, "Mar 05 1996"},  {2000, 12, 31, "Dec 31 2000"}, {1999, 1, 1, "Jan 01 1999"},
        {2024, 9, 15, "Sep 15 2024"}, {2024, 0, 15, std::nullopt},   {2024, 13, 15, std::nullopt},
        {2024, 5, 0, std::nullopt},   {2024, 5, 32, std::nullopt},   {10000, 5, 1, std::nullopt},
    };
    for (const Row& row : rows) {
        const std::optional<std::string> date = savedSearchDate(row.year, row.month, row.day);
        EXPECT_EQ(row.date, date) << row.year << "-" << row.month << "-" << row.day;
        // A refused date has no length to check. An accepted one such as "Mar 05 1996" has 3 + 1 +
        // 2 + 1 + 4 = 11 characters, so the constant has to be 11.
        if (date) {
            EXPECT_EQ(kSavedDateChars, date->size());
        }
    }
}

}  // namespace
}  // namespace core::saved
