// "Select Sources" as its users meet it: the three lists of the installed
// catalogue and how each choice refills the next, the Source field, OK and
// what it hands back and remembers, Cancel, help, the Options dialog's
// "Add Sources" form, the last selection, and catalogues that are missing,
// empty or broken.
#include "core/dialogs/catalogue/tests/catalogue_test_support.h"

#include "platform/gdi/golden_image.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/paint_api.h"
#include "platform/user/window_query.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core::catalogue;
using namespace core::catalogue::tests;
using core::tests::QuiraVkMachine;

namespace {

using Entries = std::vector<std::string>;

// These lists keep the order of the catalogue file and are not sorted: Subject stands before
// Jurisdiction. The position of an entry is what LastSrc stores, counted from 0, so changing the
// order here would also change the numbers expected below.
const Entries kTypes = {"Subject", "Jurisdiction"};
const Entries kSubjectCategories = {"Ardenian Law", "Legal News"};
const Entries kJurisdictionCategories = {"Ardenia", "Northvale"};
// CASES comes before ALLARD, unlike in the sorted favourites. Positions 0, 1 and 2 are the last
// number of LastSrc when this category is shown.
const Entries kArdenianLawSources = {"ARDLAW;CASES\tArdenian court cases", "ARDLAW;ALLARD\tArdenian cases and code",
                                     "ARDLAW;CODE\tArdenian Revised Code"};
const Entries kNorthvaleSources = {"NVRLAW;CASES\tNorthvale court cases", "TAXLIB;RULES\tTax rulings"};

// Text longer than 127 characters is cut off, which is ample for the captions read here.
std::string windowText(HWND window)
{
    char text[128] = {};
    GetWindowText(window, text, sizeof text);
    return text;
}

std::vector<platform::LoggedEvent> boxes(QuiraVkMachine& m) { return m.machine.events().ofKind("msgbox"); }

}  // namespace

// Nothing is stored in LastSrc here, so the form falls back to the first entry of each list. The
// values are gathered while the dialog is open and checked after it has closed.
TEST(SourceCatalogue, OpensOnTheFirstSourceOfTheFirstCategoryOfTheFirstType)
{
    QuiraVkMachine m;
    Lists lists;
    std::string caption, note;
    bool addVisible = false, okEnabled = false;
    int focused = 0;
    DWORD selection = 0;
    // The empty title gives the plain "Select Sources" form, and the caller's source is one the
    // catalogue doesn't contain, so its replacement can be seen.
    const Chosen chosen = runCatalogue(m, "", "MYLIB;MYFILE", [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
        lists = readLists(steps, dialog);
        caption = windowText(dialog);
        note = steps.text(dialog, control::kCatalogueNote);
        addVisible = steps.isVisible(dialog, control::kAddToFavourites);
        okEnabled = steps.isEnabled(dialog, IDOK);
        focused = steps.focusedControl(dialog);
        // EM_GETSEL returns the start of the selection in the low word and its end in the high
        // word.
        selection = static_cast<DWORD>(SendDlgItemMessage(dialog, control::kSourceText, EM_GETSEL, 0, 0));
        steps.click(dialog, IDOK);
    });
    EXPECT_EQ(caption, "Select Sources");
    EXPECT_EQ(lists.types, kTypes);
    EXPECT_EQ(lists.type, "Subject");
    EXPECT_EQ(lists.categories, kSubjectCategories);
    EXPECT_EQ(lists.category, "Ardenian Law");
    EXPECT_EQ(lists.sources, kArdenianLawSources);
    EXPECT_EQ(lists.source, kArdenianLawSources[0]);
    EXPECT_EQ(lists.field, "ARDLAW;CASES") << "the first source replaces the caller's";
    EXPECT_EQ(note, kNoteChoosing);
    EXPECT_TRUE(addVisible);
    EXPECT_TRUE(okEnabled);
    EXPECT_EQ(focused, control::kSourceText);
    EXPECT_EQ(LOWORD(selection), 0);
    // "ARDLAW;CASES" is 6 + 1 + 5 = 12 characters, so a selection from 0 to 12 covers it and the
    // first key typed replaces it.
    EXPECT_EQ(HIWORD(selection), 12) << "the whole Source field is selected";

    EXPECT_EQ(chosen.answer, IDOK);
    // The field shows the bare source, but OK hands back the whole entry with its tab and
    // description.
    EXPECT_EQ(chosen.source, "ARDLAW;CASES\tArdenian court cases");
    // The positions of type, category and source in their lists, counted from 0.
    EXPECT_EQ(chosen.lastSrc, "0 0 0");
    // The box was never touched, yet OK writes its state.
    EXPECT_EQ(chosen.autoAddSource, "0");
}

// The lists are read after each step, because the next choice overwrites what the last one showed.
TEST(SourceCatalogue, EachChoiceRefillsTheListsBelowIt)
{
    QuiraVkMachine m;
    Lists afterType, afterCategory, afterSource;
    const Chosen chosen = runCatalogue(m, "", "", [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
        // One choice is enough to move everything below it: the first category, Ardenia, is
        // selected by itself, then its first source, which goes into the field.
        steps.chooseEntry(dialog, control::kCategoryTypes, "Jurisdiction");
        afterType = readLists(steps, dialog);
        steps.chooseEntry(dialog, control::kCategories, "Northvale");
        afterCategory = readLists(steps, dialog);
        steps.chooseEntry(dialog, control::kSources, "TAXLIB;RULES");
        afterSource = readLists(steps, dialog);
        steps.click(dialog, IDOK);
    });
    EXPECT_EQ(afterType.categories, kJurisdictionCategories);
    EXPECT_EQ(afterType.category, "Ardenia");
    // ARDLAW;CASES appears in this category as well as under Subject, so one source can be reached
    // by more than one path.
    EXPECT_EQ(afterType.sources, (Entries{"ARDLAW;CASES\tArdenian court cases", "ARDLAW;CODE\tArdenian Revised Code"}));
    EXPECT_EQ(afterType.field, "ARDLAW;CASES");
    EXPECT_EQ(afterCategory.sources, kNorthvaleSources);
    EXPECT_EQ(afterCategory.field, "NVRLAW;CASES");
    EXPECT_EQ(afterSource.source, "TAXLIB;RULES\tTax rulings") << "an older File key's value";
    EXPECT_EQ(afterSource.field, "TAXLIB;RULES");

    EXPECT_EQ(chosen.answer, IDOK);
    EXPECT_EQ(chosen.source, "TAXLIB;RULES\tTax rulings");
    // Jurisdiction, Northvale and TAXLIB;RULES are each second in their lists, hence 1 three
    // times.
    EXPECT_EQ(chosen.lastSrc, "1 1 1");
}

// The typed text is matched, without regard to case, against the beginnings of the entries.
// "ardlaw;co" passes over CASES and ALLARD and finds CODE, which comes back in the catalogue's
// spelling. Text that begins no entry comes back as typed: "ARDLAW;CASES,ALLARD" starts like an
// entry but goes on past it, so it doesn't match.
TEST(SourceCatalogue, OkHandsBackTheCatalogueEntryTheSourceBegins)
{
    struct Row {
        const char* typed;
        const char* result;
    };
    const Row rows[] = {
        {"ARDLAW;A", "ARDLAW;ALLARD\tArdenian cases and code"}, {"ardlaw;co", "ARDLAW;CODE\tArdenian Revised Code"},
        {"ARDLAW;CASES", "ARDLAW;CASES\tArdenian court cases"}, {"MYLIB;MYFILE", "MYLIB;MYFILE"},
        {"ARDLAW;CASES,ALLARD", "ARDLAW;CASES,ALLARD"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        // A new machine for each row, so that what OK remembers in one row can't alter how the
        // next one opens.
        QuiraVkMachine m;
        const Chosen chosen = runCatalogue(m, "", "", [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
            steps.typeInto(dialog, control::kSourceText, row.typed);
            steps.click(dialog, IDOK);
        });
        EXPECT_EQ(chosen.answer, IDOK);
        EXPECT_EQ(chosen.source, row.result);
    }
}

// A key may carry a remark after a blank, without the "@" that marks a description. The field must
// stop at the blank, since a source containing one is refused on OK.
TEST(SourceCatalogue, ARemarkAfterABlankStaysOutOfTheSource)
{
    QuiraVkMachine m;
    std::string field;
    const Chosen chosen = runCatalogue(
        m, "", "",
        [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
            // ALLARD is second in this catalogue, so the field's text comes from this choice and
            // not from the selection at the start.
            steps.chooseEntry(dialog, control::kSources, "ARDLAW;ALLARD");
            field = steps.text(dialog, control::kSourceText);
            steps.click(dialog, IDOK);
        },
        [] {
            writeCatalogue("[Category Type]\r\nAll=\r\n[All]\r\nEverything=\r\n[Everything]\r\nARDLAW;CASES=\r\n"
                           "ARDLAW;ALLARD every file there=\r\n");
        });
    EXPECT_EQ(field, "ARDLAW;ALLARD");
    EXPECT_EQ(chosen.answer, IDOK);
    EXPECT_EQ(chosen.source, "ARDLAW;ALLARD");
}

// The blank stands inside the source, after the semicolon. The refusal must leave the dialog open
// with the text unchanged, so that the user can correct it.
TEST(SourceCatalogue, ASourceWithABlankIsRefusedAndKept)
{
    QuiraVkMachine m;
    std::string field;
    bool stillOpen = false;
    const Chosen chosen = runCatalogue(m, "", "", [&](ScriptedUser& u, DialogSteps& steps, HWND dialog) {
        steps.typeInto(dialog, control::kSourceText, "ARDLAW; CASES");
        steps.click(dialog, IDOK);
        // The box has to be answered before the dialog can be looked at again.
        steps.answerMessageBox("OK");
        stillOpen = IsWindow(dialog) != 0;
        field = steps.text(dialog, control::kSourceText);
        // Ends the dialog after the refused OK, which is why the answer below is IDCANCEL.
        u.send("{ESC}");
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(field, "ARDLAW; CASES");
    const auto shown = boxes(m);
    // Must stop the test on failure, because the lines below read the first element.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].get("text"), "You cannot have space in the Source field!");
    EXPECT_EQ(shown[0].get("caption"), "QUIRA-MERVA Tessaline");
    EXPECT_EQ(shown[0].get("style"), std::to_string(MB_OK | MB_ICONINFORMATION));
    EXPECT_EQ(chosen.answer, IDCANCEL);
    EXPECT_EQ(chosen.lastSrc, "(missing)") << "a refused OK remembers nothing";
}

// An empty field disables OK, and Enter must respect that too. Once "A;B" is typed, the same key
// closes the dialog.
TEST(SourceCatalogue, OkWaitsForASource)
{
    QuiraVkMachine m;
    // Each flag that could pass by default starts at the opposite of what is expected, so a script
    // that never ran would fail the test.
    bool okEnabled = true, openAfterEnter = false;
    const Chosen chosen = runCatalogue(m, "", "", [&](ScriptedUser& u, DialogSteps& steps, HWND dialog) {
        steps.typeInto(dialog, control::kSourceText, "");
        okEnabled = steps.isEnabled(dialog, IDOK);
        u.send("{ENTER}");
        openAfterEnter = IsWindow(dialog) != 0;
        steps.typeInto(dialog, control::kSourceText, "A;B");
        u.send("{ENTER}");
        u.waitClose(WindowQuery::parse(kCatalogueQuery));
    });
    EXPECT_FALSE(okEnabled);
    EXPECT_TRUE(openAfterEnter);
    EXPECT_EQ(chosen.answer, IDOK);
    EXPECT_EQ(chosen.source, "A;B");
}

// Both ways out are tried after real changes. Had they been kept, LastSrc would hold "1 0 0" and
// AutoAddSource "1"; instead neither key exists, and the caller gets back the source it passed in.
TEST(SourceCatalogue, CancelAndEscChangeNothing)
{
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Esc" : "Cancel");
        QuiraVkMachine m;
        const auto act = [&](ScriptedUser& u, DialogSteps& steps, HWND dialog) {
            steps.chooseEntry(dialog, control::kCategoryTypes, "Jurisdiction");
            steps.check(dialog, control::kAddToFavourites, true);
            if (escape)
                u.send("{ESC}");
            else
                steps.click(dialog, IDCANCEL);
        };
        const Chosen chosen = runCatalogue(m, "", "MYLIB;MYFILE", act);
        EXPECT_EQ(chosen.answer, IDCANCEL);
        EXPECT_EQ(chosen.source, "MYLIB;MYFILE");
        EXPECT_EQ(chosen.lastSrc, "(missing)");
        EXPECT_EQ(chosen.autoAddSource, "(missing)");
    }
}

// Covers what the box shows for each stored value and what OK then writes. A missing key and "0"
// show it unchecked. "7" shows it checked, as "1" does, and is written back as "1".
TEST(SourceCatalogue, TheCheckBoxShowsAndKeepsAutoAddSource)
{
    struct Row {
        const char* stored;  // nullptr: no key
        bool shownChecked;
        bool userChecks;
        const char* written;
    };
    const Row rows[] = {
        {nullptr, false, false, "0"}, {nullptr, false, true, "1"}, {"1", true, false, "0"},
        {"1", true, true, "1"},       {"7", true, true, "1"},      {"0", false, true, "1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("stored ") + (row.stored ? row.stored : "(none)") +
                     (row.userChecks ? ", checked" : ", unchecked"));
        QuiraVkMachine m;
        // Neither checked nor unchecked, so a state that was never read can't pass for one.
        int shown = -1;
        const Chosen chosen = runCatalogue(
            m, "", "",
            [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
                // Read before the next line sets the box, or it would show the user's choice and
                // not the stored one.
                shown = steps.checkState(dialog, control::kAddToFavourites);
                steps.check(dialog, control::kAddToFavourites, row.userChecks);
                steps.click(dialog, IDOK);
            },
            [&] {
                // A row without a stored value must leave the key out altogether, since a missing
                // key is a case of its own.
                if (row.stored)
                    setOption("AutoAddSource", row.stored);
            });
        EXPECT_EQ(shown, row.shownChecked ? 1 : 0);
        EXPECT_EQ(chosen.autoAddSource, row.written);
    }
}

// The title alone selects this form. It hides the check box, so OK must not store a state the user
// couldn't see; the selection is still remembered in LastSrc.
TEST(SourceCatalogue, AddSourcesFromTheOptionsDialogLeavesAutoAddSourceAlone)
{
    QuiraVkMachine m;
    std::string caption;
    bool addVisible = true;
    const Chosen chosen = runCatalogue(
        m, kAddSourcesTitle, "",
        [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
            caption = windowText(dialog);
            addVisible = steps.isVisible(dialog, control::kAddToFavourites);
            steps.chooseEntry(dialog, control::kCategories, "Legal News");
            // AutoAddSource was set to "1" beforehand, so an OK that wrote an unchecked box would
            // show up as "0" below.
            steps.click(dialog, IDOK);
        },
        [] { setOption("AutoAddSource", "1"); });
    EXPECT_EQ(caption, "Add Sources");
    EXPECT_FALSE(addVisible);
    EXPECT_EQ(chosen.answer, IDOK);
    EXPECT_EQ(chosen.source, "NEWS;WIRE\tLegal news wire");
    // Legal News is the second category of the first type, and NEWS;WIRE its first source: 0, 1,
    // 0.
    EXPECT_EQ(chosen.lastSrc, "0 1 0");
    EXPECT_EQ(chosen.autoAddSource, "1");
}

// Calls chooseSource directly rather than through runCatalogue, because the hook in the library's
// state has to be looked at after the dialog has closed and while the library is still loaded.
TEST(SourceCatalogue, HelpAndF1OpenTheTopicOfTheForm)
{
    struct Row {
        std::string title;
        bool f1;
        const char* context;
    };
    const Row rows[] = {
        {"", false, "5000"}, {"", true, "5000"}, {kAddSourcesTitle, false, "5100"}, {kAddSourcesTitle, true, "5100"}};
    for (const Row& row : rows) {
        SCOPED_TRACE((row.title.empty() ? "Select Sources" : row.title) + (row.f1 ? " F1" : " Help"));
        QuiraVkMachine m;
        bool hookAfter = true;
        m.run([&](const core::tests::LoadedLibrary& lib) {
            const HWND caller = core::tests::makeCallerWindow("Microsoft Word - Brief.doc");
            // The user's script is set up first, since chooseSource doesn't return until this
            // script has closed the dialog.
            m.user([&](ScriptedUser& u, DialogSteps& steps) {
                const HWND dialog = u.waitActive(WindowQuery::parse(kCatalogueQuery));
                if (row.f1) {
                    // F1 is pressed with the focus in a list, so the key has to be caught for the
                    // dialog's controls and not just for its window.
                    steps.focus(dialog, control::kSources);
                    u.send("{F1}");
                } else {
                    steps.click(dialog, 1002);
                }
                // Waits for the help request to be logged before cancelling, so that the dialog
                // isn't closed ahead of it.
                u.waitUntil([&] { return !m.machine.events().ofKind("help").empty(); }, 5000);
                steps.click(dialog, IDCANCEL);
            });
            std::string source;
            chooseSource(lib.state(), caller, row.title, source);
            // The script must be over before the state is read and the caller's window destroyed.
            m.finishUsers();
            hookAfter = lib.state().dialogs.helpHook != 0;
            DestroyWindow(caller);
        });
        const auto help = m.machine.events().ofKind("help");
        // Exactly one request: a key press handled twice would show here.
        ASSERT_EQ(help.size(), 1u);
        EXPECT_EQ(help[0].get("file"), "quira-vk.hlp");
        EXPECT_EQ(help[0].get("context"), row.context);
        EXPECT_FALSE(hookAfter) << "the catalogue's own F1 hook goes with it";
    }
}

// LastSrc holds up to three positions. Missing numbers and text that isn't a number count as 0,
// and extra blanks are skipped. A position outside its list, or a negative one, selects nothing,
// and OK then writes -1 for that list.
TEST(SourceCatalogue, TheLastSelectionIsRestored)
{
    struct Row {
        const char* lastSrc;
        // An empty type, category or source means that its list has no selection. The field can
        // still hold text, because it keeps the source shown before.
        std::string type, category, source, field;
        Entries categories, sources;
        const char* written;  // LastSrc after OK
    };
    const std::string courts = kArdenianLawSources[0];
    // Take "5 1 0". There are two types, so 5 selects none and the categories stay those of
    // Subject. Position 1 there is Legal News, whose source 0 is NEWS;WIRE, and OK writes "-1 1
    // 0". With "0 0 9" the category is found but the source isn't, so the field keeps ARDLAW;CASES
    // from the first source.
    const std::vector<Row> rows = {
        {"1 1 1", "Jurisdiction", "Northvale", kNorthvaleSources[1], "TAXLIB;RULES", kJurisdictionCategories,
         kNorthvaleSources, "1 1 1"},
        {"1",
         "Jurisdiction",
         "Ardenia",
         "ARDLAW;CASES\tArdenian court cases",
         "ARDLAW;CASES",
         kJurisdictionCategories,
         {"ARDLAW;CASES\tArdenian court cases", "ARDLAW;CODE\tArdenian Revised Code"},
         "1 0 0"},
        {"1 1", "Jurisdiction", "Northvale", kNorthvaleSources[0], "NVRLAW;CASES", kJurisdictionCategories,
         kNorthvaleSources, "1 1 0"},
        {"0 0 2", "Subject", "Ardenian Law", kArdenianLawSources[2], "ARDLAW;CODE", kSubjectCategories,
         kArdenianLawSources, "0 0 2"},
        {"  1   1  ", "Jurisdiction", "Northvale", kNorthvaleSources[0], "NVRLAW;CASES", kJurisdictionCategories,
         kNorthvaleSources, "1 1 0"},
        // Beyond a list: no selection there, the lists below keep what
        // they showed, and their own positions still apply.
        {"5 1 0",
         "",
         "Legal News",
         "NEWS;WIRE\tLegal news wire",
         "NEWS;WIRE",
         kSubjectCategories,
         {"NEWS;WIRE\tLegal news wire"},
         "-1 1 0"},
        {"0 9 1", "Subject", "", kArdenianLawSources[1], "ARDLAW;ALLARD", kSubjectCategories, kArdenianLawSources,
         "0 -1 1"},
        {"0 0 9", "Subject", "Ardenian Law", "", "ARDLAW;CASES", kSubjectCategories, kArdenianLawSources, "0 0 -1"},
        {"-1 -1 -1", "", "", "", "ARDLAW;CASES", kSubjectCategories, kArdenianLawSources, "-1 -1 -1"},
        {"x y z", "Subject", "Ardenian Law", courts, "ARDLAW;CASES", kSubjectCategories, kArdenianLawSources, "0 0 0"},
        {"99999 99999 99999", "", "", "", "ARDLAW;CASES", kSubjectCategories, kArdenianLawSources, "-1 -1 -1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("LastSrc \"") + row.lastSrc + "\"");
        QuiraVkMachine m;
        Lists lists;
        const Chosen chosen = runCatalogue(
            m, "", "",
            [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
                // Read before OK, with no choice made, so the lists show the restored selection
                // alone.
                lists = readLists(steps, dialog);
                steps.click(dialog, IDOK);
            },
            [&] { setOption("LastSrc", row.lastSrc); });
        EXPECT_EQ(lists.type, row.type);
        EXPECT_EQ(lists.category, row.category);
        EXPECT_EQ(lists.source, row.source);
        EXPECT_EQ(lists.field, row.field);
        EXPECT_EQ(lists.categories, row.categories);
        EXPECT_EQ(lists.sources, row.sources);
        // What OK writes is the tidied form of what was stored: "1" becomes "1 0 0" and "99999
        // 99999 99999" becomes "-1 -1 -1".
        EXPECT_EQ(chosen.lastSrc, row.written);
    }
}

// Without types there is nothing to fill the other lists from, even where the file has further
// sections, as in the row without [Category Type]. The dialog must still work as a plain field: a
// typed source is accepted and handed back without a description.
TEST(SourceCatalogue, AMissingOrEmptyCatalogueLeavesTheSourceToType)
{
    struct Row {
        const char* what;
        std::function<void()> layOut;
    };
    const std::vector<Row> rows = {
        {"no file", [] { removeCatalogue(); }},
        {"an empty file", [] { writeCatalogue(""); }},
        {"no [Category Type]", [] { writeCatalogue("[Subject]\r\nArdenian Law=\r\n[Ardenian Law]\r\nA;B=\r\n"); }},
        {"an empty [Category Type]", [] { writeCatalogue("[Category Type]\r\n[Subject]\r\nArdenian Law=\r\n"); }},
        {"not a profile at all", [] { writeCatalogue(std::string(200, '\0') + "\xff\xfe\x01 junk =\r\n[[=]\r\n=="); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QuiraVkMachine m;
        Lists lists;
        std::string note, before, after;
        const Chosen chosen = runCatalogue(
            m, "", "MYLIB;MYFILE",
            [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
                lists = readLists(steps, dialog);
                note = steps.text(dialog, control::kCatalogueNote);
                steps.typeInto(dialog, control::kSourceText, "ARDLAW;CASES");
                steps.click(dialog, IDOK);
                // Read after OK, when the selection has been remembered, to compare with the text
                // taken before the dialog opened.
                after = fileText("QUIRASRC.INI");
            },
            [&] {
                row.layOut();
                // Must follow layOut, which is what puts the file in the state this row is about.
                before = fileText("QUIRASRC.INI");
            });
        EXPECT_TRUE(lists.types.empty());
        EXPECT_TRUE(lists.categories.empty());
        EXPECT_TRUE(lists.sources.empty());
        EXPECT_EQ(lists.field, "MYLIB;MYFILE") << "the caller's source stays for want of another";
        EXPECT_EQ(note, kNoteNoCatalogue);
        EXPECT_EQ(chosen.answer, IDOK);
        EXPECT_EQ(chosen.source, "ARDLAW;CASES");
        // With all three lists empty there is no position to remember, so each one is stored as
        // -1.
        EXPECT_EQ(chosen.lastSrc, "-1 -1 -1");
        EXPECT_EQ(after, before) << "the catalogue is only read";
    }
}

// Walks from a type without a section, through a category without usable sources, to one that has
// a source. Each gap empties the lists below it and brings its own note, and the ordinary note
// returns once there is something to choose.
TEST(SourceCatalogue, AMissingSectionLeavesItsListEmptyWithANote)
{
    // Orphan has no section of its own and stands first, so the dialog opens on the gap. No
    // Sources has a section, but its one key, File1, has no value.
    const std::string catalogue = "[Category Type]\r\nOrphan=\r\nSubject=\r\n"
                                  "[Subject]\r\nNo Sources=\r\nArdenian Law=\r\n"
                                  "[No Sources]\r\nFile1=\r\n"
                                  "[Ardenian Law]\r\nARDLAW;CASES@Ardenian court cases=\r\n";
    QuiraVkMachine m;
    Lists atStart, afterSubject, afterFederal;
    std::string noteAtStart, noteSubject, noteFederal;
    runCatalogue(
        m, "", "MYLIB;MYFILE",
        [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
            atStart = readLists(steps, dialog);
            noteAtStart = steps.text(dialog, control::kCatalogueNote);
            // This also selects No Sources, the first category, so a single choice leads to the
            // second kind of gap.
            steps.chooseEntry(dialog, control::kCategoryTypes, "Subject");
            afterSubject = readLists(steps, dialog);
            noteSubject = steps.text(dialog, control::kCatalogueNote);
            steps.chooseEntry(dialog, control::kCategories, "Ardenian Law");
            afterFederal = readLists(steps, dialog);
            noteFederal = steps.text(dialog, control::kCatalogueNote);
            // Goes back from filled lists to the type without a section before leaving. Nothing is
            // read afterwards; the step just has to run through.
            steps.chooseEntry(dialog, control::kCategoryTypes, "Orphan");
            steps.click(dialog, IDCANCEL);
        },
        [&] { writeCatalogue(catalogue); });
    EXPECT_EQ(atStart.types, (Entries{"Orphan", "Subject"}));
    EXPECT_TRUE(atStart.categories.empty());
    EXPECT_TRUE(atStart.sources.empty());
    // With no source to put in its place, the caller's text stays in the field.
    EXPECT_EQ(atStart.field, "MYLIB;MYFILE");
    EXPECT_EQ(noteAtStart, kNoteNoCategories);

    EXPECT_EQ(afterSubject.categories, (Entries{"No Sources", "Ardenian Law"}));
    EXPECT_TRUE(afterSubject.sources.empty()) << "a File key without a value adds nothing";
    EXPECT_EQ(noteSubject, kNoteNoSources);

    EXPECT_EQ(afterFederal.sources, (Entries{"ARDLAW;CASES\tArdenian court cases"}));
    EXPECT_EQ(afterFederal.field, "ARDLAW;CASES");
    EXPECT_EQ(noteFederal, kNoteChoosing);
}

// Compares a picture of the dialog with a stored one, so a change to the layout, the installed
// catalogue's texts or the drawing of the controls calls for a new picture.
TEST(SourceCatalogue, LooksLikeAWindowsDialog)
{
    QuiraVkMachine m;
    platform::gdi::GoldenResult golden;
    runCatalogue(m, "", "", [&](ScriptedUser&, DialogSteps& steps, HWND dialog) {
        // Moves off the opening selection, so that the picture shows lists refilled by a choice.
        steps.chooseEntry(dialog, control::kCategoryTypes, "Jurisdiction");
        steps.chooseEntry(dialog, control::kCategories, "Northvale");
        // The choices above leave the focus in a list; the stored picture has it in the Source
        // field.
        steps.focus(dialog, control::kSourceText);
        // The picture is taken inside the script, while the window still exists, and the result is
        // checked after the dialog has closed.
        if (auto shot = platform::user::snapshotWindow(dialog))
            golden = platform::gdi::compareWithGolden(
                *shot, platform::gdi::sourceTreePath("core/dialogs/catalogue/tests/golden/select-sources.png"));
        steps.click(dialog, IDCANCEL);
    });
    EXPECT_TRUE(golden.matches) << golden.message;
}
