// The display definition dialog as the user meets it from the research
// dialog's Define...: the lists show what the text selects, OK writes what
// the lists hold, Cancel keeps the text, Help opens its topic.
#include "core/dialogs/ruzaruvu/display_definition.h"
#include "core/session/tests/quira_vk_test_machine.h"
#include "platform/gdi/golden_image.h"
#include "platform/user/paint_api.h"
#include "platform/user/window_query.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace core;
using namespace core::tests;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

namespace {

// What one run of the dialog left behind. The tests expect a result of 1 after OK and 2 after
// Cancel.
struct Defined {
    int result = 0;
    std::string selection;  // the buffer afterwards
};

using Script = std::function<void(ScriptedUser&, DialogSteps&, HWND)>;

// The script is handed to m.user before the dialog call, because that call comes back only once
// the dialog is closed. So a script has to end with a click on OK or Cancel, or the run never gets
// as far as reading the buffer.
Defined runDisplayDefinition(QuiraVkMachine& m, const std::string& selection, const Script& script)
{
    Defined defined;
    m.run([&](const LoadedLibrary& lib) {
        const HWND owner = makeCallerWindow("QUIRA-MERVA Tessaline");
        m.user([&](ScriptedUser& u, DialogSteps& steps) {
            script(u, steps, u.waitActive(WindowQuery::parse("[DIALOG:1200]")));
        });
        char buffer[kSelectionBytes];
        // strncpy adds no terminator when the source fills the space it is given, so the last byte
        // is left out of the copy and set to zero by hand. A longer selection is cut to
        // kSelectionBytes - 1 characters.
        std::strncpy(buffer, selection.c_str(), sizeof buffer - 1);
        buffer[sizeof buffer - 1] = '\0';
        defined.result = defineRuzaruvuSelection(lib.state().module, owner, buffer);
        defined.selection = buffer;
        m.finishUsers();
        DestroyWindow(owner);
    });
    return defined;
}

// A click on the entry, which selects it or, when it is selected, deselects
// it; the list is scrolled to show it first, as the user would with the
// scroll bar.
void toggleEntry(ScriptedUser& u, DialogSteps& steps, HWND dialog, int listId, const std::string& prefix)
{
    const HWND list = steps.control(dialog, listId);
    const int index = steps.findEntry(dialog, listId, prefix);
    // A fatal assertion leaves this helper but not the script that called it. With a missing entry
    // the test fails, the script still reaches its closing click, and the dialog does not stay
    // open.
    ASSERT_GE(index, 0) << prefix;
    RECT item{}, visible{};
    GetClientRect(list, &visible);
    // The rectangle is in the list's client coordinates at the present scroll position, so an
    // entry scrolled out of view lies above or below the visible area and a click there would miss
    // it.
    SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    if (item.top < visible.top || item.bottom > visible.bottom) {
        SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(index), 0);
        // Scrolling moved the entry, so its rectangle is asked for again; the one read before
        // would put the click on another row.
        SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    }
    u.click(list, (item.left + item.right) / 2, (item.top + item.bottom) / 2);
}

}  // namespace

// Each row opens the dialog on one text, notes what the lists select, clicks some entries and
// presses OK. Codes that name no entry, such as "A", are gone from the written text, and an empty
// selection is written as "Any".
TEST(DisplayDefinition, WhatTheTextSelectsAndWhatOkWrites)
{
    struct Row {
        std::string opened;
        std::vector<std::string> history;     // selected when it opens
        std::vector<std::string> treatments;  // selected when it opens
        std::vector<std::string> clicks;      // entries the user then clicks, in either list (a click toggles)
        std::string written;                  // the text after OK
    };
    // In the last row "a,cc,o" opens with three entries selected. The click on Affirmed deselects
    // a, the clicks on Followed and Void in Part add f and Vp, and OK writes "cc,f,o,Vp": history
    // codes first, then treatments, in list order rather than click order.
    const std::vector<Row> rows = {
        {"Any", {}, {}, {}, "Any"},
        {"a,cc,o", {"Affirmed - a", "Connected Case - cc"}, {"Overruled - o"}, {}, "a,cc,o"},
        {"A,o", {}, {"Overruled - o"}, {}, "o"},
        {"Any", {}, {}, {"Parallel Citation"}, "("},
        {"a,cc,o",
         {"Affirmed - a", "Connected Case - cc"},
         {"Overruled - o"},
         {"Affirmed", "Followed", "Void in Part"},
         "cc,f,o,Vp"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("opened with \"" + row.opened + "\"");
        // A new machine for each row keeps settings and windows of one row from reaching the next.
        QuiraVkMachine m;
        std::vector<std::string> history, treatments, historyEntries, treatmentEntries;
        const Defined defined = runDisplayDefinition(m, row.opened, [&](ScriptedUser& u, DialogSteps& steps, HWND d) {
            // The lists are read before the first click, so they show what the opening text did
            // and not what the user changed.
            historyEntries = steps.entries(d, kHistoryList);
            treatmentEntries = steps.entries(d, kTreatmentList);
            history = steps.selectedEntries(d, kHistoryList);
            treatments = steps.selectedEntries(d, kTreatmentList);
            for (const std::string& entry : row.clicks) {
                // The history list is tried first. An entry found in neither list goes to the
                // treatment list, where toggleEntry reports it as missing. The prefixes have to be
                // long enough to tell entries apart: "Parallel" alone would match Parallel
                // Citation in the history list and never reach the treatment of that name.
                const int list = steps.findEntry(d, kHistoryList, entry) >= 0 ? kHistoryList : kTreatmentList;
                toggleEntry(u, steps, d, list, entry);
            }
            steps.click(d, IDOK);
        });
        EXPECT_EQ(historyEntries.size(), 9u);
        EXPECT_EQ(treatmentEntries.size(), 15u);
        EXPECT_EQ(history, row.history);
        EXPECT_EQ(treatments, row.treatments);
        EXPECT_EQ(defined.result, 1);
        EXPECT_EQ(defined.selection, row.written);
    }
}

// Order matters here beyond looks, since the text written by OK follows it. A moved entry would
// change the texts the other tests expect.
TEST(DisplayDefinition, TheListsHoldTheHistoryAndTreatmentEntriesInOrder)
{
    QuiraVkMachine m;
    std::vector<std::string> history, treatments;
    runDisplayDefinition(m, "Any", [&](ScriptedUser&, DialogSteps& steps, HWND d) {
        history = steps.entries(d, kHistoryList);
        treatments = steps.entries(d, kTreatmentList);
        steps.click(d, IDCANCEL);
    });
    EXPECT_EQ(history, (std::vector<std::string>{"Parallel Citation - (", "Affirmed - a", "Connected Case - cc",
                                                 "Dismissed - Dm", "Modified - m", "Reversed - r", "Same Case - s",
                                                 "Superceded - Su", "Vacated - v"}));
    EXPECT_EQ(treatments, (std::vector<std::string>{"Criticized - c", "Distinguished - d", "Explained - e",
                                                    "Examiner's Decision - Ex", "Followed - f", "Harmonized - ha",
                                                    "Dissenting Opinion - j", "Limited - L", "Limited in Part - Lp",
                                                    "Overruled - o", "Parallel - p", "Questioned - q", "Valid - Va",
                                                    "Void - Vo", "Void in Part - Vp"}));
}

TEST(DisplayDefinition, SelectNegativeAddsToTheSelectionAndClearEmptiesBothLists)
{
    struct Row {
        std::string opened;
        std::vector<int> buttons;
        std::string written;
    };
    // Buttons are pressed in the order given. "a,Ex" keeps its two codes and gains the nine
    // negative ones, eleven in the written text. The last two rows press the same buttons in
    // opposite order: Clear first leaves the nine negative codes, Clear last leaves "Any".
    const std::vector<Row> rows = {
        {"Any", {kSelectNegativeButton}, "m,r,Su,v,c,o,q,Vo,Vp"},
        {"a,Ex", {kSelectNegativeButton}, "a,m,r,Su,v,c,Ex,o,q,Vo,Vp"},  // nothing is deselected
        {"a,cc,o", {kClearButton}, "Any"},
        {"a,cc,o", {kClearButton, kSelectNegativeButton}, "m,r,Su,v,c,o,q,Vo,Vp"},
        {"Any", {kSelectNegativeButton, kClearButton}, "Any"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("opened with \"" + row.opened + "\"");
        QuiraVkMachine m;
        const Defined defined = runDisplayDefinition(m, row.opened, [&](ScriptedUser&, DialogSteps& steps, HWND d) {
            for (int button : row.buttons)
                steps.click(d, button);
            steps.click(d, IDOK);
        });
        EXPECT_EQ(defined.result, 1);
        EXPECT_EQ(defined.selection, row.written);
    }
}

// Clear empties both lists before Cancel, so the lists and the text differ when the dialog closes.
// The unchanged "a,cc,o" then shows that Cancel writes nothing back.
TEST(DisplayDefinition, CancelKeepsTheTextAndHelpOpensItsTopic)
{
    QuiraVkMachine m;
    const Defined defined = runDisplayDefinition(m, "a,cc,o", [](ScriptedUser&, DialogSteps& steps, HWND d) {
        steps.click(d, kClearButton);
        steps.click(d, 1002);
        steps.click(d, IDCANCEL);
    });
    EXPECT_EQ(defined.result, 2);
    EXPECT_EQ(defined.selection, "a,cc,o");
    const auto help = m.machine.events().ofKind("help");
    // Fatal, because the lines below read the first event and there must be one.
    ASSERT_EQ(help.size(), 1u);
    EXPECT_EQ(help[0].get("file"), "quira-vk.hlp");
    EXPECT_EQ(help[0].get("context"), "1640");
}

// Here the exported procedure is given straight to DialogBoxParam instead of going through
// defineRuzaruvuSelection. The buffer travels as the dialog's initial parameter, and the result is
// read from the same buffer, "Any" going in and "q" coming out.
TEST(DisplayDefinition, TheExportedProcedureRunsTheDialog)
{
    using DialogProcedure = BOOL (*)(HWND, UINT, WPARAM, LPARAM);
    QuiraVkMachine m;
    int result = 0;
    char buffer[kSelectionBytes] = "Any";
    m.run([&](const LoadedLibrary& lib) {
        const auto procedure = lib.proc<DialogProcedure>("QUIRARUZARUVUDLGBOX");
        const HWND owner = makeCallerWindow("Options");
        m.user([](ScriptedUser& u, DialogSteps& steps) {
            const HWND d = u.waitActive(WindowQuery::parse("[DIALOG:1200]"));
            steps.chooseEntry(d, kTreatmentList, "Questioned");
            steps.click(d, IDOK);
        });
        result = DialogBoxParam(lib.handle, MAKEINTRESOURCE(kDisplayDefinitionDialog), owner, procedure,
                                reinterpret_cast<LPARAM>(buffer));
        m.finishUsers();
        DestroyWindow(owner);
    });
    EXPECT_EQ(result, 1);
    EXPECT_STREQ(buffer, "q");
}

TEST(DisplayDefinition, LooksLikeAWindowsDialog)
{
    QuiraVkMachine m;
    platform::gdi::GoldenResult golden;
    // The picture is taken and compared inside the script, while the dialog is still on the
    // screen; the verdict is checked after it has closed. The opening text selects entries in both
    // lists.
    runDisplayDefinition(m, "a,cc,o", [&](ScriptedUser&, DialogSteps& steps, HWND d) {
        if (auto shot = platform::user::snapshotWindow(d))
            golden = platform::gdi::compareWithGolden(
                *shot, platform::gdi::sourceTreePath("core/dialogs/ruzaruvu/tests/golden/display-definition.png"));
        steps.click(d, IDCANCEL);
    });
    EXPECT_TRUE(golden.matches) << golden.message;
}
