// The order of the checks of each search, their messages, and the limits of
// the request.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/search/search_composition.h"
#include "core/search/tests/search_test_support.h"

namespace core::search {
namespace {

using testing::describe;
using testing::errorBox;
using testing::kFailedReported;
using testing::kPassed;
using testing::RecordingChecks;
using testing::ScriptStrings;
using testing::statusLine;

// Fields that let every kind of search pass, so a row that spoils one field can fail only because
// of that field. The date choice is After, so requests built from these fields carry a date part
// unless a test sets NotApplicable.
SearchFields goodFields()
{
    return {.source = "LIB;FILE",
            .citation = "100 abc 200",
            .booleanRequest = "tort",
            .prosaRequest = "duty",
            .dateChoice = DateChoice::After,
            .firstDate = "1990",
            .viewPosition = 2,
            .maxDocuments = 25};
}

using Change = void (*)(SearchFields&);

// Proves the order of the steps in two ways: the recorded calls show which sign-on checks ran
// before the composition stopped, and the outcome shows which fault was reported. Where two steps
// could both fail, a row breaks both, and the earlier one must win.
TEST(CompositionOrder, EachSearchChecksInItsOrderAndStopsAtTheFirstFailure)
{
    const ScriptStrings strings;
    const std::vector<std::string> none;
    // The shorter log belongs to a failing client check: the request check must not be asked after
    // it.
    const std::vector<std::string> client = {"client"};
    const std::vector<std::string> booleanChecks = {"client", "request 904 search"};
    const std::vector<std::string> quiraciteChecks = {"client", "request 953 citation"};
    const std::vector<std::string> prosaChecks = {"client", "request 903 search"};
    struct Row {
        const char* label;
        SearchKind kind;
        // A plain function pointer is enough because the lambdas in the rows capture nothing; each
        // edits the fields it is given.
        Change change;
        bool clientPasses;
        bool requestPasses;
        // The exact log expected from RecordingChecks. An empty list means the search was refused
        // before either check was asked.
        std::vector<std::string> calls;
        std::string outcome;
    };
    // The kinds differ in when they look at the source. Boolean refuses "LIB" with no calls
    // logged, even though both checks would fail too, while PROSA with the same source and a
    // failing client stops at "client" and never reports the source. Update accepts "LIB" without
    // files but refuses an empty source before the checks, in the error box instead of the status
    // line.
    const Row rows[] = {
        {"Boolean passes", SearchKind::Boolean, [](SearchFields&) {}, true, true, booleanChecks, kPassed},
        {"Boolean: the source comes first", SearchKind::Boolean, [](SearchFields& f) { f.source = "LIB"; }, false,
         false, none, statusLine(string_id::kProvideFile)},
        {"Boolean: client fails", SearchKind::Boolean, [](SearchFields&) {}, false, true, client, kFailedReported},
        {"Boolean: request fails", SearchKind::Boolean, [](SearchFields&) {}, true, false, booleanChecks,
         kFailedReported},
        {"Boolean: dates after the checks", SearchKind::Boolean, [](SearchFields& f) { f.firstDate = "junk"; }, true,
         true, booleanChecks, errorBox(string_id::kDateFormats, control_id::kFirstDate)},
        {"Boolean: empty search", SearchKind::Boolean, [](SearchFields& f) { f.booleanRequest = "   "; }, true, true,
         booleanChecks, errorBox(string_id::kValidSearchRequest)},
        {"QUIRACITE checks the citation", SearchKind::Quiracite, [](SearchFields&) {}, true, true, quiraciteChecks,
         kPassed},
        {"QUIRACITE: empty citation", SearchKind::Quiracite, [](SearchFields& f) { f.citation = "  "; }, true, true,
         quiraciteChecks, errorBox(string_id::kValidCitation)},
        {"QUIRACITE: placeholder", SearchKind::Quiracite, [](SearchFields& f) { f.citation = " (None Selected) "; },
         true, true, quiraciteChecks, errorBox(string_id::kValidCitation)},
        {"QUIRACITE: other placeholder", SearchKind::Quiracite,
         [](SearchFields& f) { f.citation = "(INVALID SELECTION)"; }, true, true, quiraciteChecks,
         errorBox(string_id::kValidCitation)},
        {"Update needs no file part", SearchKind::Update, [](SearchFields& f) { f.source = "LIB"; }, true, true,
         booleanChecks, kPassed},
        {"Update: empty source before the checks", SearchKind::Update, [](SearchFields& f) { f.source = ""; }, true,
         true, none, errorBox(string_id::kProvideLibrary)},
        {"Update: empty search", SearchKind::Update, [](SearchFields& f) { f.booleanRequest = ""; }, true, true,
         booleanChecks, errorBox(string_id::kValidSearchRequest)},
        {"PROSA passes", SearchKind::Prosa, [](SearchFields&) {}, true, true, prosaChecks, kPassed},
        {"PROSA: the checks come before the source", SearchKind::Prosa, [](SearchFields& f) { f.source = "LIB"; },
         false, true, client, kFailedReported},
        {"PROSA: then the source", SearchKind::Prosa, [](SearchFields& f) { f.source = ";FILE"; }, true, true,
         prosaChecks, statusLine(string_id::kProvideLibrary)},
        {"PROSA: dates before the number", SearchKind::Prosa,
         [](SearchFields& f) {
             // Both the date and the number are bad here; the date message must come out, which
             // fixes the order of the two.
             f.firstDate = "junk";
             f.maxDocuments = 0;
         },
         true, true, prosaChecks, errorBox(string_id::kDateFormats, control_id::kFirstDate)},
        {"PROSA: the number before the search", SearchKind::Prosa,
         [](SearchFields& f) {
             // 100 is one past the limit and the search is empty as well, so getting the number
             // message shows that the number is tested first.
             f.maxDocuments = 100;
             f.prosaRequest = "";
         },
         true, true, prosaChecks, statusLine(string_id::kValidNumber, control_id::kMaxDocuments)},
        {"PROSA: empty search", SearchKind::Prosa, [](SearchFields& f) { f.prosaRequest = "  "; }, true, true,
         prosaChecks, statusLine(string_id::kValidSearchRequest)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Built afresh for each row, so one row's change cannot leak into the next.
        SearchFields fields = goodFields();
        row.change(fields);
        RecordingChecks checks(row.clientPasses, row.requestPasses);
        SearchRequestBlock block = testing::usedBlock();
        // The composition has to run before the calls are compared, since it is what fills the
        // log.
        EXPECT_EQ(row.outcome, describe(composeSearch(row.kind, fields, checks, strings, block)));
        EXPECT_EQ(row.calls, checks.calls);
    }
}

// Tries both edges of the range from each side: 0 and 100 are refused, 1 and 99 pass. A field that
// holds no number is refused with the same message.
TEST(CompositionOrder, MaxDocumentsMustBeFromOneToNinetyNine)
{
    const ScriptStrings strings;
    struct Row {
        std::optional<int> documents;
        std::string outcome;
        // "OLD REQUEST" is the marker from usedBlock, so those rows also prove that a refused
        // number leaves the earlier request in place.
        const char* request;
    };
    const std::string refused = statusLine(string_id::kValidNumber, control_id::kMaxDocuments);
    // In the accepted rows the number stands after "=5;", and "=3;=1;AFT 1990;" comes from the
    // After date in goodFields.
    const Row rows[] = {
        {0, refused, "OLD REQUEST"},
        {100, refused, "OLD REQUEST"},
        {-5, refused, "OLD REQUEST"},
        {std::nullopt, refused, "OLD REQUEST"},
        {1, kPassed, ".FR;DUTY;=3;=1;AFT 1990;=5;1;"},
        {99, kPassed, ".FR;DUTY;=3;=1;AFT 1990;=5;99;"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.documents ? std::to_string(*row.documents) : "not a number");
        SearchFields fields = goodFields();
        fields.maxDocuments = row.documents;
        SearchRequestBlock block = testing::usedBlock();
        // Calls the PROSA step directly, without sign-on checks or source parsing, so only the
        // field rules decide the outcome.
        EXPECT_EQ(row.outcome, describe(composeProsaRequest(fields, strings, block)));
        EXPECT_STREQ(row.request, block.request);
    }
}

// The citation alone gives 14 characters of ".BO;QUIRACITE(", 256 of citation and the closing
// bracket, 271 in all, which fits. With the extra terms the text would be 375 characters, so the
// request keeps the first 300 and 25 of the 100 T's remain.
TEST(CompositionOrder, ALongCitationFitsAndTermsAreCutAtThreeHundred)
{
    const ScriptStrings strings;
    SearchFields fields = goodFields();
    // Keeps a date part out of the request, which would otherwise upset the character counts
    // below.
    fields.dateChoice = DateChoice::NotApplicable;
    fields.citation = std::string(256, 'c');
    SearchRequestBlock block = testing::usedBlock();
    RecordingChecks checks;
    ASSERT_TRUE(composeSearch(SearchKind::Quiracite, fields, checks, strings, block).passed);
    EXPECT_EQ(".BO;QUIRACITE(" + std::string(256, 'C') + ")", block.request);

    // The same block is composed a second time, so the shorter request from the first pass must be
    // fully replaced.
    fields.additionalTerms = "or " + std::string(100, 't');
    ASSERT_TRUE(composeSearch(SearchKind::Quiracite, fields, checks, strings, block).passed);
    const std::string expected = ".BO;QUIRACITE(" + std::string(256, 'C') + ") OR " + std::string(100, 'T');
    EXPECT_EQ(expected.substr(0, 300), block.request);
}

TEST(CompositionOrder, KeepsEveryMandatoryTermTheFieldAccepts)
{
    const ScriptStrings strings;
    SearchFields fields = goodFields();
    fields.dateChoice = DateChoice::NotApplicable;
    // The last letter differs from the rest, so losing even the final character would show as a
    // missing Z before the next semicolon.
    fields.mandatoryTerms = std::string(127, 'm') + "z";  // the field's 128 characters
    SearchRequestBlock block = testing::usedBlock();
    ASSERT_TRUE(composeProsaRequest(fields, strings, block).passed);
    EXPECT_EQ(".FR;DUTY;=2;" + std::string(127, 'M') + "Z;=5;25;", block.request);
}

TEST(CompositionOrder, MandatoryTermsKeepTheirCommas)
{
    const ScriptStrings strings;
    SearchFields fields = goodFields();
    fields.dateChoice = DateChoice::NotApplicable;
    // Only the outer blanks go. The blank after the first comma and the one before the second must
    // survive into the request.
    fields.mandatoryTerms = "  negligence, duty ,care  ";
    SearchRequestBlock block = testing::usedBlock();
    ASSERT_TRUE(composeProsaRequest(fields, strings, block).passed);
    EXPECT_STREQ(".FR;DUTY;=2;NEGLIGENCE, DUTY ,CARE;=5;25;", block.request);
}

TEST(CompositionOrder, UpperCasesAccentedLettersOfTheAnsiCodePage)
{
    const ScriptStrings strings;
    SearchFields fields = goodFields();
    fields.dateChoice = DateChoice::NotApplicable;
    // The literal is split because "b" and "e" are hex digits: written in one piece, the escape
    // \xFC would swallow them. Upper-casing must turn the bytes E9 and FC into C9 and DC, which a
    // conversion limited to ASCII letters would leave alone.
    fields.booleanRequest = "caf\xE9 \xFC"
                            "ber";
    SearchRequestBlock block = testing::usedBlock();
    RecordingChecks checks;
    ASSERT_TRUE(composeSearch(SearchKind::Boolean, fields, checks, strings, block).passed);
    EXPECT_STREQ(".BO;CAF\xC9 \xDC"
                 "BER",
                 block.request);
}

}  // namespace
}  // namespace core::search
