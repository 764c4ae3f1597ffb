// The research dialog as its users meet it: opened by QUIRADIALOG from a
// caller, worked through its controls by a scripted user.
//
// The machine has no research client installed, so a retrieval or a
// submission fails after its messages; the tests answer those and judge
// what the dialog does with the failure. Saving searches is switched off
// (SaveSearchMode 2) where a run would otherwise ask.
#include "core/dialogs/research/research_dialog.h"
#include "core/dialogs/research/tests/research_dialog_test_support.h"

#include "platform/kernel/files.h"
#include "platform/kernel/profile_api.h"
#include "platform/user/controls/control_constants.h"

#include <gtest/gtest.h>

using namespace core;
using namespace core::research;
using namespace core::research::tests;
using core::tests::QuiraVkMachine;

namespace {

// Counts the beeps the machine has recorded so far. Nothing here resets the record, so a test
// takes the count before and after a step and compares the two.
size_t beeps(QuiraVkMachine& m) { return m.machine.events().ofKind("beep").size(); }

// Reads a key of the OPTIONS section. The default "(missing)" keeps an absent key apart from one
// that is there with an empty value.
std::string iniValue(const char* key, const char* file = "QUIRA-VK.INI")
{
    char value[301] = {};
    GetPrivateProfileString("OPTIONS", key, "(missing)", value, sizeof value, file);
    return value;
}

// Fits the beforeCall parameter of runResearchDialog, which calls it on the running machine before
// QUIRADIALOG opens the dialog.
void neverSaveSearches() { WritePrivateProfileString("OPTIONS", "SaveSearchMode", "2", "QUIRA-VK.INI"); }

// Answers every message box with OK until the dialog has closed; answers
// the boxes' texts.
std::vector<std::string> answerBoxesUntilClosed(ScriptedUser& u, DialogSteps& steps, HWND dialog)
{
    std::vector<std::string> texts;
    const auto box = WindowQuery::parse("[CLASS:#32770; TITLE:QUIRA-MERVA]");
    // The number of boxes is not known beforehand, so the loop goes on until the dialog's window
    // is gone. A step that leaves the dialog open without a box ends in the failure below, not in
    // an endless loop.
    while (IsWindow(dialog)) {
        // Waits for whichever comes first, the dialog's end or a box. The research dialog has the
        // same window class and a title that begins with the same words, so a find that yields the
        // dialog itself does not count as a box.
        u.waitUntil([&] { return !IsWindow(dialog) || (u.find(box) && u.find(box) != dialog); }, 120000);
        if (!IsWindow(dialog))
            break;
        // Looks again because the wait may also have ended by running out of time. Then there is
        // no box to answer, and the test fails here with a plain message.
        const HWND found = u.find(box);
        if (!found || found == dialog)
            u.fail("the research dialog stayed open without a message");
        texts.push_back(steps.answerMessageBox("OK").text);
    }
    return texts;
}

}  // namespace

TEST(ResearchDialogOpening, TheOpeningArgumentChoosesThePage)
{
    struct Row {
        int16_t argument;
        const char* defaultTab;
        int visible;       // a control only that page shows
        int runButton;     // shown, the other run buttons hidden
        bool moreSources;  // enabled
    };
    // Where the argument names a page, DefaultTab may point elsewhere: argument 1 with DefaultTab
    // 3 must still show the Citation page, while argument 0 with the same DefaultTab shows PROSA.
    // Argument 9 names no page, so DefaultTab 1 leads to the page with QUIRASTAT.
    const Row rows[] = {
        {1, "3", id::kRiruViva, id::kRetrieve, false},
        {8, "0", id::kQuirastat, id::kRetrieve, false},
        {2, "0", id::kBooleanRequest, id::kBooleanSearch, true},
        {3, "0", id::kProsaRequest, id::kProsaSearch, true},
        {4, "0", id::kQuiraciteCitation, id::kQuiraciteSearch, true},
        {0, "3", id::kProsaRequest, id::kProsaSearch, true},       // DefaultTab
        {9, "1", id::kQuirastat, id::kRetrieve, false},            // another value: DefaultTab
        {6, "0", id::kCurrentQueries, id::kBooleanSearch, false},  // the Update Infobase form
    };
    for (const Row& row : rows) {
        QuiraVkMachine m;
        // The start values of visible and defaultButtonHidden are the failing ones, so a script
        // that never got to its checks cannot pass the test.
        bool visible = false, moreSources = true, defaultButtonHidden = false;
        std::string runButtons;
        const int16_t result = runResearchDialog(
            m, {row.argument},
            [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
                visible = steps.isVisible(dialog, row.visible);
                moreSources = steps.isEnabled(dialog, id::kMoreSources);
                defaultButtonHidden = !steps.isVisible(dialog, id::kDefaultButton);
                // Collects the ids of the run buttons on show, each followed by a space. Comparing
                // the text with the one expected id and its space checks two things at once: that
                // button is shown, and the other three are not.
                for (int button : {id::kRetrieve, id::kBooleanSearch, id::kProsaSearch, id::kQuiraciteSearch})
                    if (steps.isVisible(dialog, button))
                        runButtons += std::to_string(button) + " ";
                steps.click(dialog, IDCANCEL);
            },
            [&] { WritePrivateProfileString("OPTIONS", "DefaultTab", row.defaultTab, "QUIRA-VK.INI"); });
        const std::string what = "opening argument " + std::to_string(row.argument);
        EXPECT_EQ(result, kDialogClosed) << what;
        EXPECT_TRUE(visible) << what << ": control " << row.visible;
        EXPECT_EQ(runButtons, std::to_string(row.runButton) + " ") << what;
        EXPECT_EQ(moreSources, row.moreSources) << what;
        EXPECT_TRUE(defaultButtonHidden) << what;
    }
}

TEST(ResearchDialogOpening, UpdateModeOffersOnlyTheUpdateInfobasePage)
{
    QuiraVkMachine m;
    // These start as false and are set from what the dialog shows, so a run that ends early fails
    // the expectations below.
    bool updateControls = false, sourceHidden = false, stillBoolean = false;
    runResearchDialog(m, {6}, [&](ScriptedUser& u, DialogSteps& steps, HWND dialog) {
        updateControls =
            steps.isVisible(dialog, id::kUpdateTitleLabel) && steps.isVisible(dialog, id::kCurrentQueryLabel);
        sourceHidden = !steps.isVisible(dialog, id::kSource) && !steps.isVisible(dialog, id::kFavouriteSources);
        // The other tabs are greyed: their letters choose nothing.
        for (const char* keys : {"%c", "%t", "%p", "%i"})
            u.send(keys);
        // Looks at both sides after the four letters: the Boolean request must still show, and a
        // control of the Citation page must not. Alt+B is not sent, since the Boolean page is the
        // one already open.
        stillBoolean = steps.isVisible(dialog, id::kBooleanRequest) && !steps.isVisible(dialog, id::kRiruViva);
        steps.click(dialog, IDCANCEL);
    });
    EXPECT_TRUE(updateControls);
    EXPECT_TRUE(sourceHidden);
    EXPECT_TRUE(stillBoolean);
}

TEST(ResearchDialogOpening, ReplayAppliesTheCallersSavedSearchWithoutTheList)
{
    QuiraVkMachine m;
    std::string source, citation, terms;
    bool page = false, listShown = true;
    DialogRun run;
    run.openingArgument = 7;
    // A saved search with its parts divided by "|". The fourth part, "ARDLAW;CASES", must arrive
    // in the source field, the seventh, "100 ABC 200", in the citation and the eighth, "OR SMITH",
    // in the additional terms.
    run.request = "X|Mar 05 1996|ACME|ARDLAW;CASES|0;;|1|100 ABC 200|OR SMITH";
    const int16_t result = runResearchDialog(m, run, [&](ScriptedUser& u, DialogSteps& steps, HWND dialog) {
        page = steps.isVisible(dialog, id::kQuiraciteCitation);
        source = steps.text(dialog, id::kSource);
        citation = steps.text(dialog, id::kQuiraciteCitation);
        terms = steps.text(dialog, id::kAdditionalTerms);
        // Asked while the dialog is still open, after its page has come up. The variable starts as
        // true, so the expectation holds only if this line has run and found no list.
        listShown = u.exists(WindowQuery::parse("[CLASS:#32770; TITLE:Select Saved Search]"));
        steps.click(dialog, IDCANCEL);
    });
    EXPECT_EQ(result, kDialogClosed);
    EXPECT_TRUE(page) << "the QUIRACITE page";
    EXPECT_FALSE(listShown);
    EXPECT_EQ(source, "ARDLAW;CASES");
    EXPECT_EQ(citation, "100 ABC 200");
    EXPECT_EQ(terms, "OR SMITH");
}

// Calls the library directly instead of through runResearchDialog, whose user waits for a dialog
// with a visible page and fails the test when none comes.
TEST(ResearchDialogOpening, WithoutMicroScrollTheDialogIsNotShown)
{
    QuiraVkMachine m;
    int16_t result = 99;
    m.run([&](const core::tests::LoadedLibrary& lib) {
        OFSTRUCT of{};
        // Deletes the control library's file before the call, so that loading it fails when the
        // dialog is about to open.
        OpenFile(standin::muscroll::kLibraryPath, &of, OF_DELETE);
        const HWND caller = core::tests::makeCallerWindow("Microsoft Word - Brief.doc");
        // Has to be arranged before the call: QUIRADIALOG does not return while its message box
        // waits for an answer.
        auto& boxes = m.answerBoxes(1);
        result = lib.dialog(caller, "214 ARD 771", "SMITH", "Microsoft Word", 1);
        m.finishUsers();
        // ASSERT rather than EXPECT, because the next lines index boxes[0], which must not be read
        // from an empty list.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "QUIRA-VK.DLL");
        EXPECT_EQ(boxes[0].text, "Can not load custom control library MUSCROLL.DLL");
        // The failed opening must leave no session behind; it is asked here, where the library's
        // state can still be reached.
        EXPECT_FALSE(lib.state().session.exists());
        DestroyWindow(caller);
    });
    // The caller gets the same result as after Cancel, so the message box is what tells the two
    // apart.
    EXPECT_EQ(result, kDialogClosed);
}

TEST(ResearchDialogFields, TheRunButtonsFollowTheFields)
{
    QuiraVkMachine m;
    std::vector<std::string> seen;
    runResearchDialog(m, {1}, [&](ScriptedUser& u, DialogSteps& steps, HWND dialog) {
        // Notes the state of one button under a label. The labels and states are compared as one
        // list at the end, so a wrong step shows up together with its neighbours.
        auto note = [&](const char* what, int button) {
            seen.push_back(std::string(what) + (steps.isEnabled(dialog, button) ? " on" : " off"));
        };
        // The call has already supplied the client "SMITH" and the citation "214 ARD 771"; a
        // service is the one thing Retrieve still lacks.
        note("no service", id::kRetrieve);
        steps.check(dialog, id::kRiruViva, true);
        note("Riru-Viva", id::kRetrieve);
        // From here one field at a time is emptied and filled again. With the others left in
        // place, the change of the button can be put down to that field alone.
        steps.typeInto(dialog, id::kClient, "");
        note("no client", id::kRetrieve);
        steps.typeInto(dialog, id::kClient, "JONES");
        steps.typeInto(dialog, id::kCitation, "");
        note("no citation", id::kRetrieve);
        steps.typeInto(dialog, id::kCitation, "101 NVR 88");
        note("citation again", id::kRetrieve);
        u.send("%b");
        // The request is already filled on this page: typing a source is enough to switch the
        // button on, and emptying the request switches it off again.
        note("Boolean without a source", id::kBooleanSearch);
        steps.typeInto(dialog, id::kSource, "ARDLAW;CASES");
        note("with a source", id::kBooleanSearch);
        steps.typeInto(dialog, id::kBooleanRequest, "");
        note("without a request", id::kBooleanSearch);
        u.send("%i");
        note("QUIRACITE with the citation typed on the Citation page", id::kQuiraciteSearch);
        // The citation was typed into the Citation page's field and must be found in the QUIRACITE
        // page's own field, where it also lets the search button be enabled.
        seen.push_back("mirrored: " + steps.text(dialog, id::kQuiraciteCitation));
        steps.click(dialog, IDCANCEL);
    });
    const std::vector<std::string> expected = {
        "no service off",      "Riru-Viva on",          "no client off",
        "no citation off",     "citation again on",     "Boolean without a source off",
        "with a source on",    "without a request off", "QUIRACITE with the citation typed on the Citation page on",
        "mirrored: 101 NVR 88"};
    EXPECT_EQ(seen, expected);
}

TEST(ResearchDialogFields, WithClientValidationRetrieveNeedsOnlyAServiceAndACitation)
{
    QuiraVkMachine m;
    std::string client;
    // Each value starts as the opposite of what is expected, so every one of the three must really
    // have been set by the script.
    bool clientEnabled = true, before = true, after = false;
    runResearchDialog(
        m, {1},
        [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
            client = steps.text(dialog, id::kClient);
            clientEnabled = steps.isEnabled(dialog, id::kClient);
            // Read with the citation filled from the call but no service chosen. Checking QUIRASEE
            // is the one change before the second reading, so the service alone accounts for the
            // button going from off to on.
            before = steps.isEnabled(dialog, id::kRetrieve);
            steps.check(dialog, id::kQuirasee, true);
            after = steps.isEnabled(dialog, id::kRetrieve);
            // Goes into quira.ini, not the QUIRA-VK.INI that the other tests write, and before the
            // call, so that the setting is there when the dialog opens.
            steps.click(dialog, IDCANCEL);
        },
        [] { WritePrivateProfileString("Current USP Settings", "Validation", "1", "quira.ini"); });
    // The call passed "SMITH", yet the field must hold a single space: with validation switched
    // on, the caller's client is not shown.
    EXPECT_EQ(client, " ") << "the client validation program supplies the client";
    EXPECT_FALSE(clientEnabled);
    EXPECT_FALSE(before);
    EXPECT_TRUE(after);
}

// Checks the exclusion in both directions. QUIRASTAT is checked first, then QUIRASEE, which must
// give 0 and 1; checking QUIRASTAT again must bring QUIRASEE back to 0.
TEST(ResearchDialogFields, QuiraseeAndQuirastatExcludeEachOther)
{
    QuiraVkMachine m;
    std::vector<int> states;
    runResearchDialog(m, {8}, [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
        steps.check(dialog, id::kQuirastat, true);
        steps.check(dialog, id::kQuirasee, true);
        states = {steps.checkState(dialog, id::kQuirastat), steps.checkState(dialog, id::kQuirasee)};
        steps.check(dialog, id::kQuirastat, true);
        states.push_back(steps.checkState(dialog, id::kQuirasee));
        steps.click(dialog, IDCANCEL);
    });
    EXPECT_EQ(states, (std::vector<int>{0, 1, 0}));
}

// Follows a chain of two dependencies: Ruzaruvu enables the selective display, and checking the
// selective display enables Define. The four notes are therefore false, true, false, true.
TEST(ResearchDialogFields, SelectiveDisplayIsOfferedOnlyWithRuzaruvu)
{
    QuiraVkMachine m;
    std::vector<bool> enabled;
    std::string selection;
    runResearchDialog(m, {1}, [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
        enabled.push_back(steps.isEnabled(dialog, id::kSelectiveDisplay));
        steps.check(dialog, id::kRuzaruvu, true);
        enabled.push_back(steps.isEnabled(dialog, id::kSelectiveDisplay));
        // Define must still be off here: the selective display can now be chosen, but it has not
        // been checked yet.
        enabled.push_back(steps.isEnabled(dialog, id::kDefine));
        steps.check(dialog, id::kSelectiveDisplay, true);
        enabled.push_back(steps.isEnabled(dialog, id::kDefine));
        selection = steps.text(dialog, id::kSelectionText);
        steps.click(dialog, IDCANCEL);
    });
    EXPECT_EQ(enabled, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(selection, "Any");
}

TEST(ResearchDialogFields, AFavouriteSourceGivesTheSourceWithoutItsDescription)
{
    QuiraVkMachine m;
    std::string entry, source;
    bool searchEnabled = false;
    runResearchDialog(m, {2}, [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
        // The entry is named by its source alone, while the list shows the source, a tab and a
        // description. Comparing the whole entry with the source field shows that the part from
        // the tab on is dropped.
        steps.chooseEntry(dialog, id::kFavouriteSources, "ARDLAW;CASES");
        entry = steps.selection(dialog, id::kFavouriteSources);
        source = steps.text(dialog, id::kSource);
        // A source that came from the list must count for the Search button just as a typed one
        // does.
        searchEnabled = steps.isEnabled(dialog, id::kBooleanSearch);
        steps.click(dialog, IDCANCEL);
    });
    EXPECT_EQ(entry, "ARDLAW;CASES\tArdenian court cases");
    EXPECT_EQ(source, "ARDLAW;CASES");
    EXPECT_TRUE(searchEnabled);
}

TEST(ResearchDialogPages, LeavingProsaWithWhyForBooleanSelectsKwic)
{
    QuiraVkMachine m;
    std::vector<std::string> prosaViews, booleanViews;
    std::string chosen, afterSwitch;
    runResearchDialog(m, {3}, [&](ScriptedUser& u, DialogSteps& steps, HWND dialog) {
        // The same list control serves both pages and is filled anew on the switch: seven views
        // for PROSA, three for Boolean.
        prosaViews = steps.entries(dialog, id::kViewList);
        // "Why" is chosen because the Boolean list has no such entry, so the selection cannot
        // simply be carried over and the dialog has to pick another one.
        steps.chooseEntry(dialog, id::kViewList, "Why");
        chosen = steps.selection(dialog, id::kViewList);
        u.send("%b");
        booleanViews = steps.entries(dialog, id::kViewList);
        afterSwitch = steps.selection(dialog, id::kViewList);
        steps.click(dialog, IDCANCEL);
    });
    EXPECT_EQ(prosaViews,
              (std::vector<std::string>{"CITE", "FULL", "KWIC", "WideKWIC", "Where", "Why", "Options Screen"}));
    EXPECT_EQ(chosen, "Why");
    EXPECT_EQ(booleanViews, (std::vector<std::string>{"CITE", "FULL", "KWIC"}));
    EXPECT_EQ(afterSwitch, "KWIC");
}

// Each note joins the chosen entry with three digits, for the first date, the word between and the
// second date, 1 for shown and 0 for hidden. "Date Between:111" thus means both dates and the
// word, "Date Is:100" the first date alone.
TEST(ResearchDialogPages, TheDateChoiceShowsItsDateFields)
{
    QuiraVkMachine m;
    std::vector<std::string> seen;
    runResearchDialog(m, {2}, [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
        auto note = [&] {
            std::string s = steps.selection(dialog, id::kDateList) + ":";
            for (int control : {id::kFirstDate, id::kAnd, id::kSecondDate})
                s += steps.isVisible(dialog, control) ? "1" : "0";
            seen.push_back(s);
        };
        // Noted before anything is chosen, which covers "Date After", the choice the dialog opens
        // with; the loop therefore leaves it out.
        note();
        // The order matters: "Date Between" follows "N/A", so hidden fields must appear again, and
        // "Date Is" follows with the second date to be hidden again.
        for (const char* choice : {"N/A", "Date Between", "Date Is"}) {
            steps.chooseEntry(dialog, id::kDateList, choice);
            note();
        }
        steps.click(dialog, IDCANCEL);
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"Date After:100", "N/A:000", "Date Between:111", "Date Is:100"}));
}

TEST(ResearchDialogPages, AltAndATabsLetterSwitchesThePage)
{
    QuiraVkMachine m;
    std::vector<std::string> pages;
    runResearchDialog(m, {1}, [&](ScriptedUser& u, DialogSteps& steps, HWND dialog) {
        // Alt+C comes last because the dialog opens on the Citation page. At the start it would
        // change nothing; at the end it has to lead back from QUIRACITE.
        const std::pair<const char*, int> moves[] = {{"%t", id::kQuirastat},
                                                     {"%b", id::kBooleanRequest},
                                                     {"%p", id::kProsaRequest},
                                                     {"%i", id::kQuiraciteCitation},
                                                     {"%c", id::kRiruViva}};
        for (const auto& [keys, control] : moves) {
            u.send(keys);
            pages.push_back(std::string(keys) + (steps.isVisible(dialog, control) ? " shown" : " not shown"));
        }
        steps.click(dialog, IDCANCEL);
    });
    EXPECT_EQ(pages, (std::vector<std::string>{"%t shown", "%b shown", "%p shown", "%i shown", "%c shown"}));
}

// The caller's name "Microsoft Word" holds no "2.0", so the opening application is Word 6.0, and
// that is the target which may offer Append besides the Folio ones.
TEST(ResearchDialogTarget, AnotherApplicationThanTheCallersOffersNoAppend)
{
    QuiraVkMachine m;
    std::vector<std::string> seen;
    runResearchDialog(m, {1}, [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
        // Writes two signs for each of Create New, Append and sign-off: "+" or "-" for enabled,
        // "x" or "o" for checked. "+x -o +o" reads as Create New chosen, Append greyed and
        // sign-off free but not checked.
        auto note = [&](const char* what) {
            std::string s = std::string(what) + ":";
            for (int control : {id::kCreateNew, id::kAppend, id::kSignOffWhenDone})
                s += std::string(" ") + (steps.isEnabled(dialog, control) ? "+" : "-") +
                     (steps.checkState(dialog, control) ? "x" : "o");
            seen.push_back(s);
        };
        note(steps.selection(dialog, id::kTargetApplication).c_str());
        // Append is chosen first so that the next target has something to undo: with WordPerfect
        // it must be both greyed and unchecked, and Create New checked in its place.
        steps.click(dialog, id::kAppend);
        note("Append chosen");
        steps.chooseEntry(dialog, id::kTargetApplication, "WordPerfect 6.0");
        note("WordPerfect 6.0");
        // Going back to the caller's application enables Append again but does not restore the
        // earlier choice; Create New stays checked.
        steps.chooseEntry(dialog, id::kTargetApplication, "Microsoft Word 6.0");
        note("back to Word");
        // With None the Create New button keeps its check while it is greyed, hence "-x" and not
        // "-o".
        steps.chooseEntry(dialog, id::kTargetApplication, "None");
        note("None");
        steps.chooseEntry(dialog, id::kTargetApplication, "VIEWS 3.1");
        note("VIEWS 3.1");
        // The texts are read while a Folio target is chosen, since the wording of the two choices
        // depends on the target's type.
        seen.push_back(steps.text(dialog, id::kCreateNew) + " / " + steps.text(dialog, id::kAppend));
        steps.click(dialog, IDCANCEL);
    });
    const std::vector<std::string> expected = {"Microsoft Word 6.0: +x +o +o", "Append chosen: +o +x +o",
                                               "WordPerfect 6.0: +x -o +o", "back to Word: +x +o +o", "None: -x -o -o",
                                               // No Folio VIEWS extension is installed: all its answers count as 0.
                                               "VIEWS 3.1: -o -o +o", "C&reate New File / A&ppend to Active File"};
    EXPECT_EQ(seen, expected);
}

namespace {

// A stand-in for a running Folio VIEWS or Bound VIEWS: a module of that name.
platform::Manifest viewsModules()
{
    static const platform::Image folio = [] {
        platform::Image i;
        i.name = "TESTVIEWS";
        i.moduleName = "VIEWS";
        return i;
    }();
    static const platform::Image bound = [] {
        platform::Image i;
        i.name = "TESTBVIEWS";
        i.moduleName = "BVIEWS";
        return i;
    }();
    platform::Manifest manifest;
    // Installing puts the two modules on the machine's disk without loading them. Whether one
    // counts as running depends on the LoadLibrary call in the test.
    manifest.directory("C:\\VIEWS").module("C:\\VIEWS\\VIEWS.DLL", folio).module("C:\\VIEWS\\BVIEWS.DLL", bound);
    return manifest;
}

}  // namespace

TEST(ResearchDialogTarget, AFolioTargetThatCannotTakeTheDownloadIsRefused)
{
    struct Row {
        const char* running;  // the module loaded meanwhile, or none
        const char* target;
        const char* message;
    };
    // The first two rows load the rival of the chosen target. The third loads nothing, which shows
    // that a Bound VIEWS that is installed but not loaded still counts as not running.
    const Row rows[] = {
        {"C:\\VIEWS\\VIEWS.DLL", "Bound VIEWS 3.1", "Cannot download to Bound VIEWS if Folio VIEWS is running!"},
        {"C:\\VIEWS\\BVIEWS.DLL", "VIEWS 3.1", "Cannot download to Folio VIEWS if Bound VIEWS is running!"},
        {nullptr, "Bound VIEWS 3.1",
         "Cannot download to Bound VIEWS unless application is running with an active infobase."},
    };
    for (const Row& row : rows) {
        QuiraVkMachine m;
        platform::install(m.machine, viewsModules());
        platform::user::MessageBoxSeen box;
        bool stillOpen = false;
        // Declared outside the callbacks because the handle is set before the call and judged
        // after the run.
        HINSTANCE views = 0;
        const int16_t result = runResearchDialog(
            m, {1},
            [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
                // Retrieve is disabled until a service is chosen; without this check the click
                // below would not bring up the refusal.
                steps.check(dialog, id::kRiruViva, true);
                steps.chooseEntry(dialog, id::kTargetApplication, row.target);
                steps.click(dialog, id::kRetrieve);
                box = steps.answerMessageBox("OK");
                // After the refusal the dialog must still be there with its button, so the user
                // can choose another target. For the same reason the script has to end it with
                // Cancel.
                stillOpen = steps.isVisible(dialog, id::kRetrieve);
                steps.click(dialog, IDCANCEL);
            },
            [&] {
                if (row.running)
                    views = LoadLibrary(row.running);
            });
        EXPECT_EQ(box.caption, "QUIRA-MERVA Tessaline") << row.target;
        EXPECT_EQ(box.text, row.message) << row.target;
        EXPECT_TRUE(stillOpen) << row.target;
        EXPECT_EQ(result, kDialogClosed) << row.target;
        if (row.running) {
            // LoadLibrary answers values below 32 for errors. A module that failed to load would
            // make the row test something else, so the handle is checked as well.
            EXPECT_GE(views, 32) << row.running;
        }
    }
}

TEST(ResearchDialogRuns, RetrieveEndsWithTheRetrievalsResult)
{
    QuiraVkMachine m;
    std::vector<std::string> messages;
    const int16_t result = runResearchDialog(
        m, {1},
        [&](ScriptedUser& u, DialogSteps& steps, HWND dialog) {
            steps.check(dialog, id::kRiruViva, true);
            steps.click(dialog, id::kRetrieve);
            // No Cancel here: the dialog has to close by itself once its messages are answered,
            // and the result then comes from the retrieval, not from the closing.
            messages = answerBoxesUntilClosed(u, steps, dialog);
        },
        neverSaveSearches);
    // Without a research client the retrieval cannot start: it answers 2.
    EXPECT_EQ(result, 2);
    EXPECT_FALSE(messages.empty()) << "the failure was told";
    std::string lastClient, lastOptions;
    // The settings are read in a second run of the same machine, after the dialog has ended, so
    // they must have been written to the file and not merely held by the dialog.
    m.run([&](const core::tests::LoadedLibrary&) {
        lastClient = iniValue("LastClient");
        lastOptions = iniValue("RuzaruvuLastOptions");
    });
    // The client and the display options are kept although the retrieval failed.
    EXPECT_EQ(lastClient, "SMITH");
    EXPECT_EQ(lastOptions, "Any");
}

TEST(ResearchDialogRuns, TheEnterKeyRunsTheCurrentPagesButton)
{
    QuiraVkMachine m;
    bool openAfterDisabledEnter = false;
    const int16_t result = runResearchDialog(
        m, {2},
        [&](ScriptedUser& u, DialogSteps& steps, HWND dialog) {
            // Focus goes to a field, not to the button, so the key has to find the current page's
            // run button by itself.
            steps.focus(dialog, id::kSource);
            u.send("~");  // Search is disabled without a source: nothing runs
            // A modal message box would disable the dialog's window. Visible and enabled together
            // therefore mean that the first Enter neither closed the dialog nor brought up a box.
            openAfterDisabledEnter = IsWindowVisible(dialog) && IsWindowEnabled(dialog);
            steps.typeInto(dialog, id::kSource, "ARDLAW;CASES");
            // The same key once more; the source typed in between is the one difference, and now
            // the search starts.
            u.send("~");
            answerBoxesUntilClosed(u, steps, dialog);
        },
        neverSaveSearches);
    EXPECT_TRUE(openAfterDisabledEnter);
    // Without a research client the submission fails: the dialog ends with -1.
    EXPECT_EQ(result, kDialogFailed);
}

TEST(ResearchDialogRuns, ASourceWithoutAFileStaysOpenWithItsMessage)
{
    QuiraVkMachine m;
    std::string status;
    size_t beepsBefore = 0, beepsAfter = 0;
    const int16_t result = runResearchDialog(m, {2}, [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
        // One name without a semicolon. It is enough to enable Search, so the missing part is
        // found only when the button is pressed.
        steps.typeInto(dialog, id::kSource, "ARDLAW");
        // Counted after the typing, so that the difference of one belongs to the click alone.
        beepsBefore = beeps(m);
        steps.click(dialog, id::kBooleanSearch);
        beepsAfter = beeps(m);
        // The refusal is shown in the dialog's status line and needs no answer, so the script goes
        // straight on to Cancel.
        status = steps.text(dialog, id::kStatusLine);
        steps.click(dialog, IDCANCEL);
    });
    EXPECT_EQ(status, "You must provide a File value.");
    EXPECT_EQ(beepsAfter, beepsBefore + 1);
    EXPECT_EQ(result, kDialogClosed);
}

TEST(ResearchDialogButtons, HelpAsksForTheCurrentFunctionsContext)
{
    QuiraVkMachine m;
    std::vector<std::string> contexts;
    bool aboutShown = false;
    runResearchDialog(m, {3}, [&](ScriptedUser& u, DialogSteps& steps, HWND dialog) {
        // F1 in a field presses Help.
        steps.focus(dialog, id::kProsaRequest);
        u.send("{F1}");
        // After the switch Help is pressed by its button instead of by F1. The two contexts must
        // differ, 1300 for PROSA and 1200 for Boolean, in the order of the requests.
        u.send("%b");
        steps.click(dialog, id::kHelp);
        for (const auto& event : m.machine.events().ofKind("help"))
            contexts.push_back(event.get("context"));
        const auto helpWindow = WindowQuery::parse("[CLASS:MS_WINHELP]");
        if (const HWND help = u.find(helpWindow)) {
            // Posted, not sent, so the script does not wait inside the help window's handling;
            // waitClose then waits for its end before About is opened.
            PostMessage(help, WM_CLOSE, 0, 0);
            u.waitClose(helpWindow);
        }
        steps.click(dialog, id::kAbout);
        const HWND about = u.waitWindow(WindowQuery::parse("[DIALOG:2001]"));
        aboutShown = about != 0;
        steps.click(about, IDOK);
        u.waitClose(WindowQuery::parse("[DIALOG:2001]"));
        steps.click(dialog, IDCANCEL);
    });
    EXPECT_EQ(contexts, (std::vector<std::string>{"1300", "1200"}));
    EXPECT_TRUE(aboutShown);
}

TEST(ResearchDialogMessages, AClientDeliveredFromOutsideIsAnsweredAndKept)
{
    QuiraVkMachine m;
    LRESULT answer = 0;
    std::string client;
    // Written out instead of using runResearchDialog, because the script needs the library's state
    // to look into the session.
    m.run([&](const core::tests::LoadedLibrary& lib) {
        const HWND caller = core::tests::makeCallerWindow("Microsoft Word - Brief.doc");
        // The user is set up before the call: QUIRADIALOG returns only after the dialog has ended,
        // and the script is what ends it.
        m.user([&](ScriptedUser& u, DialogSteps& steps) {
            const HWND dialog = waitForResearchDialog(u);
            static const char delivered[] = "ACME-2";
            answer = SendMessage(dialog, kDeliverClientMessage, 0, reinterpret_cast<LPARAM>(delivered));
            // Read before Cancel, while the session of the open dialog is still there.
            client = lib.state().session.record->clientText;
            steps.click(dialog, IDCANCEL);
        });
        lib.dialog(caller, "214 ARD 771", "SMITH", "Microsoft Word", 1);
        m.finishUsers();
        DestroyWindow(caller);
    });
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(client, "ACME-2");
}

TEST(ResearchDialogButtons, ConnectorsPastesTheChosenConnectorAtTheCaret)
{
    QuiraVkMachine m;
    std::string booleanRequest, additionalTerms, cancelled;
    runResearchDialog(m, {2}, [&](ScriptedUser& u, DialogSteps& steps, HWND dialog) {
        const auto connectors = WindowQuery::parse("[DIALOG:120]");
        // The trailing space matters for the expected text: "baseball " with the caret at its end
        // and the entry "W/ " give "baseball W/ ".
        steps.typeInto(dialog, id::kBooleanRequest, "baseball ");
        steps.click(dialog, id::kConnectors);
        HWND chooser = u.waitWindow(connectors);
        steps.chooseEntry(chooser, 1600, "W/ ");
        steps.click(chooser, IDOK);
        u.waitClose(connectors);
        booleanRequest = steps.text(dialog, id::kBooleanRequest);

        // On the QUIRACITE page the same button must paste into the additional terms, not into the
        // Boolean request.
        u.send("%i");
        steps.typeInto(dialog, id::kAdditionalTerms, "ethics ");
        steps.click(dialog, id::kConnectors);
        chooser = u.waitWindow(connectors);
        steps.click(chooser, IDOK);  // the first connector is chosen at the start
        u.waitClose(connectors);
        additionalTerms = steps.text(dialog, id::kAdditionalTerms);

        // Opened a third time to be cancelled: the field must still hold "ethics AND " from the
        // step before, with nothing added.
        steps.click(dialog, id::kConnectors);
        chooser = u.waitWindow(connectors);
        steps.click(chooser, IDCANCEL);
        u.waitClose(connectors);
        cancelled = steps.text(dialog, id::kAdditionalTerms);
        steps.click(dialog, IDCANCEL);
    });
    EXPECT_EQ(booleanRequest, "baseball W/ ");
    EXPECT_EQ(additionalTerms, "ethics AND ");
    EXPECT_EQ(cancelled, "ethics AND ");
}

TEST(ResearchDialogButtons, OptionsOpenOverTheResearchDialogWhichStaysAsItWas)
{
    QuiraVkMachine m;
    bool researchPageShown = false;
    const int16_t result = runResearchDialog(m, {3}, [&](ScriptedUser& u, DialogSteps& steps, HWND dialog) {
        steps.click(dialog, id::kOptions);
        const HWND options = u.waitActive(WindowQuery::parse("[DIALOG:104]"));
        // Cancel goes to the options dialog alone. The research dialog must outlive it and is
        // ended by its own Cancel below.
        steps.click(options, IDCANCEL);
        u.waitClose(WindowQuery::parse("[DIALOG:104]"));
        // The research dialog's own tab switcher is back: its page still shows.
        researchPageShown = steps.isVisible(dialog, id::kProsaRequest);
        steps.click(dialog, IDCANCEL);
    });
    EXPECT_EQ(result, kDialogClosed);
    EXPECT_TRUE(researchPageShown);
}

TEST(ResearchDialogSpin, TheDocumentCountStaysWithinOneTo99)
{
    QuiraVkMachine m;
    std::vector<std::string> seen;
    runResearchDialog(m, {3}, [&](ScriptedUser& u, DialogSteps& steps, HWND dialog) {
        const HWND arrows = GetDlgItem(dialog, id::kMicroScroll);
        RECT r{};
        // The arrows are clicked by position: two pixels from the top edge for up and two from the
        // bottom edge for down, both in the middle of the width.
        GetClientRect(arrows, &r);
        // Adds " beep" when the count has grown since beepsBefore, whether by one beep or several.
        // Each step therefore takes a new count before it acts.
        auto note = [&](const char* what, size_t beepsBefore) {
            seen.push_back(std::string(what) + ": " + steps.text(dialog, id::kMaxDocuments) +
                           (beeps(m) > beepsBefore ? " beep" : ""));
        };
        size_t b = beeps(m);
        note("at the start", b);
        steps.typeInto(dialog, id::kMaxDocuments, "99");
        // Still compares with the count from the start, so neither opening the page nor typing 99
        // may have beeped.
        note("typed 99", b);
        b = beeps(m);
        // At the upper limit the click leaves 99 and beeps; the following click down gives 98
        // without a beep.
        u.click(arrows, r.right / 2, 2);
        note("up at 99", b);
        b = beeps(m);
        u.click(arrows, r.right / 2, r.bottom - 2);
        note("down", b);
        // Typed directly to reach the lower limit without 97 clicks. The count is taken
        // afterwards, so the beep noted belongs to the click.
        steps.typeInto(dialog, id::kMaxDocuments, "1");
        b = beeps(m);
        u.click(arrows, r.right / 2, r.bottom - 2);
        note("down at 1", b);
        b = beeps(m);
        steps.typeInto(dialog, id::kMaxDocuments, "12");
        // The caret goes behind "12" first, so the 3 would make 123. The digit is refused with a
        // beep and the field keeps 12.
        u.send("{END}3");
        note("a third digit", b);
        b = beeps(m);
        u.send("x");
        note("a letter", b);
        b = beeps(m);
        // Two keys for the two digits of "12". The field must not end up empty: it reads 1, the
        // lowest count, and a beep tells the user.
        u.send("{BACKSPACE}{BACKSPACE}");
        note("the last digit deleted", b);
        steps.click(dialog, IDCANCEL);
    });
    const std::vector<std::string> expected = {
        "at the start: 25",  "typed 99: 99",           "up at 99: 99 beep", "down: 98",
        "down at 1: 1 beep", "a third digit: 12 beep", "a letter: 12 beep", "the last digit deleted: 1 beep"};
    EXPECT_EQ(seen, expected);
}
