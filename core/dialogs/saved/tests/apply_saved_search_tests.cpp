// Applying a chosen saved search to the research dialog (the tests' own,
// research_standin.h), from the list and from a caller's text.
#include "core/dialogs/saved/saved_search_ids.h"
#include "core/dialogs/saved/tests/saved_steps_fixture.h"

using namespace core;
using namespace core::tests;
namespace rc = core::research::id;
namespace ids = core::saved;

namespace {

const char* const kStandin = "[DIALOG:600]";
const char* const kList = "[DIALOG:2000]";

// What the research dialog shows, control by control.
struct Fields {
    // Filled by read() while the dialog is open, because the checks run after it has closed.
    // Looking up an id that read() did not collect adds an empty text or a zero, so a check for
    // "unchecked" or "disabled" on such an id would pass without testing anything. A new control
    // has to go into read() first.
    std::map<int, std::string> texts;
    std::map<int, int> checks;
    std::map<int, bool> enabled;
    std::string view, date, application;
    std::vector<std::string> views;
};

Fields read(DialogSteps& steps, HWND d)
{
    Fields f;
    for (int id : {rc::kClient, rc::kCitation, rc::kQuiraciteCitation, rc::kSelectionText, rc::kSource,
                   rc::kBooleanRequest, rc::kProsaRequest, rc::kMandatoryTerms, rc::kMaxDocuments, rc::kAdditionalTerms,
                   rc::kFirstDate, rc::kSecondDate})
        f.texts[id] = steps.text(d, id);
    for (int id : {rc::kRiruViva, rc::kRuzaruvu, rc::kQuirasee, rc::kQuirastat, rc::kSelectiveDisplay})
        f.checks[id] = steps.checkState(d, id);
    for (int id : {rc::kSelectiveDisplay, rc::kSelectionText, rc::kDefine, rc::kRetrieve, rc::kBooleanSearch,
                   rc::kProsaSearch, rc::kQuiraciteSearch})
        f.enabled[id] = steps.isEnabled(d, id);
    f.view = steps.selection(d, rc::kViewList);
    f.date = steps.selection(d, rc::kDateList);
    f.application = steps.selection(d, rc::kTargetApplication);
    // The whole list is kept beside the selection because its length depends on the page: three
    // views, or seven for PROSA.
    f.views = steps.entries(d, rc::kViewList);
    return f;
}

}  // namespace

// Saved from one research dialog, chosen from the list in the next.
TEST_F(SavedStepsTest, ACitationReturnsToThePageItWasSavedFrom)
{
    struct Row {
        const char* name;
        SearchFunction page;
        int box;  // checked before the run
        std::string expectedPage;
        int quirasee, quirastat;
    };
    const Row rows[] = {
        {"QUIRASTAT from Get", SearchFunction::Get, rc::kQuirastat, "page 1", 0, 1},
        {"QUIRASEE from Citation", SearchFunction::Citation, rc::kQuirasee, "page 0", 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fields after;
        withSession([&](ResearchStandinSetup& setup) {
            // A null key deletes the whole section, so the count below sees just this row's search
            // and the list in the second dialog has a single entry to offer.
            WritePrivateProfileString(config::kSavedSearchesSection, nullptr, nullptr, config::kConfigFile);
            writeOption(config::kSaveSearchModeKey, "0");
            setup.initialFunction = row.page;
            user([&](ScriptedUser& u, DialogSteps& steps) {
                HWND d = u.waitActive(WindowQuery::parse(kStandin));
                steps.typeInto(d, rc::kCitation, "14 ARC 201");
                steps.check(d, row.box, true);
                steps.click(d, rc::kRetrieve);
            });
            EXPECT_EQ(open(setup), 4);
            // The first script has to be over before the second starts, as both wait for the same
            // dialog number.
            m.finishUsers();
            ASSERT_EQ(saved().size(), 1u);

            // The second dialog shares the library state and the session but starts on Boolean, a
            // page neither row expects, so the move to page 0 or 1 has to come from the chosen
            // search.
            ResearchStandinSetup next;
            next.state = setup.state;
            next.session = setup.session;
            next.initialFunction = SearchFunction::Boolean;
            user([&](ScriptedUser& u, DialogSteps& steps) {
                HWND d = u.waitActive(WindowQuery::parse(kStandin));
                steps.click(d, kSearchListButton);
                HWND list = u.waitActive(WindowQuery::parse(kList));
                steps.click(list, IDOK);
                u.waitClose(WindowQuery::byHandle(list));
                after = read(steps, d);
                steps.click(d, IDCANCEL);
            });
            EXPECT_EQ(open(next), 0);
            EXPECT_EQ(next.events, (std::vector<std::string>{"page 2", row.expectedPage,
                                                             "application Microsoft Word 6.0", "list 1"}));
        });
        EXPECT_EQ(after.checks[rc::kQuirasee], row.quirasee);
        EXPECT_EQ(after.checks[rc::kQuirastat], row.quirastat);
        EXPECT_EQ(after.texts[rc::kCitation], "14 ARC 201");
        // The one saved citation fills the QUIRACITE page's field as well.
        EXPECT_EQ(after.texts[rc::kQuiraciteCitation], "14 ARC 201");
        EXPECT_TRUE(after.enabled[rc::kRetrieve]);
    }
}

TEST_F(SavedStepsTest, ACitationBringsItsServicesSelectiveDisplayAndTarget)
{
    Fields after;
    std::string selection;
    withSession([&](ResearchStandinSetup& setup) {
        store("cite", "C|Feb 05 1996|ACME|214 ARD 771|19|Court(Supreme)|Ami Pro");
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse(kStandin));
            steps.click(d, kSearchListButton);
            HWND list = u.waitActive(WindowQuery::parse(kList));
            steps.chooseEntry(list, ids::kClientChoice, "ACME");
            steps.click(list, IDOK);
            u.waitClose(WindowQuery::byHandle(list));
            after = read(steps, d);
            steps.click(d, IDCANCEL);
        });
        open(setup);
        selection = setup.state->config.settings.ruzaruvuSelection;
        EXPECT_EQ(setup.events.back(), "list 1");
        EXPECT_EQ(setup.events[setup.events.size() - 2], "application Ami Pro 3.0");
    });
    EXPECT_EQ(after.texts[rc::kClient], "ACME");
    EXPECT_EQ(after.checks[rc::kRiruViva], 1);
    EXPECT_EQ(after.checks[rc::kRuzaruvu], 1);
    EXPECT_EQ(after.checks[rc::kQuirasee], 0);
    EXPECT_EQ(after.checks[rc::kSelectiveDisplay], 1);
    EXPECT_EQ(after.texts[rc::kSelectionText], "Court(Supreme)");
    EXPECT_EQ(selection, "Court(Supreme)");
    EXPECT_TRUE(after.enabled[rc::kSelectiveDisplay]);
    EXPECT_TRUE(after.enabled[rc::kSelectionText]);
    EXPECT_TRUE(after.enabled[rc::kDefine]);
    EXPECT_EQ(after.application, "Ami Pro 3.0");
}

TEST_F(SavedStepsTest, ASourceSearchFillsItsPageFromTheList)
{
    struct Row {
        const char* name;
        std::string value;
        std::string page;
        std::map<int, std::string> texts;
        // Numbers out of range show how each control falls back. Date choice 9 leaves the preset
        // "Date After" and 120 documents leave the preset 25, but a view position past the end (9
        // of seven, or 6 of three) leaves no view selected.
        std::string date, view;
        int searchButton;
    };
    // The date group starts with a position in the date list, and the field after it is a position
    // in the view list, both counted from 0. In the first row 3 gives "Date Between" with 1990 and
    // 1995, and 1 gives "FULL".
    const Row rows[] = {
        {"Boolean",
         "B|Feb 01 1996|ACME|ARDLAW;CASES|3;1990;1995|1|contract W/5 breach",
         "page 2",
         {{rc::kBooleanRequest, "contract W/5 breach"},
          {rc::kFirstDate, "1990"},
          {rc::kSecondDate, "1995"},
          {rc::kSource, "ARDLAW;CASES"}},
         "Date Between",
         "FULL",
         rc::kBooleanSearch},
        {"PROSA",
         "F|Feb 02 1996|ACME|NVRLAW;CASES|0;;|5|dog bite|leash|40",
         "page 3",
         {{rc::kProsaRequest, "dog bite"}, {rc::kMandatoryTerms, "leash"}, {rc::kMaxDocuments, "40"}},
         "N/A",
         "Why",
         rc::kProsaSearch},
        {"PROSA keeps its number beyond 99",
         "F|Feb 02 1996|ACME|NVRLAW;CASES|9;;|9|dog bite||120",
         "page 3",
         {{rc::kMaxDocuments, "25"}, {rc::kMandatoryTerms, ""}},
         "Date After",
         "",
         rc::kProsaSearch},
        {"QUIRACITE",
         "X|Feb 03 1996|ACME|ARDLAW;CASES|2;1991;|0|5 F3d 12|AND fraud",
         "page 4",
         {{rc::kQuiraciteCitation, "5 F3d 12"}, {rc::kCitation, "5 F3d 12"}, {rc::kAdditionalTerms, "AND fraud"}},
         "Date Before",
         "CITE",
         rc::kQuiraciteSearch},
        {"a view beyond the list",
         "B|Feb 01 1996|ACME|ARDLAW;CASES|1;1990;|6|x",
         "page 2",
         {},
         "Date After",
         "",
         rc::kBooleanSearch},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Fields after;
        withSession([&](ResearchStandinSetup& setup) {
            WritePrivateProfileString(config::kSavedSearchesSection, nullptr, nullptr, config::kConfigFile);
            store("one", row.value);
            // Citation is no row's target, so the page change always shows as an event. For PROSA
            // it also has to come before the view is set: position 5, "Why", exists only after the
            // change has refilled the list with seven entries.
            setup.initialFunction = SearchFunction::Citation;
            user([&](ScriptedUser& u, DialogSteps& steps) {
                HWND d = u.waitActive(WindowQuery::parse(kStandin));
                steps.click(d, kSearchListButton);
                HWND list = u.waitActive(WindowQuery::parse(kList));
                // OK is pressed without picking an entry, so the test relies on the list opening
                // with its single entry selected.
                steps.click(list, IDOK);
                u.waitClose(WindowQuery::byHandle(list));
                after = read(steps, d);
                steps.click(d, IDCANCEL);
            });
            open(setup);
            // These values carry no target application, so nothing is recorded between the page
            // change and the outcome.
            EXPECT_EQ(setup.events, (std::vector<std::string>{"page 0", row.page, "list 1"}));
        });
        for (const auto& [id, text] : row.texts)
            EXPECT_EQ(after.texts[id], text) << "control " << id;
        EXPECT_EQ(after.texts[rc::kClient], "ACME");
        EXPECT_EQ(after.date, row.date);
        EXPECT_EQ(after.view, row.view);
        EXPECT_TRUE(after.enabled[row.searchButton]);
        EXPECT_FALSE(after.enabled[rc::kRetrieve]);
    }
}

TEST_F(SavedStepsTest, ABooleanHandedOverToRunAtOnceRunsWithoutBeingSavedAgain)
{
    withSession([&](ResearchStandinSetup& setup) {
        // In the first test mode 0 saves a run without asking, so the empty result below is due to
        // the replay and not to the option.
        writeOption(config::kSaveSearchModeKey, "0");
        ASSERT_TRUE(replaceSessionText(*setup.session, SessionText::Request,
                                       "I|FEB 01 1996|ACME|ARDLAW;CASES|1;1990;|2|CONTRACT W/5 BREACH"));
        setup.opening = StandinOpening::Replay;
        setup.initialFunction = SearchFunction::Boolean;
        EXPECT_EQ(open(setup), 3);
        // The dialog opened on the Boolean page for the letter, and the list never showed.
        EXPECT_EQ(setup.events, (std::vector<std::string>{"ran Boolean", "list 2"}));
        EXPECT_EQ(setup.current, SearchFunction::Boolean);
        EXPECT_EQ(saved(), Entries{}) << "a replayed search is not saved";
    });
    // No message box may appear, as there is no user script here to answer one.
    EXPECT_TRUE(m.machine.events().ofKind("msgbox").empty());
}

TEST_F(SavedStepsTest, AnUpdateHandedOverEntersTheUpdateFormBeforeItRuns)
{
    withSession([&](ResearchStandinSetup& setup) {
        ASSERT_TRUE(replaceSessionText(*setup.session, SessionText::Request,
                                       "U|FEB 01 1996|ACME|ARDLAW;CASES|0;;|2|FOLIO QUERY"));
        setup.opening = StandinOpening::Replay;
        setup.initialFunction = SearchFunction::Boolean;
        EXPECT_EQ(open(setup), 3);
        // The update message has to come before the run, because the run ends the dialog. A U
        // search runs from the Boolean page, hence the name in the event and the result 3.
        EXPECT_EQ(setup.events, (std::vector<std::string>{"update mode", "ran Boolean", "list 2"}));
    });
}

TEST_F(SavedStepsTest, AQuiraciteHandedOverIsAppliedAndWaitsForTheUser)
{
    Fields after;
    withSession([&](ResearchStandinSetup& setup) {
        ASSERT_TRUE(replaceSessionText(*setup.session, SessionText::Request,
                                       "X|FEB 03 1996|ACME|ARDLAW;CASES|0;;|2|5 F3D 12|AND FRAUD"));
        setup.opening = StandinOpening::Replay;
        setup.initialFunction = SearchFunction::Quiracite;
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse(kStandin));
            // The request is taken from the session, so the list must not come up, and the
            // research dialog itself waits for the user.
            EXPECT_FALSE(u.exists(WindowQuery::parse(kList)));
            after = read(steps, d);
            steps.click(d, IDCANCEL);
        });
        EXPECT_EQ(open(setup), 0);
        // Applied while the dialog starts; the page shows when the switcher first paints.
        EXPECT_EQ(setup.events, (std::vector<std::string>{"list 1", "page 4"}));
    });
    EXPECT_EQ(after.texts[rc::kQuiraciteCitation], "5 F3D 12");
    EXPECT_EQ(after.texts[rc::kAdditionalTerms], "AND FRAUD");
    EXPECT_EQ(after.views, (std::vector<std::string>{"CITE", "FULL", "KWIC"}));
    EXPECT_EQ(after.view, "KWIC");
}

TEST_F(SavedStepsTest, ClosingTheListOpenedAtStartEndsTheResearchDialog)
{
    withSession([&](ResearchStandinSetup& setup) {
        store("boolean", "B|Feb 01 1996|ACME|ARDLAW;CASES|0;;|2|x y");
        setup.opening = StandinOpening::SavedSearchesAtStart;
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND list = u.waitActive(WindowQuery::parse(kList));
            steps.click(list, IDCANCEL);
        });
        EXPECT_EQ(open(setup), 0);
        EXPECT_EQ(setup.events.back(), "list 0");
    });
}

TEST_F(SavedStepsTest, WithValidationTheListOffersNoClientAndTheClientStays)
{
    // Both start with values that the checks reject, so a script that stopped before reading them
    // would fail the test.
    bool clientEnabled = true;
    std::string clientShown = "?";
    Fields after;
    withSession([&](ResearchStandinSetup& setup) {
        WritePrivateProfileString("Current USP Settings", "Validation", "1", "quira.ini");
        store("boolean", "B|Feb 01 1996|ACME|ARDLAW;CASES|0;;|2|x y");
        setup.client = " ";
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse(kStandin));
            EnableWindow(GetDlgItem(d, rc::kClient), FALSE);  // as the research dialog does with Validation
            steps.click(d, kSearchListButton);
            HWND list = u.waitActive(WindowQuery::parse(kList));
            clientEnabled = steps.isEnabled(list, ids::kClientChoice);
            clientShown = steps.selection(list, ids::kClientChoice);
            steps.click(list, IDOK);
            u.waitClose(WindowQuery::byHandle(list));
            after = read(steps, d);
            steps.click(d, IDCANCEL);
        });
        open(setup);
    });
    EXPECT_FALSE(clientEnabled);
    EXPECT_EQ(clientShown, "");
    // The saved search names ACME, but a client field that is disabled keeps what it has.
    EXPECT_EQ(after.texts[rc::kClient], " ");
    EXPECT_TRUE(after.enabled[rc::kBooleanSearch]) << "a blank is a client";
}
