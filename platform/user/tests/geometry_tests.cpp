/*
 * Checks the pure geometry of window frames: which hit-test code a screen point gets and where the
 * client area lies, given a window rectangle and a FrameShape. No machine or window is needed.
 */
#include "platform/resources/style_constants.h"
#include "platform/user/geometry.h"
#include "platform/user/winuser_constants.h"

#include <gtest/gtest.h>

using namespace platform::user;

TEST(Geometry, HitTestingAnOverlappedWindow)
{
    const RECT window{100, 100, 400, 300};
    // The two flags after the styles stand for a menu bar and for being minimised, as the second
    // test uses them.
    FrameShape shape{WS_OVERLAPPEDWINDOW, 0, false, false};
    struct Row {
        int16_t x, y;
        LRESULT hit;
    };
    // The window spans x 100 to 400 and y 100 to 300, so 99 is just outside it and 398 falls in
    // the right border, which starts at 396.
    const Row rows[] = {
        {99, 150, HTNOWHERE},  {101, 150, HTLEFT},      {398, 150, HTRIGHT},       {250, 101, HTTOP},
        {250, 298, HTBOTTOM},  {101, 101, HTTOPLEFT},   {398, 298, HTBOTTOMRIGHT}, {110, 110, HTSYSMENU},
        {250, 110, HTCAPTION}, {390, 110, HTMAXBUTTON}, {370, 110, HTMINBUTTON},   {250, 200, HTCLIENT},
    };
    for (const Row& r : rows)
        EXPECT_EQ(hitTestOf(window, shape, POINT{r.x, r.y}), r.hit) << "point " << r.x << "," << r.y;
    RECT client = clientRectOf(window, shape);
    // The sides are 4 wide: 100 + 4 = 104 on the left and 400 - 4 = 396 on the right.
    EXPECT_EQ(client.left, 104);
    EXPECT_EQ(client.top, 104 + kCaptionHeight - 1);
    EXPECT_EQ(client.right, 396);
    EXPECT_EQ(client.bottom, 296);
}

TEST(Geometry, FramesOfOtherStyles)
{
    const RECT window{0, 0, 200, 100};
    EXPECT_EQ(hitTestOf(window, FrameShape{WS_POPUP | WS_BORDER, 0, false, false}, POINT{0, 50}), HTBORDER);
    EXPECT_EQ(hitTestOf(window, FrameShape{WS_POPUP, 0, false, true}, POINT{5, 5}), HTCAPTION)
        << "a minimised window is all caption";
    RECT dialog = clientRectOf(window, FrameShape{WS_POPUP | WS_CAPTION, WS_EX_DLGMODALFRAME, false, false});
    EXPECT_EQ(dialog.left, kDialogFrame);
    RECT menu = clientRectOf(window, FrameShape{WS_OVERLAPPEDWINDOW, 0, true, false});
    // The menu bar lies below the caption and pushes the client area down by its own height.
    EXPECT_EQ(menu.top, kThickFrame + kCaptionHeight - 1 + kMenuBarHeight);
    EXPECT_EQ(hitTestOf(window, FrameShape{WS_OVERLAPPEDWINDOW, 0, true, false}, POINT{50, 30}), HTMENU);
}
