// The switcher as a dialog sees it: child windows of a host window that
// answers TSW_GETINFO and TSW_GETTAB, driven by messages, clicks and keys.
#include "tabsheet/tests/tabsheet_test_support.h"

#include "platform/user/controls/control_constants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

using namespace tabtest;
using Change = TabHost::Change;

namespace {

// 0x08 | 0x40 | 0x80 = 0xC8.
constexpr int16_t kMnemonics3DNotice = TSWF_MNEMONICS | TSWF_3D | TSWF_FIRSTPAINTNOTICE;

// Gives each test its own machine and runs the test body inside it with the library loaded, so no
// switcher list or font carries over from one test to the next.
class Switcher : public ::testing::Test {
protected:
    // The library lives as long as the lambda: it is loaded before the body and let go after it,
    // so a body must destroy its windows itself. A failed ASSERT_TRUE leaves the lambda and the
    // body does not run.
    void run(const std::function<void()>& body)
    {
        tm.m.run("main", [&] {
            LoadedTabsheet lib;
            ASSERT_TRUE(lib.registered);
            body();
        });
    }
    TabsheetMachine tm;
};

// The five mnemonics C, G, B, P and Q all differ, so a typed letter can mean one tab at most.
std::vector<TestTab> fiveTabs() { return {{"&Citation"}, {"&Get"}, {"&Boolean"}, {"&PROSA"}, {"&QUIRACITE"}}; }

// The casts cut each coordinate to its 16-bit half, so a negative one cannot spill into the other.
LPARAM at(int x, int y) { return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)); }

// Sent, not posted: the selection and its notice to the parent are over when this returns, and the
// tests can check the changes at once.
void click(HWND w, int x, int y) { SendMessage(w, WM_LBUTTONDOWN, MK_LBUTTON, at(x, y)); }

}  // namespace

TEST_F(Switcher, CreationAsksForTheSettingsOnceAndForTabsUntilTheAnswerIsZero)
{
    run([&] {
        TabHost host;
        host.tabs = {{"&General"}, {"&Citations"}, {"&Sources"}};
        HWND h = makeHost(host);
        HWND s = makeSwitcher(h, 10, 10, 300, 23);
        ASSERT_NE(s, 0);
        EXPECT_EQ(host.infoRequests, 1);
        // Three tabs take four requests: the zero answer for index 3 is what ends the asking.
        EXPECT_EQ(host.tabRequests, (std::vector<int>{0, 1, 2, 3}));
        for (WPARAM id : host.idsSeen)
            EXPECT_EQ(id, kSwitcherId) << "wParam is the switcher's id";
        EXPECT_EQ(SendMessage(s, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS | DLGC_WANTCHARS) << "arrow keys and characters";
        // Creation alone is no change of tab. The notice of the current tab waits for the first
        // paint, and then comes only if the parent asked for it.
        EXPECT_TRUE(host.changes.empty());
        DestroyWindow(h);
    });
}

TEST_F(Switcher, TheFirstPaintTellsTheParentTheCurrentTabOnce)
{
    // One set of parent settings and the notices expected after two paints.
    struct Row {
        int16_t flags;
        int16_t current;
        std::vector<Change> expected;
    };
    // The notice carries the current tab in both words, hence {2, 2} and {1, 1}. 0xD8 is 0xC8 with
    // the bit 0x10 added, which has no TSWF_ constant and must not disturb the others.
    const Row rows[] = {
        {kMnemonics3DNotice, 2, {{2, 2}}},
        {TSWF_MNEMONICS | TSWF_3D, 2, {}},
        {static_cast<int16_t>(0xD8), 1, {{1, 1}}},  // what the core library's dialogs ask for
    };
    run([&] {
        for (const Row& r : rows) {
            TabHost host;
            host.info = {1, r.current, r.flags, kBorderId};
            host.tabs = fiveTabs();
            HWND h = makeHost(host);
            HWND s = makeSwitcher(h, 10, 10, 300, 23);
            EXPECT_TRUE(host.changes.empty()) << "nothing before the first paint";
            // Paints at once. The switcher is then invalidated and painted a second time, which
            // would give a second notice if the first had not cleared its flag.
            UpdateWindow(s);
            InvalidateRect(s, nullptr, TRUE);
            UpdateWindow(s);
            // Lets anything still queued run, so that a late notice would be counted too.
            pumpMessages();
            EXPECT_EQ(describe(host.changes), describe(r.expected)) << "flags " << r.flags;
            DestroyWindow(h);
        }
    });
}

TEST_F(Switcher, ChoosingTheCurrentTabAgainSendsNothing)
{
    run([&] {
        TabHost host;
        host.info = {1, 1, TSWF_MNEMONICS, kBorderId};
        host.tabs = fiveTabs();
        HWND h = makeHost(host);
        HWND s = makeSwitcher(h, 0, 0, 300, 23);  // tabs 60 pixels wide
        // One row of five in 300 pixels makes tabs of (300 - 10 + 10) / 5 = 60, so x = 70 falls on
        // tab 1, the current one.
        click(s, 70, 10);
        _TABSWITCH(kBorderId, 1, 1);
        // "G" belongs to tab 1 itself. The search tries 2, 3, 4 and 0 before it comes back to it,
        // and selectTab then finds nothing to change.
        SendMessage(s, WM_CHAR, 'g', 0);
        EXPECT_EQ(_FTABSWITCHERACCEL(h, 'G'), 1) << "the tab is found, though it is current";
        EXPECT_EQ(describe(host.changes), "none");
        // selectTab moves the focus before it compares the tab with the current one.
        EXPECT_EQ(GetFocus(), s) << "choosing it still gives the switcher the focus";
        // 130 / 60 = 2, a tab that is not current: this shows that the silence before was not a
        // dead switcher.
        click(s, 130, 10);
        EXPECT_EQ(describe(host.changes), "(1->2)");
        DestroyWindow(h);
    });
}

TEST_F(Switcher, ClicksSelectTabsAndTurnTheRows)
{
    // Five tabs in two rows of three: tabs 100 pixels wide, rows 20 high;
    // tabs 3 and 4 stand in the top row, shifted 10 pixels right, over 0, 1, 2.
    struct Row {
        // A point in the switcher's client area, and the whole history of changes expected after
        // the click on it.
        int x, y;
        const char* after;
    };
    // The clicks build on one another, so their order matters. At (15, 5) the shift of 10 leaves
    // 5, column 0 of a top row that starts with tab 3. After the turn the same point means tab 0.
    // At (250, 5) column 2 gives 3 + 2 = 5, past the last tab, and at (120, 5) column 1 gives tab
    // 4.
    const Row clicks[] = {
        {15, 5, "(0->3)"},                // the top row: its rows come down
        {15, 5, "(0->3)(3->0)"},          // and now 0, 1, 2 are on top again
        {150, 30, "(0->3)(3->0)(0->1)"},  // the bottom row stays where it is
        {250, 5, "(0->3)(3->0)(0->1)"},   // no tab in the top row's third place
        {5, 5, "(0->3)(3->0)(0->1)"},     // left of the shifted row
        {150, 41, "(0->3)(3->0)(0->1)"},  // below the rows
        {250, 30, "(0->3)(3->0)(0->1)"},  // tab 2 is disabled
        {120, 5, "(0->3)(3->0)(0->1)(1->4)"},
    };
    run([&] {
        TabHost host;
        host.info = {2, 0, TSWF_MNEMONICS, kBorderId};
        host.tabs = fiveTabs();
        host.tabs[2].enabled = false;
        HWND h = makeHost(host);
        // The switcher stands at (20, 20) in its host, while the clicks count from its own corner.
        // Its size gives the numbers above: (310 - 20 + 10) / 3 = 100 and (43 - 3) / 2 = 20.
        HWND s = makeSwitcher(h, 20, 20, 310, 43);
        for (const Row& c : clicks) {
            click(s, c.x, c.y);
            EXPECT_EQ(describe(host.changes), c.after) << "click at " << c.x << "," << c.y;
        }
        EXPECT_EQ(GetFocus(), s);
        DestroyWindow(h);
    });
}

TEST_F(Switcher, ArrowKeysMoveOnTheirReleaseWrappingAndSkipping)
{
    // Six tabs in two rows of three; tab 4 is disabled.
    struct Row {
        // One message and the tab that must be current after it, which is also where the next
        // message starts from.
        UINT message;
        WPARAM code;
        int current;  // after the message
    };
    // A sequence, not separate cases. Left from tab 5 first reaches the disabled 4 and goes on to
    // 3, and code 39 from 3 passes 4 again to reach 5. The last two releases are no arrow keys:
    // they go to DefWindowProc and move nothing.
    const Row keys[] = {
        {WM_KEYDOWN, VK_RIGHT, 0},                                                    // the press does nothing
        {WM_KEYUP, VK_RIGHT, 1},   {WM_KEYUP, VK_RIGHT, 2}, {WM_KEYUP, VK_RIGHT, 0},  // wraps within the row
        {WM_KEYUP, VK_LEFT, 2},    {WM_KEYUP, VK_DOWN, 5},  {WM_KEYUP, VK_DOWN, 2},   // from the last row to the first
        {WM_KEYUP, VK_UP, 5},      {WM_KEYUP, VK_LEFT, 3},                            // passes the disabled tab 4
        {WM_CHAR, 39, 5},                                                             // "'" has the right arrow's code
        {WM_CHAR, 37, 3},                                                             // "%": left
        {WM_CHAR, 38, 0},                                                             // "&": up
        {WM_CHAR, 40, 3},                                                             // "(": down
        {WM_KEYUP, VK_HOME, 3},    {WM_KEYUP, 'Q', 3},
    };
    run([&] {
        TabHost host;
        // Without TSWF_MNEMONICS the first characters are the mnemonics. None of these labels
        // begins with one of the characters sent, so any movement comes from the arrow codes.
        host.info = {2, 0, 0, kBorderId};
        host.tabs = {{"One"}, {"Two"}, {"Three"}, {"Four"}, {"Five", false}, {"Six"}};
        HWND h = makeHost(host);
        HWND s = makeSwitcher(h, 0, 0, 310, 43);
        int current = 0;
        for (const Row& k : keys) {
            // The count before the message tells "no notice" apart from "one more notice", which
            // the last entry alone could not.
            size_t before = host.changes.size();
            SendMessage(s, k.message, k.code, 0);
            if (k.current == current) {
                EXPECT_EQ(host.changes.size(), before) << "message " << k.message << " code " << k.code;
            } else {
                // ASSERT rather than EXPECT, because back() below needs at least one entry.
                ASSERT_EQ(host.changes.size(), before + 1) << "message " << k.message << " code " << k.code;
                EXPECT_EQ(host.changes.back(), (Change{current, k.current}))
                    << "message " << k.message << " code " << k.code << ": " << describe(host.changes);
            }
            current = k.current;
        }
        DestroyWindow(h);
    });
}

TEST_F(Switcher, TypedKeysReachTheFocusedSwitcher)
{
    run([&] {
        TabHost host;
        host.info = {1, 0, TSWF_MNEMONICS, kBorderId};
        host.tabs = {{"&General"}, {"&Citations"}, {"&Sources"}, {"Save/&Download"}};
        HWND h = makeHost(host);
        HWND s = makeSwitcher(h, 0, 0, 300, 23);
        // Simulated keys go to the window with the focus, so this must come before them.
        SetFocus(s);
        // The press gives WM_KEYDOWN, which the switcher ignores, and the release WM_KEYUP, which
        // moves. An arrow key makes no WM_CHAR, so the move is not made twice.
        keybd_event(VK_RIGHT, 0, 0, 0);
        keybd_event(VK_RIGHT, 0, KEYEVENTF_KEYUP, 0);
        pumpMessages();
        EXPECT_EQ(describe(host.changes), "(0->1)") << "one move for a press and its release";
        // Typed without Shift this arrives as a small "d", and mnemonicKey raises both sides to
        // upper case. The mnemonic is inside the label, at index 5 of "Save/Download".
        keybd_event('D', 0, 0, 0);
        keybd_event('D', 0, KEYEVENTF_KEYUP, 0);
        pumpMessages();
        EXPECT_EQ(describe(host.changes), "(0->1)(1->3)") << "a typed mnemonic";
        DestroyWindow(h);
    });
}

TEST_F(Switcher, MnemonicsSearchOnFromTheCurrentTabAndSkipDisabledTabs)
{
    // A set of tabs with the current one, a typed character and the tab it must lead to.
    struct Row {
        const char* what;
        std::vector<TestTab> tabs;
        int16_t flags;
        int current;
        char typed;
        int expected;  // -1: no change
    };
    // Every case gets a switcher of its own, so these are independent. With tab 1 of three
    // current, "a" tries 2 first; with tab 2 current, (2 + 1) % 3 = 0 comes first. "Fish && Chips"
    // is shown with one "&" and has no mnemonic. In the last case the label marks 0xC9 and the
    // typed 0xE9 becomes 0xC9 in upper case.
    const Row rows[] = {
        {"the marked letter", {{"&Alpha"}, {"&Beta"}, {"Gamm&a"}}, TSWF_MNEMONICS, 0, 'b', 1},
        {"upper and lower case are one", {{"&Alpha"}, {"&Beta"}}, TSWF_MNEMONICS, 0, 'B', 1},
        {"the search starts after the current tab", {{"&Alpha"}, {"&Add"}, {"&Ask"}}, TSWF_MNEMONICS, 1, 'a', 2},
        {"and wraps round", {{"&Alpha"}, {"&Add"}, {"&Ask"}}, TSWF_MNEMONICS, 2, 'a', 0},
        {"a disabled tab does not count", {{"&Alpha"}, {"&Beta", false}, {"&Bravo"}}, TSWF_MNEMONICS, 0, 'b', 2},
        {"\"&&\" is no mnemonic", {{"&Alpha"}, {"Fish && Chips"}}, TSWF_MNEMONICS, 0, 'f', -1},
        {"without the flag, the first character", {{"Alpha"}, {"Beta"}, {"&Gamma"}}, 0, 0, 'b', 1},
        {"without the flag an ampersand is a character", {{"Alpha"}, {"Beta"}, {"&Gamma"}}, 0, 0, 'g', -1},
        {"a letter of no tab", {{"&Alpha"}, {"&Beta"}}, TSWF_MNEMONICS, 0, 'z', -1},
        {"characters above 127 in ANSI upper case", {{"&Alpha"}, {"&\xC9t\xE9"}}, TSWF_MNEMONICS, 0, '\xE9', 1},
    };
    run([&] {
        for (const Row& r : rows) {
            TabHost host;
            host.info = {1, static_cast<int16_t>(r.current), r.flags, kBorderId};
            host.tabs = r.tabs;
            HWND h = makeHost(host);
            HWND s = makeSwitcher(h, 0, 0, 300, 23);
            // Where char is signed, '\xE9' would widen to a value with its high bits set. The cast
            // sends it as 0xE9, as a real WM_CHAR would.
            SendMessage(s, WM_CHAR, static_cast<unsigned char>(r.typed), 0);
            std::vector<Change> expected;
            // No entry is expected for -1, and the comparison then demands that the parent heard
            // nothing.
            if (r.expected >= 0)
                expected.push_back({r.current, r.expected});
            EXPECT_EQ(describe(host.changes), describe(expected)) << r.what;
            DestroyWindow(h);
        }
    });
}

TEST_F(Switcher, AltAndAMnemonicSelectThroughTheAcceleratorCheck)
{
    run([&] {
        TabHost host;
        host.info = {1, 0, kMnemonics3DNotice, kBorderId};
        host.tabs = {{"&General"}, {"&Citations"}, {"Fish && Chips"}, {"&Xylophone", false}};
        HWND h = makeHost(host);
        HWND s = makeSwitcher(h, 0, 0, 300, 23);
        ASSERT_NE(s, 0);
        // The focus starts on the host, so that the later check proves that the switcher took it.
        SetFocus(h);
        // Holds Alt down around the key, so that the key arrives as a system key and not as a
        // plain character.
        auto altWith = [](BYTE key) {
            keybd_event(VK_MENU, 0, 0, 0);
            keybd_event(key, 0, 0, 0);
            keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
            keybd_event(VK_MENU, 0, KEYEVENTF_KEYUP, 0);
            pumpMessages();
        };
        // The first paint has to happen before the list is cleared. Otherwise its notice would
        // turn up later among the changes checked below.
        pumpMessages();
        host.changes.clear();  // the first-paint notice
        altWith('C');
        EXPECT_EQ(describe(host.changes), "(0->1)");
        EXPECT_EQ(GetFocus(), s) << "the switcher takes the focus";
        altWith('F');  // "&&" is no mnemonic
        altWith('X');  // a disabled tab
        altWith('Q');  // nobody's
        EXPECT_EQ(describe(host.changes), "(0->1)");
        // One answer for each of the four keys: "C" selected a tab, the other three found none.
        EXPECT_EQ(host.accelAnswers, (std::vector<int>{1, 0, 0, 0}));
        // "G" is the mnemonic of a tab that does exist, so the 0 comes from the parent alone.
        EXPECT_EQ(_FTABSWITCHERACCEL(GetDesktopWindow(), 'g'), 0) << "only switchers of that window";
        DestroyWindow(h);
    });
}

TEST_F(Switcher, OnlyTheCurrentTabIsEnabledWhenTheParentSaysSo)
{
    run([&] {
        TabHost host;
        host.info = {1, 2, TSWF_ONLYCURRENTENABLED | TSWF_MNEMONICS, kBorderId};
        host.tabs = fiveTabs();
        HWND h = makeHost(host);
        HWND s = makeSwitcher(h, 0, 0, 300, 23);
        // x = 10 is on tab 0, which is disabled like all but tab 2.
        click(s, 10, 10);
        // The move tries 3, 4, 0 and 1, is refused by each and ends where it began, at tab 2.
        SendMessage(s, WM_KEYUP, VK_RIGHT, 0);
        SendMessage(s, WM_CHAR, 'c', 0);
        EXPECT_EQ(_FTABSWITCHERACCEL(h, 'c'), 0);
        EXPECT_EQ(describe(host.changes), "none");
        // The enabled flag binds clicks, arrow keys and mnemonics; selectTab itself checks no more
        // than the range of the tab.
        _TABSWITCH(kBorderId, 0, 0);  // the program may still bring a page forward
        EXPECT_EQ(describe(host.changes), "(2->0)");
        DestroyWindow(h);
    });
}

TEST_F(Switcher, ChosenRowsLowerTheControlAndKeepItsBottomEdge)
{
    run([&] {
        // The widest label in the switcher's bold font.
        HDC dc = CreateCompatibleDC(0);
        // Must ask for the same font as the switcher's, since the widths and the row heights
        // expected below are measured with it.
        HFONT bold = CreateFont(-11, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                DEFAULT_QUALITY, VARIABLE_PITCH | FF_SWISS, "");
        HGDIOBJ old = SelectObject(dc, bold);
        const char* labels[] = {"Citation", "Get", "Boolean", "PROSA", "QUIRACITE"};
        int slot = 0;
        for (const char* l : labels)
            slot = std::max<int>(slot, LOWORD(GetTextExtent(dc, l, static_cast<int>(std::strlen(l)))));
        // Hides the fixture's `tm` for the rest of this body: below, tm.tmHeight is the text
        // height.
        TEXTMETRIC tm{};
        GetTextMetrics(dc, &tm);
        // The old font goes back first, because a font must not be deleted while it is selected
        // into a device context.
        SelectObject(dc, old);
        DeleteObject(bold);
        DeleteDC(dc);

        // Counting in half slots allows widths such as three and a half slots without fractions.
        struct Row {
            int width;  // in slots, times two
            int rows;
        };
        // Seven halves hold 3 whole slots, so five tabs need 2 rows; five halves hold 2 and need 3
        // rows; ten halves hold 5 and need 1.
        for (Row r : {Row{7, 2}, Row{5, 3}, Row{10, 1}}) {
            TabHost host;
            host.info = {TSW_ROWS_CHOOSE, 0, TSWF_MNEMONICS, kBorderId};
            host.tabs = fiveTabs();
            HWND h = makeHost(host);
            int width = slot * r.width / 2;
            // 200 pixels are meant to be more than the rows need, so that the switcher has height
            // to give up.
            HWND s = makeSwitcher(h, 10, 20, width, 200);
            RECT client{};
            GetClientRect(s, &client);
            EXPECT_EQ(client.bottom, r.rows * 2 * tm.tmHeight) << r.rows << " rows, two text heights each";
            // The bottom edge is taken from client to screen to the host's coordinates. It started
            // at 20 + 200 = 220, so the height given up must have gone from the top.
            POINT bottom{0, client.bottom};
            ClientToScreen(s, &bottom);
            ScreenToClient(h, &bottom);
            EXPECT_EQ(bottom.y, 220) << "the bottom edge stays";
            // The top row is the one after tab 0's: it starts with tab 3 in
            // two rows of three and with tab 2 in three rows of two; in one
            // row it is tab 0's own.
            click(s, 10 * (r.rows - 1) + 1, 1);
            // The click fell one pixel inside the top row, whose shift is 10 for two rows, 20 for
            // three and 0 for one. With a single row it hit tab 0, which is current already, so
            // nothing is sent.
            const char* expected = r.rows == 2 ? "(0->3)" : r.rows == 3 ? "(0->2)" : "none";
            EXPECT_EQ(describe(host.changes), expected) << r.rows << " rows";
            DestroyWindow(h);
        }
    });
}

TEST_F(Switcher, TabSwitchFindsTheSwitcherByItsBorderId)
{
    run([&] {
        TabHost one, two;
        one.tabs = two.tabs = fiveTabs();
        // The two switchers differ in nothing but this id, and it is what _TABSWITCH has to tell
        // them apart by.
        two.info.borderId = 2000;
        HWND h1 = makeHost(one);
        // No border window is made in this test: the lookup goes by the id the parent gave in
        // TSWINFO, not by a window.
        HWND s1 = makeSwitcher(h1, 0, 0, 300, 23);
        HWND h2 = makeHost(two);
        HWND s2 = makeSwitcher(h2, 0, 0, 300, 23);
        // The focus has to be on neither switcher, or the checks below could not show whether
        // _TABSWITCH moved it.
        SetFocus(h1);
        _TABSWITCH(2000, 3, 0);
        EXPECT_EQ(describe(two.changes), "(0->3)");
        EXPECT_EQ(GetFocus(), h1) << "without the flag the focus stays";
        _TABSWITCH(kBorderId, 4, 1);
        EXPECT_EQ(describe(one.changes), "(0->4)");
        EXPECT_EQ(GetFocus(), s1);
        // Five tabs run from 0 to 4, so 5 and -1 lie just outside on either side.
        _TABSWITCH(kBorderId, 5, 1);  // beyond the tabs
        _TABSWITCH(kBorderId, -1, 1);
        _TABSWITCH(3000, 1, 1);  // nobody's border
        EXPECT_EQ(describe(one.changes), "(0->4)");
        EXPECT_EQ(describe(two.changes), "(0->3)");
        EXPECT_NE(s2, 0);
        DestroyWindow(h1);
        DestroyWindow(h2);
    });
}

TEST_F(Switcher, PushAndPopIsolateANestedDialogsSwitchers)
{
    run([&] {
        TabHost outer, inner;
        outer.tabs = fiveTabs();
        inner.tabs = {{"&General"}, {"&Citations"}, {"&Sources"}, {"Save/&Download"}};
        // The two dialogs also share their border id, as both answer to kBorderId below. The list
        // alone decides which switcher is meant.
        outer.info.flags = inner.info.flags = TSWF_MNEMONICS;
        HWND ho = makeHost(outer);
        makeSwitcher(ho, 0, 0, 300, 23);
        makeBorder(ho, 0, 23, 300, 100);
        // Has to come before the nested switcher is created, so that the switcher enters a fresh
        // list and not the outer dialog's.
        PUSHTABDLG();
        HWND hi = makeHost(inner);
        makeSwitcher(hi, 0, 0, 300, 23);
        makeBorder(hi, 0, 23, 300, 100);
        _TABSWITCH(kBorderId, 2, 1);
        EXPECT_EQ(describe(inner.changes), "(0->2)") << "the nested dialog's switcher";
        // The outer dialog does have a tab with "G", so a search that ignored the lists would
        // answer 1.
        EXPECT_EQ(_FTABSWITCHERACCEL(ho, 'g'), 0) << "the outer dialog's switcher is set aside";
        // The nested windows go before the pop, while their own list is still the current one.
        DestroyWindow(hi);
        POPTABDLG();
        _TABSWITCH(kBorderId, 3, 1);
        EXPECT_EQ(describe(outer.changes), "(0->3)") << "back to the outer dialog";
        EXPECT_EQ(describe(inner.changes), "(0->2)");
        // Tab 3 is current now, and the search goes over 4 and 0 to find "Get" at 1.
        EXPECT_EQ(_FTABSWITCHERACCEL(ho, 'g'), 1);
        DestroyWindow(ho);
    });
}

TEST_F(Switcher, APushSavesOneLevelOnly)
{
    run([&] {
        TabHost first, second, third;
        first.tabs = second.tabs = third.tabs = fiveTabs();
        HWND h1 = makeHost(first);
        makeSwitcher(h1, 0, 0, 300, 23);
        makeBorder(h1, 0, 23, 300, 100);
        PUSHTABDLG();
        HWND h2 = makeHost(second);
        makeSwitcher(h2, 0, 0, 300, 23);
        makeBorder(h2, 0, 23, 300, 100);
        PUSHTABDLG();  // overwrites the slot that held the first level
        HWND h3 = makeHost(third);
        makeSwitcher(h3, 0, 0, 300, 23);
        makeBorder(h3, 0, 23, 300, 100);
        DestroyWindow(h3);
        POPTABDLG();
        // The pop brought back the second level, which the second push had saved.
        _TABSWITCH(kBorderId, 1, 0);
        EXPECT_EQ(describe(second.changes), "(0->1)");
        POPTABDLG();  // the slot is empty now: an empty list
        _TABSWITCH(kBorderId, 2, 0);
        EXPECT_EQ(describe(first.changes), "none");
        EXPECT_EQ(describe(second.changes), "(0->1)");
        // After the second pop neither remaining switcher is in a list. Their borders can still
        // find the records through TabsheetState::records, which does not depend on the lists.
        DestroyWindow(h2);
        DestroyWindow(h1);
    });
}

TEST_F(Switcher, TheBorderFreesTheRecordWhicheverGoesFirst)
{
    // Whether there is a border, and whether it is destroyed before the switcher.
    struct Row {
        const char* what;
        bool border;
        bool borderFirst;
    };
    const Row rows[] = {
        {"border destroyed first", true, true},
        {"switcher destroyed first", true, false},
        {"a switcher without a border", false, false},
    };
    run([&] {
        for (const Row& r : rows) {
            // Taken anew for each case, so that one leaking case does not spoil the next one's
            // count.
            int globals = tm.m.accounting().live(platform::Counted::Global);
            TabHost host;
            host.tabs = fiveTabs();
            HWND h = makeHost(host);
            HWND s = makeSwitcher(h, 0, 0, 300, 23);
            // Stays 0 without a border; the branch that destroys it asks for r.border first.
            HWND b = r.border ? makeBorder(h, 0, 23, 300, 100) : 0;
            EXPECT_GT(tm.m.accounting().live(platform::Counted::Global), globals) << r.what;
            if (r.border && r.borderFirst) {
                DestroyWindow(b);
                // The record is freed with the border, though the switcher's window still stands.
                EXPECT_EQ(tm.m.accounting().live(platform::Counted::Global), globals) << r.what;
                // Without a record the window procedure hands the click to DefWindowProc, so the
                // parent hears nothing.
                click(s, 70, 10);
                _TABSWITCH(kBorderId, 2, 0);
                EXPECT_EQ(describe(host.changes), "none") << "a switcher without its record is inert";
            } else {
                DestroyWindow(s);
                // With a border in the dialog the destroyed switcher finds it through GetDlgItem
                // and leaves the record to it. Without one the switcher has freed the record
                // already.
                int live = tm.m.accounting().live(platform::Counted::Global);
                if (r.border)
                    EXPECT_GT(live, globals) << r.what << ": the border still needs the record";
                else
                    EXPECT_EQ(live, globals) << r.what;
            }
            DestroyWindow(h);
            // By now every window is gone, in whichever order, and the count must be back where it
            // began.
            EXPECT_EQ(tm.m.accounting().live(platform::Counted::Global), globals) << r.what;
        }
    });
}

TEST_F(Switcher, LpbCopyCopiesOverlappingAreas)
{
    run([&] {
        struct Row {
            int from, to, count;
            const char* expected;
        };
        // The first two rows catch a copy that runs in one fixed direction. From 0 to 4, a plain
        // forward loop would read bytes it had already overwritten and give "abcdabcdabkl"; from 4
        // to 0, a plain backward loop would spoil the start in the same way. The last row copies
        // nothing and must leave the text alone.
        const Row rows[] = {
            {0, 4, 6, "abcdabcdefkl"},  // forwards over itself
            {4, 0, 6, "efghijghijkl"},  // backwards over itself
            {0, 6, 6, "abcdefabcdef"},
            {0, 0, 0, "abcdefghijkl"},
        };
        for (const Row& r : rows) {
            // A fresh, writable array for each row, as the copy works inside it.
            char buffer[] = "abcdefghijkl";
            void* answer = _LPBCOPYLPRGB(buffer + r.from, buffer + r.to, static_cast<uint16_t>(r.count));
            EXPECT_EQ(answer, buffer + r.to);
            EXPECT_STREQ(buffer, r.expected) << r.from << " to " << r.to;
        }
        char target[4] = "xyz";
        // A null source copies nothing even with a count of 3, and the answer is still the
        // destination.
        EXPECT_EQ(_LPBCOPYLPRGB(nullptr, target, 3), target);
        EXPECT_STREQ(target, "xyz");
    });
}

TEST_F(Switcher, EveryExportIsFoundByName)
{
    run([&] {
        HINSTANCE lib = GetModuleHandle("TABSHEET");
        ASSERT_NE(lib, 0);
        // The last two names repeat earlier ones in mixed case, so the lookup must not depend on
        // case.
        for (const char* name :
             {"INITTABSWITCHER", "EXITTABSWITCHER", "TABSWITCHERWNDPROC", "TABBORDERWNDPROC", "_TABSWITCH",
              "_FTABSWITCHERACCEL", "PUSHTABDLG", "POPTABDLG", "_LPBCOPYLPRGB", "_TabSwitch", "TabSwitcherWndProc"})
            EXPECT_NE(GetProcAddress(lib, name), nullptr) << name;
        WNDCLASS wc{};
        ASSERT_TRUE(GetClassInfo(0, "TSWCTRL", &wc));
        // The class must point at the exported procedure itself, not at some other entry for it.
        EXPECT_EQ(reinterpret_cast<void*>(wc.lpfnWndProc),
                  reinterpret_cast<void*>(GetProcAddress(lib, "TABSWITCHERWNDPROC")));
        EXPECT_EQ(wc.cbWndExtra, 4);
        EXPECT_EQ(wc.style, 0);
        ASSERT_TRUE(GetClassInfo(0, "TSWBDRCTRL", &wc));
        EXPECT_EQ(reinterpret_cast<void*>(wc.lpfnWndProc),
                  reinterpret_cast<void*>(GetProcAddress(lib, "TABBORDERWNDPROC")));
        EXPECT_EQ(wc.hbrBackground, GetStockObject(WHITE_BRUSH));
        EXPECT_EQ(INITTABSWITCHER(0), 0) << "the classes of that instance exist already";
    });
}

TEST(TabsheetLibrary, UnloadingLeavesNothingBehind)
{
    // No fixture here: the counts have to be taken before the library is loaded and after it is
    // freed, and Switcher::run does both around the body.
    TabsheetMachine tm;
    tm.m.run("main", [&] {
        auto before = liveCounts(tm.m);
        {
            LoadedTabsheet lib;
            ASSERT_TRUE(lib.registered);
            // Once with mnemonics, 3D and the notice, once with none of them, so that both ways of
            // drawing and reading labels are covered by the counts.
            for (int16_t flags : {kMnemonics3DNotice, int16_t{0}}) {
                TabHost host;
                host.info.flags = flags;
                host.tabs = fiveTabs();
                HWND h = makeHost(host, WS_POPUP | WS_VISIBLE | WS_CAPTION, 50, 50, 400, 240, "Tabs");
                HWND s = makeSwitcher(h, 5, 5, 300, 23);
                makeBorder(h, 5, 28, 300, 120);
                SetFocus(s);
                platform::user::snapshotWindow(h);
                _TABSWITCH(kBorderId, 2, 1);
                DestroyWindow(h);
            }
            EXPECT_GT(tm.m.accounting().live(platform::Counted::GdiObject), before["gdiobj"])
                << "the fonts and the focus brush stay while the library is loaded";
            // Called by hand while the library is still loaded, to separate what this export
            // deletes from what unloading does.
            EXPECT_EQ(EXITTABSWITCHER(), 1);
            auto now = liveCounts(tm.m);
            EXPECT_EQ(now["module"], before["module"] + 1) << "TABSHEET itself stays loaded";
            // The one permitted difference has been checked above. Setting it equal lets the rest
            // be compared as a whole.
            now["module"] = before["module"];
            EXPECT_EQ(now, before) << "the exit deletes the fonts and the brush";
            // The next switcher makes them again.
            TabHost host;
            host.tabs = fiveTabs();
            // After the exit the fonts and the brush are gone, so this switcher has to make new
            // ones, and unloading has to delete them a second time.
            HWND h = makeHost(host);
            makeSwitcher(h, 5, 5, 300, 23);
            makeBorder(h, 5, 28, 300, 120);
            DestroyWindow(h);
        }
        EXPECT_EQ(liveCounts(tm.m), before) << "freeing the library runs its exit";
    });
}

TEST(TabsheetLibrary, UnloadingWithADialogStillOpenFreesItsRecords)
{
    TabsheetMachine tm;
    tm.m.run("main", [&] {
        auto before = liveCounts(tm.m);
        // Declared outside the library's block, because its windows go on sending to it after the
        // library has been freed.
        TabHost host;
        host.tabs = fiveTabs();
        HWND h = 0;
        {
            LoadedTabsheet lib;
            ASSERT_TRUE(lib.registered);
            h = makeHost(host);
            makeSwitcher(h, 5, 5, 300, 23);
            makeBorder(h, 5, 28, 300, 120);
            UpdateWindow(h);
            pumpMessages();
        }
        auto after = liveCounts(tm.m);
        // The windows still exist here, so the counts as a whole cannot match yet. These kinds
        // must: the library's exit frees the records left open before it deletes the fonts and the
        // brush.
        for (const char* kind : {"global", "gdiobj", "dc"})
            EXPECT_EQ(after[kind], before[kind]) << kind;
        // With tabs 60 pixels wide this point would select tab 1 if the library were still there.
        // Without its state the message goes to DefWindowProc.
        SendMessage(GetDlgItem(h, kSwitcherId), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(70, 10));
        EXPECT_EQ(describe(host.changes), "none") << "the windows outlive the library, inert";
        DestroyWindow(h);
        // Once the windows are gone too, the full comparison holds.
        EXPECT_EQ(liveCounts(tm.m), before);
    });
}
