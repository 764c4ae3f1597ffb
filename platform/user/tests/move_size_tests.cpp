// A window dragged by its caption or by a border, as a person drags it, and
// the screen the person sees afterwards.
#include "platform/gdi/gdi.h"
#include "platform/gdi/golden_image.h"
#include "platform/kernel/kernel.h"
#include "platform/user/leftovers.h"
#include "platform/user/menu_display.h"
#include "platform/user/screen_image.h"
#include "platform/user/tests/user_test_support.h"
#include "platform/user/user_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace usertest;
using platform::Machine;

namespace {

class MoveSize : public ::testing::Test {
protected:
    // The check runs after each test body, so windows have to be destroyed inside run, by the task
    // that made them.
    void TearDown() override { EXPECT_EQ(platform::user::leftovers(m), ""); }
    Machine m;
};

void mouse(UINT message, int x, int y)
{
    // Points hold 16-bit coordinates, so the sums that callers compute as int are narrowed here.
    // Values must stay within -32768 to 32767; the largest drag below, 397 - 1000 = -603, does.
    injectMouse(message, POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)});
}

// Press at (x, y), move by (dx, dy) in two steps, then `end`: a release
// there, or Esc before it.
void drag(int x, int y, int dx, int dy, bool escape = false)
{
    mouse(WM_LBUTTONDOWN, x, y);
    // The halfway step makes the drag follow the mouse through more than one position. From (200,
    // 110) by (60, 40) it goes to (230, 130) and then (260, 150). Odd distances are halved towards
    // zero, but the last step uses the full distance.
    mouse(WM_MOUSEMOVE, x + dx / 2, y + dy / 2);
    mouse(WM_MOUSEMOVE, x + dx, y + dy);
    if (escape) {
        // Esc comes before the release, while the drag is still going on. The release follows in
        // either case, so the button is not left down for the next drag.
        keybd_event(VK_ESCAPE, 0, 0, 0);
        keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
    }
    mouse(WM_LBUTTONUP, x + dx, y + dy);
    // The whole gesture is injected before the messages are drained, so the loop that the press
    // starts finds its moves and its end already waiting.
    drainMessages();
}

std::string rectText(HWND w)
{
    RECT r{};
    GetWindowRect(w, &r);
    // The form is "left,top-right,bottom": a 300 x 200 window at (100, 100) reads
    // "100,100-400,300".
    return std::to_string(r.left) + "," + std::to_string(r.top) + "-" + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

}  // namespace

TEST_F(MoveSize, CaptionsAndBordersDragWhereTheWindowAllowsIt)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder r{"w", {}, {}, {}};
        // A case gives the press point, the distance and the outcome in the form rectText writes.
        // The description is printed when the case fails.
        struct Case {
            const char* what;
            DWORD style;
            int x, y, dx, dy;
            bool escape;
            std::string expected;
        };
        // Each window is 300 x 200 at (100, 100); presses lie apart, so no
        // two make a double click.
        const Case cases[] = {
            {"the caption moves the window", WS_OVERLAPPEDWINDOW, 200, 110, 60, 40, false, "160,140-460,340"},
            {"the right border sizes it", WS_OVERLAPPEDWINDOW, 398, 200, 50, 9, false, "100,100-450,300"},
            {"the bottom-left corner", WS_OVERLAPPEDWINDOW, 101, 298, -20, 30, false, "80,100-400,330"},
            {"no smaller than its caption's buttons", WS_OVERLAPPEDWINDOW, 397, 220, -1000, 0, false,
             "100,100-162,300"},
            {"Esc puts it back", WS_OVERLAPPEDWINDOW, 250, 108, 70, 70, true, "100,100-400,300"},
            {"a dialog frame does not size", WS_POPUP | WS_CAPTION | WS_DLGFRAME, 398, 240, 50, 0, false,
             "100,100-400,300"},
            {"a dialog moves by its caption", WS_POPUP | WS_CAPTION | WS_DLGFRAME, 300, 112, -50, 20, false,
             "50,120-350,320"},
        };
        // A caption drag shifts all four edges: 60 and 40 give 160,140-460,340. A border drag
        // moves just the edges it holds: the right border goes from 400 to 450 and ignores the 9
        // downwards, while the bottom-left corner moves left to 80 and bottom to 330. The pull of
        // -1000 stops with the right edge at 162, a width of 62.
        for (const Case& c : cases) {
            // Each case gets a new window at the same place, so a result does not depend on the
            // drag before it.
            HWND w = makeWindow(r, "Notes", c.style | WS_VISIBLE, 0, 0, 100, 100, 300, 200);
            drag(c.x, c.y, c.dx, c.dy, c.escape);
            EXPECT_EQ(rectText(w), c.expected) << c.what;
            EXPECT_EQ(GetCapture(), 0) << c.what << ": the loop gave the mouse back";
            DestroyWindow(w);
        }
        HWND big = makeWindow(r, "Notes", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_MAXIMIZE, 0, 0, 100, 100, 300, 200);
        ShowWindow(big, SW_SHOWMAXIMIZED);
        // The rectangle is read rather than written out, so the test does not rely on the exact
        // size of a maximised window.
        std::string before = rectText(big);
        // The press at x = 500 lies to the right of the 100 to 400 the window was created with, so
        // it meets the caption only because the window is maximised.
        drag(500, 8, 40, 40);
        EXPECT_EQ(rectText(big), before) << "a maximised window stays";
        DestroyWindow(big);
    });
}

TEST_F(MoveSize, TheScreenShowsTheDraggedWindowAndTheCursorTheProgramSet)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder r{"w", {}, {}, {}};
        HWND below = makeWindow(r, "Research Notes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 40, 60, 360, 240);
        HWND dragged = makeWindow(r, "Citations", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 300, 320, 200);
        drainMessages();
        // The press is 10 below the top edge, in the caption. The move takes the window from (300,
        // 300) to (180, 210), where it covers part of the window below, which spans 40 to 400
        // across and 60 to 300 down.
        drag(460, 310, -120, -90);
        EXPECT_EQ(rectText(dragged), "180,210-500,410");
        // One surface of the full screen size is used for the three pictures; composeScreen fills
        // it again each time.
        platform::gdi::Surface screen(platform::user::kScreenWidth, platform::user::kScreenHeight);
        platform::user::composeScreen(m, screen);
        auto golden = platform::gdi::compareWithGolden(
            screen, platform::gdi::sourceTreePath("platform/user/tests/golden/window-dragged.png"));
        EXPECT_TRUE(golden.matches) << golden.message;

        // The hourglass a busy program sets, at the mouse.
        HCURSOR arrow = SetCursor(LoadCursor(0, MAKEINTRESOURCE(IDC_WAIT)));
        // The drag left the mouse at (340, 220), in the caption. This point is 100 further down,
        // still within the dragged window.
        platform::user::UserSystem::current().setCursorPos(POINT{340, 320});
        platform::user::composeScreen(m, screen);
        golden = platform::gdi::compareWithGolden(
            screen, platform::gdi::sourceTreePath("platform/user/tests/golden/screen-hourglass.png"));
        EXPECT_TRUE(golden.matches) << golden.message;
        // The cursor that SetCursor returned earlier is put back before the test goes on.
        SetCursor(arrow);

        // A minimised window is its icon with its title beneath.
        ShowWindow(below, SW_MINIMIZE);
        RECT icon{};
        // Once the window is minimised its rectangle is that of the icon, so the sample points
        // below are offsets from the icon's corner.
        GetWindowRect(below, &icon);
        platform::user::composeScreen(m, screen, false);
        EXPECT_EQ(screen.get(icon.left + 16, icon.top + 16), RGB(255, 255, 255)) << "the page of the icon";
        EXPECT_EQ(screen.get(icon.left + 3, icon.top + 3), GetSysColor(COLOR_ACTIVECAPTION));
        bool titled = false;
        // Searches a band that starts 2 below the icon and reaches 30 beyond it on each side,
        // since a title can be wider than its icon. A single black pixel is enough, so this proves
        // that something is written there and not what it says.
        for (int x = icon.left - 30; x < icon.right + 30; ++x)
            for (int y = icon.bottom + 2; y < icon.bottom + 16; ++y)
                titled = titled || screen.get(x, y) == RGB(0, 0, 0);
        EXPECT_TRUE(titled) << "the title under the icon";
        EXPECT_LE(icon.bottom + 30, platform::user::kScreenHeight) << "room for two lines of title";
        DestroyWindow(dragged);
        DestroyWindow(below);
    });
}

TEST_F(MoveSize, AnIconClickedOpensItsSystemMenuAndADoubleClickRestoresIt)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder r{"w", {WM_SYSCOMMAND}, {}, {}};
        HWND w = makeWindow(r, "Notes", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, 300, 200);
        // The first pass opens the menu with one click and picks Restore, the second uses a double
        // click. Both must leave the window restored, which also lets the second pass minimise it
        // again.
        for (bool twice : {false, true}) {
            ShowWindow(w, SW_MINIMIZE);
            RECT icon{};
            GetWindowRect(w, &icon);
            POINT at{static_cast<int16_t>(icon.left + 16), static_cast<int16_t>(icon.top + 16)};
            // Emptied after minimising, so the checks at the end of the pass see the commands this
            // pass caused and none from the one before.
            r.log.clear();
            mouse(WM_LBUTTONDOWN, at.x, at.y);
            mouse(WM_LBUTTONUP, at.x, at.y);
            if (twice) {
                // A second press at the same point, straight after the first click, makes the
                // double click.
                mouse(WM_LBUTTONDOWN, at.x, at.y);
                mouse(WM_LBUTTONUP, at.x, at.y);
            } else {
                // The system menu stands above the icon: Restore is its first item.
                RECT restore = platform::user::layoutPopup(GetSystemMenu(w, FALSE)).items[0];
                // The layout measures from the popup's own corner. Its height is needed to find
                // that corner on the screen, because the popup's lower edge meets the icon's top.
                int height = platform::user::layoutPopup(GetSystemMenu(w, FALSE)).size.cy;
                // Aims at the middle of the item. If the icon's top were at 400 and the popup 150
                // high, the popup would start at 250, and an item from 0 to 20 would be hit at
                // 260.
                POINT item{static_cast<int16_t>(icon.left + (restore.left + restore.right) / 2),
                           static_cast<int16_t>(icon.top - height + (restore.top + restore.bottom) / 2)};
                mouse(WM_MOUSEMOVE, item.x, item.y);
                mouse(WM_LBUTTONUP, item.x, item.y);
            }
            drainMessages();
            EXPECT_FALSE(IsIconic(w)) << (twice ? "double click" : "Restore from the icon's menu");
            // The log is searched for the command numbers in decimal: 61536 for close must be
            // absent and 61728 for restore present. A double click on the system menu box of an
            // open window closes it, and an icon must not do the same.
            EXPECT_EQ(joined(r.log).find(std::to_string(SC_CLOSE)), std::string::npos) << "never closed";
            EXPECT_NE(joined(r.log).find(std::to_string(SC_RESTORE)), std::string::npos) << joined(r.log);
        }
        EXPECT_TRUE(IsWindow(w));
        DestroyWindow(w);
    });
}
