// The standard controls inside a dialog: what they hold, what a person's
// choice tells the dialog, and what a program's choice does not.
#include "platform/user/controls/list_box.h"
#include "platform/user/controls/scroll_api.h"
#include "platform/user/dialogs/tests/dialog_test_support.h"

#include <cstring>

using namespace dialogtest;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

namespace {

// LB_GETTEXT is given no buffer size, so entries must stay below 64 characters. A count of LB_ERR
// (-1) gives an empty result.
std::vector<std::string> listTexts(HWND dialog, int id)
{
    std::vector<std::string> out;
    LRESULT n = SendDlgItemMessage(dialog, id, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
        char buffer[64] = {};
        SendDlgItemMessage(dialog, id, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
        out.emplace_back(buffer);
    }
    return out;
}

LPARAM text(const char* s) { return reinterpret_cast<LPARAM>(s); }

// Runs the lists dialog; `init` fills it, the user acts, the dialog ends on Cancel.
void runLists(DialogTest& t, HINSTANCE module, const std::function<void(HWND)>& init)
{
    // `init` is captured by value because the handler is stored in the task's log. It must be in
    // place before the dialog is created, as WM_INITDIALOG arrives inside DialogBoxParam; any
    // handler set earlier is replaced.
    logOfThisTask().handler = [init](HWND dialog, UINT message, WPARAM, LPARAM) -> std::optional<BOOL> {
        if (message == WM_INITDIALOG)
            init(dialog);
        return std::nullopt;
    };
    // Blocks until the dialog ends, so the user's script has to be set up before runLists is
    // called.
    DialogBoxParam(module, MAKEINTRESOURCE(IDD_LISTS), 0, recordingDialogProc, 0);
    (void)t;
}

}  // namespace

TEST_F(DialogTest, ListBoxesSortFindWithWrapAroundAndKeepTabStopsInDialogUnits)
{
    std::vector<std::string> sorted, unsorted;
    std::vector<LRESULT> found;
    LRESULT tabsWithout = -9, tabsWith = -9, emptyFind = -9;
    std::vector<int> stops;
    run([&](HINSTANCE module) {
        user([](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse("[DIALOG:300]"));
            // The user only closes the dialog; everything this test checks is gathered while
            // WM_INITDIALOG is handled.
            steps.click(d, IDCANCEL);
        });
        runLists(*this, module, [&](HWND d) {
            // Both lists get the same entries in the same order, so a difference between them
            // comes from the lists themselves.
            for (const char* s : {"gamma", "Alpha", "beta", "alpha;LIB\tmore", "Delta"}) {
                SendDlgItemMessage(d, 401, LB_ADDSTRING, 0, text(s));
                SendDlgItemMessage(d, 403, LB_ADDSTRING, 0, text(s));
            }
            sorted = listTexts(d, 401);
            unsorted = listTexts(d, 403);
            // The search begins after the given index. In the sorted list, "al" after 0 finds
            // entry 1, "al" after 1 runs past the end and finds entry 0, and "b" after 3 passes 4,
            // 0 and 1 before it finds 2.
            for (auto [start, prefix] : std::vector<std::pair<int, const char*>>{
                     {-1, "AL"}, {0, "al"}, {1, "al"}, {3, "b"}, {4, "BETA"}, {-1, "zeta"}})
                found.push_back(SendDlgItemMessage(d, 401, LB_FINDSTRING, static_cast<WPARAM>(start), text(prefix)));
            // An empty prefix counts as no match, although every text begins with it.
            emptyFind = SendDlgItemMessage(d, 401, LB_FINDSTRING, static_cast<WPARAM>(-1), text(""));
            // LB_SETTABSTOPS takes an array of 16-bit integers here, hence int16_t.
            int16_t units[] = {2, 70};
            tabsWith = SendDlgItemMessage(d, 401, LB_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(units));
            tabsWithout = SendDlgItemMessage(d, 403, LB_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(units));
            stops = platform::user::listBoxTabStops(GetDlgItem(d, 401));
        });
    });
    // The order ignores case: by character code "Delta" would come before "beta". "Alpha" precedes
    // "alpha;LIB" because it is the shorter of two texts that otherwise agree.
    EXPECT_EQ(sorted, (std::vector<std::string>{"Alpha", "alpha;LIB\tmore", "beta", "Delta", "gamma"}));
    EXPECT_EQ(unsorted, (std::vector<std::string>{"gamma", "Alpha", "beta", "alpha;LIB\tmore", "Delta"}));
    EXPECT_EQ(found, (std::vector<LRESULT>{0, 1, 0, 2, 2, LB_ERR})) << "after the start, wrapping to the top";
    EXPECT_EQ(emptyFind, LB_ERR);
    EXPECT_EQ(tabsWith, TRUE);
    EXPECT_EQ(tabsWithout, FALSE) << "tab stops need LBS_USETABSTOPS";
    // 2 * 8 / 4 = 4 and 70 * 8 / 4 = 140 pixels.
    EXPECT_EQ(stops, (std::vector<int>{4, 140})) << "a quarter of the 8-pixel average width per unit";
}

TEST_F(DialogTest, MultipleSelectionListsKeepEachEntrysStateAndSingleOnesRefuseIt)
{
    std::vector<int16_t> items;
    LRESULT count = 0, singleItems = 0, singleSetSel = 0, multiSetCurSel = 0;
    std::vector<std::string> chosenByUser;
    std::string commands;
    run([&](HINSTANCE module) {
        logOfThisTask().codes = {BN_CLICKED, LBN_SELCHANGE};
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse("[DIALOG:300]"));
            steps.chooseEntry(d, 402, "three");
            steps.chooseEntry(d, 402, "one");  // already selected: left as it is
            // Read before Cancel, while the list still exists.
            chosenByUser = steps.selectedEntries(d, 402);
            steps.click(d, IDCANCEL);
        });
        runLists(*this, module, [&](HWND d) {
            for (const char* s : {"one", "two", "three", "four"})
                SendDlgItemMessage(d, 402, LB_ADDSTRING, 0, text(s));
            SendDlgItemMessage(d, 401, LB_ADDSTRING, 0, text("single"));
            // LB_SETSEL takes the state in wParam and the index in lParam, so these two calls
            // select "one" and "four".
            SendDlgItemMessage(d, 402, LB_SETSEL, TRUE, 0);
            SendDlgItemMessage(d, 402, LB_SETSEL, TRUE, 3);
            count = SendDlgItemMessage(d, 402, LB_GETSELCOUNT, 0, 0);
            int16_t buffer[8] = {};
            LRESULT n = SendDlgItemMessage(d, 402, LB_GETSELITEMS, 8, reinterpret_cast<LPARAM>(buffer));
            // LB_ERR is -1 and would put the end of the range before its beginning, hence the
            // lower bound of 0.
            items.assign(buffer, buffer + std::max<LRESULT>(n, 0));
            singleItems = SendDlgItemMessage(d, 401, LB_GETSELITEMS, 8, reinterpret_cast<LPARAM>(buffer));
            singleSetSel = SendDlgItemMessage(d, 401, LB_SETSEL, TRUE, 0);
            // The refused LB_SETCURSEL must also leave the selection alone: the user later still
            // finds "one" and "four" selected.
            multiSetCurSel = SendDlgItemMessage(d, 402, LB_SETCURSEL, 1, 0);
        });
        commands = joined(logOfThisTask().lines);
    });
    EXPECT_EQ(count, 2);
    EXPECT_EQ(items, (std::vector<int16_t>{0, 3}));
    EXPECT_EQ(singleItems, LB_ERR) << "LB_GETSELITEMS works only on multiple-selection lists";
    EXPECT_EQ(singleSetSel, LB_ERR);
    EXPECT_EQ(multiSetCurSel, LB_ERR);
    // The entries come in list order, not in the order they were chosen: "three" was clicked last
    // but stands before "four".
    EXPECT_EQ(chosenByUser, (std::vector<std::string>{"one", "three", "four"}));
    // Each command shows the control's id and the notification code: 1 is LBN_SELCHANGE, and 0 is
    // BN_CLICKED from Cancel (id 2). The LB_SETSEL calls during init left no line.
    EXPECT_EQ(commands, "init(401) command(402,1) command(2,0)") << "one notification: the click on \"three\"";
}

TEST_F(DialogTest, APersonsChoiceNotifiesAndAProgramsDoesNot)
{
    std::string commands, listChoice, comboChoice, comboText;
    run([&](HINSTANCE module) {
        // LBN_SELCHANGE and CBN_SELCHANGE are both 1, so this one entry covers the combo box as
        // well.
        logOfThisTask().codes = {BN_CLICKED, LBN_SELCHANGE, LBN_DBLCLK};
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse("[DIALOG:300]"));
            steps.chooseEntry(d, 401, "ch");
            // Sorted, the combo holds "Ami Pro 3.0", "None", "Word 6.0" and "WordPerfect 6.1"; the
            // space sorts before "P", so "w" finds "Word 6.0".
            steps.chooseEntry(d, 404, "w");
            listChoice = steps.selection(d, 401);
            comboChoice = steps.selection(d, 404);
            comboText = steps.text(d, 404);
            steps.click(d, IDCANCEL);
        });
        runLists(*this, module, [&](HWND d) {
            for (const char* s : {"apple", "cherry", "banana"})
                SendDlgItemMessage(d, 401, LB_ADDSTRING, 0, text(s));
            for (const char* s : {"Word 6.0", "Ami Pro 3.0", "WordPerfect 6.1", "None"})
                SendDlgItemMessage(d, 404, CB_ADDSTRING, 0, text(s));
            // Both controls start on their first entry, "apple" and "Ami Pro 3.0", so the user's
            // choices are real changes of selection.
            SendDlgItemMessage(d, 401, LB_SETCURSEL, 0, 0);
            SendDlgItemMessage(d, 404, CB_SETCURSEL, 0, 0);
        });
        commands = joined(logOfThisTask().lines);
    });
    EXPECT_EQ(listChoice, "cherry");
    EXPECT_EQ(comboChoice, "Word 6.0") << "the sorted combo's first entry beginning with w";
    EXPECT_EQ(comboText, "Word 6.0");
    // LB_SETCURSEL and CB_SETCURSEL said nothing; the clicks did.
    EXPECT_EQ(commands, "init(401) command(401,1) command(404,1) command(2,0)");
}

TEST_F(DialogTest, AComboBoxOpensItsListAndReportsTheChoice)
{
    std::vector<std::string> notes;
    run([&](HINSTANCE module) {
        // CBN_SELENDCANCEL is logged too, so a list closed without a choice would break the
        // expected sequence.
        logOfThisTask().codes = {BN_CLICKED, CBN_SELCHANGE, CBN_DROPDOWN, CBN_CLOSEUP, CBN_SELENDOK, CBN_SELENDCANCEL};
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse("[DIALOG:300]"));
            steps.chooseIndex(d, 404, 8);  // beyond the six entries the open list shows: the arrow keys get there
            steps.chooseIndex(d, 404, 4);  // the open list now shows entries 3 to 8: a click
            steps.click(d, IDCANCEL);
        });
        runLists(*this, module, [&](HWND d) {
            // Ten entries, more than the open list shows, so that index 8 is out of sight at
            // first.
            for (const char* s : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"})
                SendDlgItemMessage(d, 404, CB_ADDSTRING, 0, text(s));
        });
        notes = logOfThisTask().lines;
    });
    std::string all = joined(notes);
    // 7 is CBN_DROPDOWN, 9 CBN_SELENDOK and 8 CBN_CLOSEUP. Nothing is selected at first, so
    // reaching index 8 takes nine arrow presses, each with its own CBN_SELCHANGE (1).
    EXPECT_TRUE(contains(all, "init(401) command(404,7) command(404,1) command(404,1) command(404,1) command(404,1) "
                              "command(404,1) command(404,1) command(404,1) command(404,1) command(404,1) "
                              "command(404,9) command(404,8)"))
        << all;
    // The second choice is a click, so it reports a single CBN_SELCHANGE between opening and
    // closing.
    EXPECT_TRUE(contains(all, "command(404,7) command(404,1) command(404,9) command(404,8) command(2,0)")) << all;
}

TEST_F(DialogTest, ScrollBarArrowsTellTheDialogAndNeverMoveThemselves)
{
    std::vector<std::string> scrolls;
    int16_t positionAfter = -1;
    run([&](HINSTANCE module) {
        logOfThisTask().handler = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<BOOL> {
            // In this message layout the scroll code is in wParam and the bar's handle in the high
            // word of lParam.
            if (message == WM_VSCROLL && HIWORD(lParam) == GetDlgItem(dialog, 405)) {
                scrolls.push_back(std::to_string(wParam));
                // The handler reports the message as handled without calling SetScrollPos, so a
                // changed position could only come from the bar itself.
                return TRUE;
            }
            if (message == WM_COMMAND && wParam == IDCANCEL)
                positionAfter = GetScrollPos(GetDlgItem(dialog, 405), SB_CTL);
            return std::nullopt;
        };
        user([](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse("[DIALOG:300]"));
            HWND bar = steps.control(d, 405);
            RECT r{};
            GetClientRect(bar, &r);
            // The points lie halfway across the bar and two pixels inside its top and bottom
            // edges, which puts them on the arrows.
            u.click(bar, r.right / 2, 2);             // the upper arrow
            u.click(bar, r.right / 2, r.bottom - 2);  // the lower arrow
            steps.click(d, IDCANCEL);
        });
        // Called directly because runLists would replace the handler set above.
        DialogBoxParam(module, MAKEINTRESOURCE(IDD_LISTS), 0, recordingDialogProc, 0);
    });
    // Each click yields two messages, the line step and then SB_ENDSCROLL when the button is let
    // go.
    EXPECT_EQ(scrolls, (std::vector<std::string>{std::to_string(SB_LINEUP), std::to_string(SB_ENDSCROLL),
                                                 std::to_string(SB_LINEDOWN), std::to_string(SB_ENDSCROLL)}));
    // The variable starts at -1, so 0 also shows that the position was really read on Cancel.
    EXPECT_EQ(positionAfter, 0);
}

TEST_F(DialogTest, AnEditStopsAtItsLimitAndPastesFromTheClipboard)
{
    std::string typed, pasted;
    std::vector<std::string> notes;
    run([&](HINSTANCE module) {
        logOfThisTask().codes = {BN_CLICKED, EN_MAXTEXT};
        logOfThisTask().handler = [&](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> std::optional<BOOL> {
            if (message == WM_INITDIALOG)
                SendDlgItemMessage(dialog, 101, EM_LIMITTEXT, 5, 0);
            // Button 103 serves as the user's signal that typing is finished; the typed text is
            // read before the paste overwrites it.
            if (message == WM_COMMAND && wParam == 103) {
                char buffer[32] = {};
                GetDlgItemText(dialog, 101, buffer, sizeof buffer);
                typed = buffer;
                // The clipboard holds a text; pasting it replaces the selection.
                if (OpenClipboard(dialog)) {
                    EmptyClipboard();
                    // Eight bytes hold "paste" and its terminating null. Clipboard data has to be
                    // a movable block, unlocked before it is handed over.
                    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 8);
                    std::strcpy(static_cast<char*>(GlobalLock(h)), "paste");
                    GlobalUnlock(h);
                    // From here on the clipboard owns the block, so it is not freed here.
                    SetClipboardData(CF_TEXT, h);
                    CloseClipboard();
                }
                // The 16-bit form packs start and end into lParam; 0 to 0xFFFF selects the whole
                // text. Without the selection there would be no room, as "abcde" already fills the
                // limit of five.
                SendDlgItemMessage(dialog, 101, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
                SendDlgItemMessage(dialog, 101, WM_PASTE, 0, 0);
                GetDlgItemText(dialog, 101, buffer, sizeof buffer);
                pasted = buffer;
                // Empties the clipboard so that the text does not linger after the test.
                if (OpenClipboard(dialog)) {
                    EmptyClipboard();
                    CloseClipboard();
                }
            }
            return std::nullopt;
        };
        user([](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse("[DIALOG:100]"));
            steps.typeInto(d, 101, "abcdefg");
            steps.click(d, 103);
            steps.click(d, IDCANCEL);
        });
        DialogBoxParam(module, MAKEINTRESOURCE(IDD_FORM), 0, recordingDialogProc, 0);
        notes = logOfThisTask().lines;
    });
    EXPECT_EQ(typed, "abcde");
    EXPECT_EQ(pasted, "paste");
    // 1281 is EN_MAXTEXT (0x0501). Seven characters against a limit of five give two of them, and
    // the five-character paste adds none because it fits exactly.
    EXPECT_EQ(joined(notes), "init(101) command(101,1281) command(101,1281) command(103,0) command(2,0)")
        << "EN_MAXTEXT for each of the two characters past the limit";
}

TEST_F(DialogTest, ADropDownComboTakesTypedTextAndChosenEntries)
{
    std::string typed, chosen;
    std::string commands;
    run([&](HINSTANCE module) {
        logOfThisTask().codes = {BN_CLICKED, CBN_SELCHANGE, CBN_EDITCHANGE};
        user([&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse("[DIALOG:300]"));
            steps.typeInto(d, 406, "Wo");
            steps.typeInto(d, 406, "Lotus");
            // Read before chooseEntry puts the entry's text into the edit part.
            typed = steps.text(d, 406);
            // The prefix is matched without regard to case, so "ami" finds "Ami Pro 3.0".
            steps.chooseEntry(d, 406, "ami");
            chosen = steps.text(d, 406);
            steps.click(d, IDCANCEL);
        });
        runLists(*this, module, [&](HWND d) {
            for (const char* s : {"Word 6.0", "Ami Pro 3.0"})
                SendDlgItemMessage(d, 406, CB_ADDSTRING, 0, text(s));
        });
        commands = joined(logOfThisTask().lines);
    });
    EXPECT_EQ(typed, "Lotus") << "the second typing replaced the first";
    EXPECT_EQ(chosen, "Ami Pro 3.0");
    // The list box's LBN_KILLFOCUS shares its code with CBN_EDITCHANGE; then two
    // and five typed characters changed the edit part, and the click chose an entry.
    EXPECT_EQ(commands, "init(401) command(401,5) command(406,5) command(406,5) command(406,5) command(406,5) "
                        "command(406,5) command(406,5) command(406,5) command(406,1) command(2,0)");
}
