// The research dialog's plain rules: how it opens, which target a caller
// suggests, which download choices a target allows, when the run buttons
// are enabled.
#include "core/dialogs/research/opening_mode.h"
#include "core/dialogs/research/run_button_rules.h"
#include "core/dialogs/research/target_rules.h"

#include <gtest/gtest.h>

using namespace core;
using namespace core::research;

// chooseOpening is checked on plain values, without a dialog. Arguments 1 to 4, 6 and 8 fix the
// page; the first row passes DefaultTab 3 and still expects Citation. Only the low four bits
// count, so 0x18 is read as 8. Argument 7 looks at the request first, and arguments such as 0 and
// 9 fall back on DefaultTab.
TEST(OpeningMode, TheLowFourBitsChooseThePageAndTheModes)
{
    struct Row {
        int16_t argument;
        // Pages are numbered 0 Citation, 1 Get, 2 Boolean, 3 Prosa and 4 Quiracite. The rows with
        // 7 and -1 expect Citation, so a value outside 0 to 4 acts as 0.
        int16_t defaultTab;
        // May be null; with argument 7 that row expects DefaultTab's page and no replay, as for
        // plain text.
        const char* request;
        SearchFunction page;
        // Argument 5 opens the saved searches and closes on nothing, but replays nothing; argument
        // 7 with a valid saved search sets saved and replay together and leaves closeOnNothing
        // false.
        bool update, saved, replay, closeOnNothing;
    };
    // With argument 7 the letter before the first bar picks the page: X Quiracite, b Boolean, c
    // Citation, F Prosa. The full F row passes DefaultTab 1 and still expects Prosa, while "F|..."
    // with DefaultTab 2 expects Boolean, because a letter and a bar alone do not make a saved
    // search.
    const Row rows[] = {
        {1, 3, "", SearchFunction::Citation, false, false, false, false},
        {2, 0, "", SearchFunction::Boolean, false, false, false, false},
        {3, 0, "", SearchFunction::Prosa, false, false, false, false},
        {4, 0, "", SearchFunction::Quiracite, false, false, false, false},
        {8, 0, "", SearchFunction::Get, false, false, false, false},
        {0x18, 0, "", SearchFunction::Get, false, false, false, false},  // high bits do not count
        {5, 4, "", SearchFunction::Quiracite, false, true, false, true},
        {6, 0, "", SearchFunction::Boolean, true, false, false, false},
        // Only a text in the saved-search form is replayed.
        {7, 0, "X|d|c|LIB;F|0;;|1|cit|", SearchFunction::Quiracite, false, true, true, false},
        {7, 0, "b|d|c|LIB;F|-1;;|-1|", SearchFunction::Boolean, false, true, true, false},
        {7, 0, "c|d|c|cit|8|sel", SearchFunction::Citation, false, true, true, false},
        {7, 1, "F|d|c|LIB;F|4;1994;|5|duty||0", SearchFunction::Prosa, false, true, true, false},
        {7, 3, "Q|...", SearchFunction::Prosa, false, false, false, false},  // no saved search: DefaultTab
        // A request that merely begins with a kind letter opens as any other.
        {7, 3, "Corrin v Dale", SearchFunction::Prosa, false, false, false, false},
        {7, 0, "BREACH W/5 CONTRACT", SearchFunction::Citation, false, false, false, false},
        {7, 2, "F|...", SearchFunction::Boolean, false, false, false, false},
        {7, 1, "X", SearchFunction::Get, false, false, false, false},
        // Run-at-once letters replay on DefaultTab's page.
        {7, 0, "I|FEB 01 1996|ACME|ARDLAW;CASES|1;1990;|2|CONTRACT W/5 BREACH", SearchFunction::Citation, false, true,
         true, false},
        {7, 3, "u|FEB 01 1996|ACME|ARDLAW;CASES|0;;|2|FOLIO QUERY", SearchFunction::Prosa, false, true, true, false},
        {7, 4, "H|...", SearchFunction::Quiracite, false, false, false, false},
        {7, 2, nullptr, SearchFunction::Boolean, false, false, false, false},
        {0, 1, "", SearchFunction::Get, false, false, false, false},
        {9, 4, "", SearchFunction::Quiracite, false, false, false, false},
        {0, 7, "", SearchFunction::Citation, false, false, false, false},  // DefaultTab out of range
        {0, -1, "", SearchFunction::Citation, false, false, false, false},
    };
    for (const Row& row : rows) {
        const OpeningChoice got = chooseOpening(row.argument, row.defaultTab, row.request);
        // The rows have no names, so the message spells out the three inputs. A null request is
        // replaced by a word, since appending a null pointer to a std::string is undefined.
        const std::string what = "argument " + std::to_string(row.argument) + ", DefaultTab " +
                                 std::to_string(row.defaultTab) + ", request " + (row.request ? row.request : "null");
        EXPECT_EQ(got.initialFunction, row.page) << what;
        EXPECT_EQ(got.updateMode, row.update) << what;
        EXPECT_EQ(got.openSavedSearches, row.saved) << what;
        EXPECT_EQ(got.replayMode, row.replay) << what;
        EXPECT_EQ(got.closeOnNothing, row.closeOnNothing) << what;
    }
}

// A longer name must win over a shorter one that it contains: "Microsoft Word 2.0" gives 6
// although it begins with "Microsoft Word", which gives 2, and "WordPerfect 5.2" gives 7. Unknown,
// empty, null and wrongly cased titles all give 5.
TEST(TargetRules, TheCallersNameSuggestsTheTarget)
{
    struct Row {
        const char* title;
        // Matters in these rows for the bare title "WordPerfect": 3 when the row exists, 9 when it
        // does not.
        bool hasWordPerfect60;
        int16_t type;
    };
    const Row rows[] = {
        {"Microsoft Word", true, 2},
        {"Microsoft Word 2.0", true, 6},
        {"Folio Bound VIEWS", true, 8},
        {"Folio VIEWS", true, 1},
        {"WordPerfect 5.2", true, 7},
        {"WordPerfect", true, 3},
        {"WordPerfect", false, 9},
        {"Lotus Ami Pro", true, 4},
        {"microsoft word", true, 5},  // the names are compared with case
        {"QUIRA-MERVA Office", true, 5},
        {"", true, 5},
        {nullptr, true, 5},
    };
    for (const Row& row : rows)
        EXPECT_EQ(config::numberOf(appTypeFromCallerTitle(row.title, row.hasWordPerfect60)), row.type)
            << (row.title ? row.title : "null") << (row.hasWordPerfect60 ? "" : " (no WordPerfect 6.0 row)");
}

// Types 1 to 9 each have a label, and some share one: 2 and 6 both show Word 6.0, while 3, 7 and 9
// all show WordPerfect 6.0. The label therefore cannot be turned back into a type.
TEST(TargetRules, AnEmptyTableShowsOneLabelForTheType)
{
    const std::pair<int16_t, const char*> rows[] = {
        {2, "Microsoft Word 6.0"}, {6, "Microsoft Word 6.0"}, {8, "Bound VIEWS 3.1"},
        {1, "VIEWS 3.1"},          {7, "WordPerfect 6.0"},    {9, "WordPerfect 6.0"},
        {3, "WordPerfect 6.0"},    {4, "Ami Pro 3.0"},        {5, "None - Stay in QUIRA"},
    };
    // EXPECT_STREQ compares the characters; comparing the two pointers would prove nothing about
    // the text.
    for (const auto& [type, label] : rows)
        EXPECT_STREQ(fallbackTargetLabel(config::appTypeOf(type)), label) << "type " << type;
}

namespace {

// Writes the five choices in a fixed order, each as its name, + or - for enabled, x or o for
// checked, and a blank. An enabled, unchecked Create New becomes "new+o ". The blank after the
// last choice is part of the text, so each expected string ends with one.
std::string describe(const DownloadChoices& c)
{
    auto one = [](const char* name, const ChoiceState& s) {
        return std::string(name) + (s.enabled ? "+" : "-") + (s.checked ? "x" : "o") + " ";
    };
    return one("new", c.createNew) + one("append", c.append) + one("insert", c.insertAtCursor) +
           one("signoff", c.signOff) + one("close", c.closeClient);
}

}  // namespace

// Each row gives the state before, the new target and the target at opening, and expects the state
// after. Checks and enabling move separately: for type 5 every choice is disabled, yet Append
// keeps its check while sign-off and close lose theirs.
TEST(TargetRules, EachTargetOffersItsDownloadChoices)
{
    DownloadChoices appendChosen;
    appendChosen.createNew = {true, false};
    appendChosen.append = {true, true};
    appendChosen.insertAtCursor = {true, true};
    // Checked but disabled on purpose: the rows that expect "signoff+x" show that the button is
    // enabled afresh while its check is kept.
    appendChosen.signOff = {false, true};
    appendChosen.closeClient = {true, true};
    DownloadChoices nothingChosen;
    NewAppendFlags folioAppendOnly{0, 0, 1, 1};

    struct Row {
        const char* what;
        // Append survives only if the two agree in the word processor rows: 2 with 2 keeps
        // "append+x", 3 with 2 gives "append-o" and moves the check to Create New.
        int16_t type, openingType;
        DownloadChoices before;
        NewAppendFlags folio;
        const char* expected;
    };
    const Row rows[] = {
        {"the caller's own application keeps Append",
         2,
         2,
         appendChosen,
         {},
         "new+o append+x insert-o signoff+x close+x "},
        {"the caller's own application with nothing chosen checks Create New",
         2,
         2,
         nothingChosen,
         {},
         "new+x append+o insert-o signoff+o close+o "},
        {"another application checks Create New and offers no Append",
         3,
         2,
         appendChosen,
         {},
         "new+x append-o insert-o signoff+x close+x "},
        {"results staying in the research client offer nothing",
         5,
         2,
         appendChosen,
         {},
         "new-o append-x insert-o signoff-o close-o "},
        {"Folio VIEWS as its extension answers", 1, 2, nothingChosen, folioAppendOnly,
         "new-o append+x insert+o signoff+o close+o "},
        {"Bound VIEWS without its extension: all four answers 0",
         8,
         8,
         appendChosen,
         {},
         "new-o append-o insert-o signoff+x close+x "},
    };
    for (const Row& row : rows)
        EXPECT_EQ(describe(choicesForTarget(config::appTypeOf(row.type), config::appTypeOf(row.openingType), row.before,
                                            row.folio)),
                  row.expected)
            << row.what;
}

// Every button needs a client. Citation also needs a citation and a service that retrieves it, Get
// needs QUIRASEE or QUIRASTAT, Boolean and PROSA need a source and their own request, and
// QUIRACITE needs a citation and a source.
TEST(RunButtonRules, EachButtonNeedsItsFields)
{
    RunFields all;
    all.client = "SMITH";
    all.citation = "214 ARD 771";
    all.booleanRequest = "antitrust";
    all.prosaRequest = "baseball";
    all.source = "ARDLAW;CASES";
    // The only service in the base fields. It serves Citation but not Get, which is why
    // "everything given" expects 10111.
    all.riruViva = true;

    struct Row {
        const char* what;
        RunFields fields;
        const char* expected;  // Citation Get Boolean PROSA QUIRACITE
    };
    // Changes a copy of the full fields, so a row differs from the base only by what its lambda
    // does and no row affects the next.
    auto with = [&](auto change) {
        RunFields f = all;
        change(f);
        return f;
    };
    const Row rows[] = {
        {"everything given", all, "10111"},
        {"no client", with([](RunFields& f) { f.client.clear(); }), "00000"},
        {"a blank is a client", with([](RunFields& f) { f.client = " "; }), "10111"},
        {"no citation", with([](RunFields& f) { f.citation.clear(); }), "00110"},
        {"no source", with([](RunFields& f) { f.source.clear(); }), "10000"},
        {"no Boolean request", with([](RunFields& f) { f.booleanRequest.clear(); }), "10011"},
        {"no PROSA request", with([](RunFields& f) { f.prosaRequest.clear(); }), "10101"},
        {"no service", with([](RunFields& f) { f.riruViva = false; }), "00111"},
        {"RUZARUV'U", with([](RunFields& f) {
             // The base service is cleared first; otherwise it would enable Citation by itself and
             // the row would prove nothing about the other one.
             f.riruViva = false;
             f.ruzaruvu = true;
         }),
         "10111"},
        {"QUIRASEE serves both", with([](RunFields& f) {
             // With this service alone both retrieval buttons come on, giving 11111.
             f.riruViva = false;
             f.quirasee = true;
         }),
         "11111"},
        {"QUIRASTAT only Get", with([](RunFields& f) {
             // Citation goes off and Get comes on, the reverse of the base fields: 01111.
             f.riruViva = false;
             f.quirastat = true;
         }),
         "01111"},
    };
    for (const Row& row : rows) {
        const RunButtons b = runButtonStates(row.fields);
        std::string got;
        // The order of this list fixes the position of each digit and must match the order in
        // which the expected strings are written.
        for (bool on : {b.retrieveCitation, b.retrieveGet, b.booleanSearch, b.prosaSearch, b.quiraciteSearch})
            got += on ? '1' : '0';
        EXPECT_EQ(got, row.expected) << row.what;
    }
}
