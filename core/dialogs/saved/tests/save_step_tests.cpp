// The save step, with the tests' own research dialog (research_standin.h)
// and a scripted user answering "Save this Search?" as a person would.
#include "core/dialogs/saved/saved_search_ids.h"
#include "core/dialogs/saved/tests/saved_steps_fixture.h"

using namespace core;
using namespace core::tests;
namespace rc = core::research::id;

namespace {

const char* const kSaveDialog = "[DIALOG:110]";

// Fills the stand-in's Boolean page and presses its Search button.
void runBoolean(ScriptedUser& u, DialogSteps& steps, HWND d, const std::string& request)
{
    steps.typeInto(d, rc::kSource, "ARDLAW;CASES");
    steps.typeInto(d, rc::kBooleanRequest, request);
    steps.click(d, rc::kBooleanSearch);
    (void)u;
}

}  // namespace

TEST_F(SavedStepsTest, TheModeDecidesWhetherToAskAndTheValueHoldsTheDialogsFields)
{
    struct Row {
        const char* mode;
        bool asks;
        Entries expected;
    };
    // A Boolean search is kept as letter, day, client, source, date restriction with its two
    // dates, view and request, joined by bars. The day comes from the clock set in SetUp and the
    // client from the setup's default; "1;;" is date choice 1 with both dates empty.
    const std::string value = "B|" + std::string(kSavingDate) + "|client one|ARDLAW;CASES|1;;|2|contract W/5 breach";
    const Row rows[] = {
        {"2", false, {}},
        {"0", false, {{"contract W/5 breach", value}}},
        {"1", true, {{"contract W/5 breach", value}}},
        {"7", true, {{"contract W/5 breach", value}}},  // outside 0-2: asks
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("SaveSearchMode ") + row.mode);
        withSession([&](ResearchStandinSetup& setup) {
            // A null key deletes the whole section. Without this the row for mode 1 would find the
            // name saved by the row for mode 0, as all rows share one machine, and Save would put
            // up the replace question, which this script does not answer.
            WritePrivateProfileString(config::kSavedSearchesSection, nullptr, nullptr, config::kConfigFile);
            writeOption(config::kSaveSearchModeKey, row.mode);
            setup.initialFunction = SearchFunction::Boolean;
            bool asked = false;
            user([&](ScriptedUser& u, DialogSteps& steps) {
                HWND d = u.waitActive(WindowQuery::parse("[DIALOG:600]"));
                runBoolean(u, steps, d, "contract W/5 breach");
                if (row.asks) {
                    HWND save = u.waitActive(WindowQuery::parse(kSaveDialog));
                    asked = true;
                    steps.click(save, saved::kSaveButton);
                }
            });
            EXPECT_EQ(open(setup), 3);
            // The script runs in a task of its own and writes asked through a reference, so it has
            // to end before asked is read.
            m.finishUsers();
            EXPECT_EQ(asked, row.asks);
            EXPECT_EQ(saved(), row.expected);
            // The run comes last in every row, so mode 2 skips only the saving, not the search.
            EXPECT_EQ(setup.events.back(), "ran Boolean");
        });
    }
}

// Mode 0 saves without asking, but a name already in the section brings the dialog up all the
// same, proposing that name. Two entries are stored with the clashing one first, because with a
// single entry a move to the end could not be told from a replacement in place.
TEST_F(SavedStepsTest, AutomaticModeWithTheNameAlreadySavedAsksAndReplacesOnYes)
{
    std::string proposed, replaceQuestion;
    bool askRadioChecked = true;
    withSession([&](ResearchStandinSetup& setup) {
        writeOption(config::kSaveSearchModeKey, "0");
        store("contract W/5 breach", "B|Jan 01 1995|old|NEWS;WIRE|0;;|0|contract W/5 breach");
        store("later one", "B|Jan 01 1995|old|NEWS;WIRE|0;;|0|later one");
        setup.initialFunction = SearchFunction::Boolean;
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse("[DIALOG:600]"));
            runBoolean(u, steps, d, "contract W/5 breach");
            HWND save = u.waitActive(WindowQuery::parse(kSaveDialog));
            proposed = steps.text(save, saved::kNameField);
            askRadioChecked = steps.checkState(save, saved::kAskEachTimeRadio) != 0;
            EXPECT_EQ(steps.checkState(save, saved::kAutomaticallyRadio), 1);
            steps.click(save, saved::kSaveButton);
            replaceQuestion = steps.answerMessageBox("No").text;  // the dialog stays
            steps.click(save, saved::kSaveButton);
            steps.answerMessageBox("Yes");
        });
        EXPECT_EQ(open(setup), 3);
    });
    EXPECT_EQ(proposed, "contract W/5 breach");
    EXPECT_FALSE(askRadioChecked);
    EXPECT_EQ(replaceQuestion, "Saved search <contract W/5 breach> already exists, replace it?");
    // A second session on the same machine reads the file after the first was freed. The whole
    // value is new, not just the day: client, source, date choice (0 to 1) and view (0 to 2)
    // change with it.
    withSession([&](ResearchStandinSetup&) {
        const Entries entries = saved();
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].first, "later one");
        EXPECT_EQ(entries[1],
                  (std::pair<std::string, std::string>{
                      "contract W/5 breach", "B|Mar 05 2026|client one|ARDLAW;CASES|1;;|2|contract W/5 breach"}))
            << "a re-saved name moves to the end";
        EXPECT_EQ(option(config::kSaveSearchModeKey), "0");
    });
}

TEST_F(SavedStepsTest, ALongRequestIsProposedShortenedAndCancelRunsNothing)
{
    const std::string request40 = "alpha beta gamma delta epsilon zeta eta";  // 39 + 1
    std::string proposed;
    withSession([&](ResearchStandinSetup& setup) {
        writeOption(config::kSaveSearchModeKey, "1");
        setup.initialFunction = SearchFunction::Boolean;
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse("[DIALOG:600]"));
            // With the added letter the request has 40 characters, and the save step proposes a
            // cut name: the 30 up to "epsilon" and three dots, 33 in all, so the cut falls between
            // words.
            runBoolean(u, steps, d, request40 + "s");
            HWND save = u.waitActive(WindowQuery::parse(kSaveDialog));
            proposed = steps.text(save, saved::kNameField);
            steps.click(save, saved::kNeverRadio);
            EXPECT_EQ(steps.checkState(save, saved::kNeverRadio), 1);
            EXPECT_EQ(steps.checkState(save, saved::kAskEachTimeRadio), 0);
            steps.click(save, IDCANCEL);
            // The research dialog stays open after a cancelled save. Its own Cancel waits until
            // the dialog above it is gone, so the click reaches the window it is meant for.
            u.waitClose(WindowQuery::byHandle(save));
            steps.click(d, IDCANCEL);
        });
        EXPECT_EQ(open(setup), 0);
        EXPECT_EQ(setup.events, (std::vector<std::string>{"page 2", "saved? no"}));
        EXPECT_EQ(saved(), Entries{});
        EXPECT_EQ(option(config::kSaveSearchModeKey), "2") << "Cancel writes the mode from the radios";
    });
    // Guards the sample text: a change to its length would otherwise quietly move the test off the
    // 40-character case.
    EXPECT_EQ(request40.size() + 1, 40u);
    EXPECT_EQ(proposed, "alpha beta gamma delta epsilon...");
}

// The name becomes a key in an INI section, where = ends the key and [ opens a section, so such a
// name could not be read back. An empty name is stopped earlier, by the disabled Save button.
TEST_F(SavedStepsTest, TheNameIsCheckedBeforeSavingAndDontSaveRunsUnsaved)
{
    std::string refusal;
    bool saveEnabledWhenEmpty = true;
    withSession([&](ResearchStandinSetup& setup) {
        setup.initialFunction = SearchFunction::Prosa;
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse("[DIALOG:600]"));
            steps.typeInto(d, rc::kSource, "ARDLAW;CASES");
            steps.typeInto(d, rc::kProsaRequest, "liability of landlords");
            steps.click(d, rc::kProsaSearch);
            HWND save = u.waitActive(WindowQuery::parse(kSaveDialog));
            steps.typeInto(save, saved::kNameField, "");
            saveEnabledWhenEmpty = steps.isEnabled(save, saved::kSaveButton);
            steps.typeInto(save, saved::kNameField, "a=b");
            steps.click(save, saved::kSaveButton);
            refusal = steps.answerMessageBox("OK").text;
            // The refused name is still in the field, and Don't Save goes through regardless.
            // Choosing Automatically changes the stored mode but does not save this search.
            steps.click(save, saved::kAutomaticallyRadio);
            steps.click(save, saved::kDontSaveButton);
        });
        EXPECT_EQ(open(setup), 3);
        EXPECT_EQ(setup.events.back(), "ran PROSA");
        EXPECT_EQ(saved(), Entries{});
        EXPECT_EQ(option(config::kSaveSearchModeKey), "0") << "Don't Save writes the mode too";
    });
    EXPECT_FALSE(saveEnabledWhenEmpty);
    EXPECT_EQ(refusal, "Search names cannot contain character = or [ !");
}

TEST_F(SavedStepsTest, EachFunctionSavesItsOwnFieldsUnderItsDefaultName)
{
    struct Row {
        SearchFunction function;
        std::function<void(ScriptedUser&, DialogSteps&, HWND)> fill;
        std::string name;
        std::string value;
    };
    const std::string d = kSavingDate;
    // Citations are kept as letter C, day, client, citation, service mask, RUZARUV'U options and
    // application. RUZARUV'U is 2 and selective display 16, hence 18; QUIRASTAT alone is 8. The
    // Get function saves in the same C form.
    const Row rows[] = {
        {SearchFunction::Citation,
         [](ScriptedUser&, DialogSteps& s, HWND w) {
             s.typeInto(w, rc::kCitation, "214 ARD 771");
             s.check(w, rc::kRuzaruvu, true);
             s.check(w, rc::kSelectiveDisplay, true);
         },
         "Ruzaruv'u 214 ARD 771", "C|" + d + "|client one|214 ARD 771|18|Any|Microsoft Word 6.0"},
        {SearchFunction::Get,
         [](ScriptedUser&, DialogSteps& s, HWND w) {
             s.typeInto(w, rc::kCitation, "14 ARC 201");
             s.check(w, rc::kQuirastat, true);
         },
         "QUIRASTAT 14 ARC 201", "C|" + d + "|client one|14 ARC 201|8|Any|Microsoft Word 6.0"},
        {SearchFunction::Prosa,
         [](ScriptedUser&, DialogSteps& s, HWND w) {
             s.typeInto(w, rc::kSource, "NVRLAW;CASES");
             s.typeInto(w, rc::kProsaRequest, "dog bite");
             s.typeInto(w, rc::kMandatoryTerms, "leash");
             s.typeInto(w, rc::kMaxDocuments, "40");
             // Date Between is kept as choice 3 followed by both dates, giving "3;1990;1995"; the
             // view Why is kept as 5.
             s.chooseEntry(w, rc::kDateList, "Date Between");
             s.typeInto(w, rc::kFirstDate, "1990");
             s.typeInto(w, rc::kSecondDate, "1995");
             s.chooseEntry(w, rc::kViewList, "Why");
         },
         "dog bite", "F|" + d + "|client one|NVRLAW;CASES|3;1990;1995|5|dog bite|leash|40"},
        {SearchFunction::Quiracite,
         [](ScriptedUser&, DialogSteps& s, HWND w) {
             s.typeInto(w, rc::kSource, "ARDLAW;CASES");
             s.typeInto(w, rc::kQuiraciteCitation, "5 F3d 12");
             // The additional terms go into the value's last field but not into the name.
             s.typeInto(w, rc::kAdditionalTerms, "AND fraud");
         },
         "QUIRACITE(5 F3d 12)", "X|" + d + "|client one|ARDLAW;CASES|1;;|2|5 F3d 12|AND fraud"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(functionName(row.function));
        withSession([&](ResearchStandinSetup& setup) {
            WritePrivateProfileString(config::kSavedSearchesSection, nullptr, nullptr, config::kConfigFile);
            writeOption(config::kSaveSearchModeKey, "0");
            WritePrivateProfileString(config::kOptionsSection, config::kRuzaruvuOptionsKey, "Any", config::kConfigFile);
            setup.initialFunction = row.function;
            user([&](ScriptedUser& u, DialogSteps& steps) {
                HWND w = u.waitActive(WindowQuery::parse("[DIALOG:600]"));
                row.fill(u, steps, w);
                // "~" is the Enter key in SendKeys notation; it lets one script serve all four
                // functions without knowing their buttons.
                u.send("~");
            });
            // The result is not compared, because citations and searches end the dialog with
            // different numbers.
            open(setup);
            EXPECT_EQ(saved(), (Entries{{row.name, row.value}}));
        });
    }
}
