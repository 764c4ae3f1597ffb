// Menus a person works with the mouse: the menu bar in the frame, its
// popups opened, followed and chosen from, TrackPopupMenu, and the picture
// of a window with its menu open.
#include "platform/gdi/gdi.h"
#include "platform/gdi/golden_image.h"
#include "platform/kernel/kernel.h"
#include "platform/user/leftovers.h"
#include "platform/user/menu_display.h"
#include "platform/user/screen_image.h"
#include "platform/user/tests/user_test_support.h"
#include "platform/user/user_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace usertest;
using platform::Machine;
using platform::user::MenuDisplay;

namespace {

// Each test gets its own Machine and must destroy its windows and menus, since TearDown expects an
// empty leftovers report.
class MenuMouse : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(platform::user::leftovers(m), ""); }
    Machine m;
};

void mouse(UINT message, POINT at) { injectMouse(message, at); }

POINT centre(const RECT& r)
{
    // The casts are needed because POINT holds 16-bit coordinates here and braces reject a
    // narrowing conversion. Edges at 100 and 140 give 120.
    return POINT{static_cast<int16_t>((r.left + r.right) / 2), static_cast<int16_t>((r.top + r.bottom) / 2)};
}

// File: Open (100), a separator, Exit (101, grayed), Recent > (First 300);
// Edit: Copy (200); Help (400) is a command on the bar itself.
struct Menus {
    // makeMenus fills these handles by position, so their order must match its initializer.
    HMENU bar, file, recent, edit;
};

// Once attached with MF_POPUP, the popups belong to the menu that holds them. Destroying the bar,
// or a window that has it as its menu, destroys them all.
Menus makeMenus()
{
    Menus m{CreateMenu(), CreatePopupMenu(), CreatePopupMenu(), CreatePopupMenu()};
    AppendMenu(m.file, MF_STRING, 100, "&Open...\tCtrl+O");
    // The separator takes up a position too. Within File, Open is 0, Exit is 2 and Recent is 3,
    // and the tests address the items by these numbers.
    AppendMenu(m.file, MF_SEPARATOR, 0, nullptr);
    AppendMenu(m.file, MF_STRING | MF_GRAYED, 101, "E&xit");
    AppendMenu(m.recent, MF_STRING, 300, "&First");
    AppendMenu(m.file, MF_POPUP, m.recent, "&Recent");
    AppendMenu(m.edit, MF_STRING | MF_CHECKED, 200, "&Copy");
    AppendMenu(m.bar, MF_POPUP, m.file, "&File");
    AppendMenu(m.bar, MF_POPUP, m.edit, "&Edit");
    AppendMenu(m.bar, MF_STRING, 400, "&Help");
    return m;
}

// Where an item of a popup opened below bar item `barItem` lies on the screen.
POINT itemBelow(HWND w, int barItem, HMENU popup, int position)
{
    // The menu must already be set on the window, or there is no bar item to index. The popup
    // layout starts at its own corner and is moved to one pixel below the bar item: a bar item
    // with left 104 and bottom 140 shifts it by (104, 141).
    RECT under = platform::user::menuBarItems(w)[static_cast<size_t>(barItem)];
    RECT item = platform::user::layoutPopup(popup).items[static_cast<size_t>(position)];
    OffsetRect(&item, under.left, under.bottom + 1);
    return centre(item);
}

}  // namespace

TEST_F(MenuMouse, APersonOpensFollowsAndChoosesMenusWithTheMouse)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder r{"w", {WM_COMMAND, WM_INITMENUPOPUP}, {}, {}};
        HWND w = makeWindow(r, "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, 400, 300);
        Menus menus = makeMenus();
        SetMenu(w, menus.bar);
        std::vector<RECT> bar = platform::user::menuBarItems(w);
        ASSERT_EQ(bar.size(), 3u);
        // With whole numbers this means that the right edge of File is not beyond the left edge of
        // Edit.
        EXPECT_LT(bar[0].right, bar[1].left + 1) << "items lie side by side";
        POINT file = centre(bar[0]), edit = centre(bar[1]), help = centre(bar[2]);
        POINT open = itemBelow(w, 0, menus.file, 0), exit = itemBelow(w, 0, menus.file, 2);
        POINT recent = itemBelow(w, 0, menus.file, 3), copy = itemBelow(w, 1, menus.edit, 0);
        RECT fileRect = platform::user::menuBarItems(w)[0];
        int fileWidth = platform::user::layoutPopup(menus.file).size.cx;
        RECT recentItem = platform::user::layoutPopup(menus.recent).items[0];
        // The popup of Recent opens beside File, so x is 5 pixels past File's right edge. y is
        // half an item height less 4 below the middle of Recent: for an item 20 pixels high, that
        // is 6 pixels lower.
        POINT first{static_cast<int16_t>(fileRect.left + fileWidth + 5),
                    static_cast<int16_t>(recent.y + (recentItem.bottom - recentItem.top) / 2 - 4)};
        // The window covers (100,100) to (500,400), so this point misses it on both axes.
        POINT outside{50, 500};

        struct Case {
            const char* what;
            std::vector<std::pair<UINT, POINT>> moves;
            std::string expected;  // the log
        };
        // The log shows the popup's handle as a number, which is known only at run time, so the
        // expected strings are put together here.
        const std::string popupFile = "w:WM_INITMENUPOPUP(" + std::to_string(menus.file) + ")@main";
        const std::string popupEdit = "w:WM_INITMENUPOPUP(" + std::to_string(menus.edit) + ")@main";
        const std::string popupRecent = "w:WM_INITMENUPOPUP(" + std::to_string(menus.recent) + ")@main";
        // Each sequence has to end with the menu closed. Releasing over the grayed item leaves it
        // open, which is why that case goes on to press outside.
        const Case cases[] = {
            {"a click on the bar, then one on an item",
             {{WM_LBUTTONDOWN, file},
              {WM_LBUTTONUP, file},
              {WM_MOUSEMOVE, open},
              {WM_LBUTTONDOWN, open},
              {WM_LBUTTONUP, open}},
             popupFile + " w:WM_COMMAND(100)@main"},
            {"pressed on the bar, dragged to the item, released",
             {{WM_LBUTTONDOWN, file}, {WM_MOUSEMOVE, open}, {WM_LBUTTONUP, open}},
             popupFile + " w:WM_COMMAND(100)@main"},
            {"moving over the bar switches popups",
             {{WM_LBUTTONDOWN, file}, {WM_MOUSEMOVE, edit}, {WM_MOUSEMOVE, copy}, {WM_LBUTTONUP, copy}},
             popupFile + " " + popupEdit + " w:WM_COMMAND(200)@main"},
            {"a grayed item is not chosen; a press outside closes the menu",
             {{WM_LBUTTONDOWN, file},
              {WM_MOUSEMOVE, exit},
              {WM_LBUTTONUP, exit},
              {WM_LBUTTONDOWN, outside},
              {WM_LBUTTONUP, outside}},
             popupFile},
            {"resting on an item with a popup opens it",
             {{WM_LBUTTONDOWN, file}, {WM_MOUSEMOVE, recent}, {WM_MOUSEMOVE, first}, {WM_LBUTTONUP, first}},
             popupFile + " " + popupRecent + " w:WM_COMMAND(300)@main"},
            {"a second click on the open item closes it",
             {{WM_LBUTTONDOWN, file}, {WM_LBUTTONUP, file}, {WM_LBUTTONDOWN, file}, {WM_LBUTTONUP, file}},
             popupFile},
            {"a command on the bar itself", {{WM_LBUTTONDOWN, help}, {WM_LBUTTONUP, help}}, "w:WM_COMMAND(400)@main"},
        };
        for (const Case& c : cases) {
            r.log.clear();
            // The whole sequence is queued before anything is handled. The first press starts the
            // menu's own message loop, and that loop takes the remaining events from the queue.
            for (auto& [message, at] : c.moves)
                mouse(message, at);
            drainMessages();
            EXPECT_EQ(joined(r.log), c.expected) << c.what;
            EXPECT_TRUE(MenuDisplay::of(m).popups().empty()) << c.what << ": every popup closed";
            // -1 means that no item of the bar is lit.
            EXPECT_EQ(MenuDisplay::of(m).barHighlight(w), -1) << c.what;
            EXPECT_EQ(GetCapture(), 0) << c.what << ": the loop gave the mouse back";
        }
        DestroyWindow(w);
    });
}

TEST_F(MenuMouse, AFloatingPopupIsTrackedUntilAnItemIsChosenOrItIsDismissed)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder r{"w", {WM_COMMAND}, {}, {}};
        HWND w = makeWindow(r, "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, 400, 300);
        Menus menus = makeMenus();
        platform::user::PopupLayout layout = platform::user::layoutPopup(menus.file);
        RECT openItem = layout.items[0];
        // With TPM_RIGHTALIGN the popup's right edge lies at x 300, so its left edge is 300 less
        // its width: a popup 120 wide starts at 180.
        OffsetRect(&openItem, 300 - layout.size.cx, 200);
        // The click is queued first because TrackPopupMenu does not return until the menu has
        // closed.
        mouse(WM_LBUTTONDOWN, centre(openItem));
        mouse(WM_LBUTTONUP, centre(openItem));
        EXPECT_TRUE(TrackPopupMenu(menus.file, TPM_RIGHTALIGN, 300, 200, 0, w, nullptr));
        // The chosen command is posted to the owner, so it reaches the log only when the queue is
        // drained.
        drainMessages();
        EXPECT_EQ(joined(r.log), "w:WM_COMMAND(100)@main") << "right-aligned at the point";
        r.log.clear();

        mouse(WM_LBUTTONDOWN, POINT{5, 5});
        // The result is true even though nothing was chosen: it tells that the popup was tracked,
        // not that a command followed.
        EXPECT_TRUE(TrackPopupMenu(menus.file, 0, 300, 200, 0, w, nullptr));
        drainMessages();
        EXPECT_EQ(joined(r.log), "") << "dismissed by a press elsewhere";
        EXPECT_FALSE(TrackPopupMenu(menus.file, 0, 300, 200, 0, 0, nullptr)) << "no owner";
        EXPECT_FALSE(TrackPopupMenu(12345, 0, 300, 200, 0, w, nullptr)) << "no such menu";
        // This bar was never set on the window, so DestroyWindow would not free it. Destroying it
        // also takes the popups attached to it.
        DestroyMenu(menus.bar);
        DestroyWindow(w);
    });
}

TEST_F(MenuMouse, TheWindowsPictureShowsItsMenuBarAndTheOpenPopup)
{
    m.run("main", [&] {
        registerRecorderClasses();
        std::shared_ptr<platform::gdi::Surface> shot, screen;
        HWND w = 0;
        Menus menus = makeMenus();
        Recorder r{"w", {}, {}, {}};
        // When the choice reaches Copy, the picture is taken: the popup of
        // Edit is open with Copy selected, the Edit item of the bar lit.
        r.handler = [&](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
            // The pictures must be taken inside the handler, because the popup is gone once
            // drainMessages returns. Testing shot keeps the first picture if Copy is selected
            // again.
            if (message == WM_MENUSELECT && wParam == 200 && !shot) {
                shot = std::make_shared<platform::gdi::Surface>(*platform::user::snapshotWindow(hwnd));
                screen = std::make_shared<platform::gdi::Surface>(platform::user::kScreenWidth,
                                                                  platform::user::kScreenHeight);
                platform::user::composeScreen(m, *screen);
            }
            return std::nullopt;
        };
        w = makeWindow(r, "Research Notes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, 320, 200);
        SetMenu(w, menus.bar);
        std::vector<RECT> bar = platform::user::menuBarItems(w);
        mouse(WM_LBUTTONDOWN, centre(bar[1]));
        mouse(WM_MOUSEMOVE, itemBelow(w, 1, menus.edit, 0));
        // A press below and to the left of the window closes the menu without a choice, so that
        // drainMessages can return.
        mouse(WM_LBUTTONDOWN, POINT{5, 700});
        drainMessages();
        // If Copy was never selected, both pictures are null and the checks below would
        // dereference them.
        ASSERT_TRUE(shot);
        auto golden = platform::gdi::compareWithGolden(
            *shot, platform::gdi::sourceTreePath("platform/user/tests/golden/menu-open.png"));
        EXPECT_TRUE(golden.matches) << golden.message;
        POINT copy = itemBelow(w, 1, menus.edit, 0);
        // The composed screen uses screen coordinates, so the point from itemBelow is used
        // directly, three pixels above the middle of the item.
        EXPECT_EQ(screen->get(copy.x, copy.y - 3), GetSysColor(COLOR_HIGHLIGHT)) << "the popup lies on the screen";
        EXPECT_EQ(screen->get(2, 2), GetSysColor(COLOR_BACKGROUND)) << "the desktop around the windows";
        auto after = platform::user::snapshotWindow(w);
        // A window's picture starts at the window's own corner, here (100,100), so screen point
        // (130,150) would be (30,50) in it.
        EXPECT_EQ(after->get(copy.x - 100, copy.y - 100), GetSysColor(COLOR_WINDOW))
            << "the window's own picture never kept the popup";
        DestroyWindow(w);
    });
}

TEST_F(MenuMouse, AltAloneAndF10SelectTheMenuBarForTheKeys)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder r{"w", {WM_COMMAND}, {}, {}};
        HWND w = makeWindow(r, "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, 400, 300);
        SetMenu(w, makeMenus().bar);
        // Both keys are pressed and released with nothing in between, which moves the keyboard to
        // the bar with File, its first item, selected.
        for (BYTE first : {VK_MENU, VK_F10}) {
            r.log.clear();
            keybd_event(first, 0, 0, 0);
            keybd_event(first, 0, KEYEVENTF_KEYUP, 0);
            for (BYTE vk : {VK_RETURN, VK_RETURN}) {  // File opens, Open is chosen
                keybd_event(vk, 0, 0, 0);
                keybd_event(vk, 0, KEYEVENTF_KEYUP, 0);
            }
            drainMessages();
            EXPECT_EQ(joined(r.log), "w:WM_COMMAND(100)@main") << "after key " << int(first);
        }
        DestroyWindow(w);
    });
}

// A popup's state carries its item count in the high byte, where a plain
// item has MF_SEPARATOR: a popup of eight items is no separator.
TEST_F(MenuMouse, AnItemWithALongPopupIsNoSeparator)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder r{"w", {WM_COMMAND}, {}, {}};
        HWND w = makeWindow(r, "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, 400, 300);
        HMENU bar = CreateMenu(), file = CreatePopupMenu(), recent = CreatePopupMenu();
        // Eight is the count that matters: in the high byte it gives 0x0800, the same bit as
        // MF_SEPARATOR.
        for (UINT i = 0; i < 8; ++i)
            AppendMenu(recent, MF_STRING, 300 + i, ("&" + std::to_string(i + 1) + " CASE.DOC").c_str());
        AppendMenu(file, MF_POPUP, recent, "&Recent");
        AppendMenu(file, MF_STRING, 101, "E&xit");
        AppendMenu(bar, MF_POPUP, file, "&File");
        SetMenu(w, bar);
        EXPECT_FALSE(platform::user::isMenuSeparator(file, 0));
        // Alt+F opens File with its first item selected; Enter opens Recent,
        // Enter chooses its first document.
        keybd_event(VK_MENU, 0, 0, 0);
        keybd_event('F', 0, 0, 0);
        keybd_event('F', 0, KEYEVENTF_KEYUP, 0);
        keybd_event(VK_MENU, 0, KEYEVENTF_KEYUP, 0);
        for (int i = 0; i < 2; ++i) {
            keybd_event(VK_RETURN, 0, 0, 0);
            keybd_event(VK_RETURN, 0, KEYEVENTF_KEYUP, 0);
        }
        drainMessages();
        // 300 is the first of the eight items, so both Enter keys did their work: one opened
        // Recent and the other chose from it.
        EXPECT_EQ(joined(r.log), "w:WM_COMMAND(300)@main");
        DestroyWindow(w);
    });
}
