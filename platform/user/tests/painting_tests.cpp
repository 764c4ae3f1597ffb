/*
 * Checks painting down to the pixels: windows are made inside a task of the test machine, painted,
 * and read back through a snapshot or GetPixel. The result is compared with expected colours, a
 * golden image or an earlier snapshot. The fixture's machine outlives the run, so teardown can
 * still ask it what was left behind. The rectangle test needs no machine, as it only does
 * arithmetic.
 */
#include "platform/gdi/gdi.h"
#include "platform/gdi/golden_image.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/kernel.h"
#include "platform/user/leftovers.h"
#include "platform/user/masked_pictures.h"
#include "platform/user/paint_api.h"
#include "platform/user/user_system.h"
#include "platform/user/tests/user_test_support.h"

#include <gtest/gtest.h>

using namespace usertest;
using platform::Counted;
using platform::Machine;

namespace {

class Painting : public ::testing::Test {
protected:
    // Runs after the test body has returned, so each test must have destroyed its windows and
    // released its DCs and brushes by then.
    void TearDown() override
    {
        EXPECT_EQ(platform::user::leftovers(m), "");
        EXPECT_EQ(m.accounting().live(Counted::DeviceContext), 0);
        EXPECT_EQ(m.accounting().live(Counted::GdiObject), 0);
    }
    Machine m;
};

// Paints its client area in the colour kept in its second extra long, and
// tries to paint outside it too.
std::optional<LRESULT> paintSolid(HWND hwnd, UINT message, WPARAM, LPARAM)
{
    if (message != WM_PAINT)
        return std::nullopt;
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    // The colour is read again at each paint, so a test may set it after the window exists; until
    // then it is 0, which paints black.
    HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(GetWindowLong(hwnd, 4)));
    RECT client{};
    GetClientRect(hwnd, &client);
    FillRect(hdc, &client, brush);
    // Starts 50 pixels above and to the left of the client area. Without clipping, the parent's
    // fill would cover its own frame and caption, and the child's fill would cover the parent
    // beside it.
    RECT outside{-50, -50, 2000, 2000};
    FillRect(hdc, &outside, brush);  // clipped to the client area
    DeleteObject(brush);
    EndPaint(hwnd, &ps);
    return 0;
}

}  // namespace

TEST_F(Painting, WindowsPaintTheirClientAreasIntoTheirTopLevelSurface)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder frame{"frame", {}, {}, paintSolid}, child{"child", {}, {}, paintSolid};
        HWND w = makeWindow(frame, "Research", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100, 100, 200, 120);
        // Nothing here runs a message loop, so the colours only have to be in place before the
        // snapshot below.
        SetWindowLong(w, 4, static_cast<LONG_PTR>(RGB(255, 0, 0)));
        HWND c = makeWindow(child, "", WS_CHILD | WS_VISIBLE, w, 5, 10, 10, 40, 20);
        SetWindowLong(c, 4, static_cast<LONG_PTR>(RGB(0, 0, 255)));
        auto shot = platform::user::snapshotWindow(w);
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->width(), 200);
        EXPECT_EQ(shot->height(), 120);
        RECT client{};
        GetClientRect(w, &client);
        POINT origin{0, 0};
        ClientToScreen(w, &origin);
        // The window was made at screen point 100,100 and the surface starts at its top left
        // corner, so subtracting 100 turns screen points into surface points.
        int cx = origin.x - 100, cy = origin.y - 100;  // the client area's place in the surface
        struct Row {
            int x, y;
            COLORREF colour;
            const char* what;
        };
        // The child covers client x 10 to 49 and y 10 to 29: 15,15 falls inside it, while 5,5 and
        // 60,15 must keep the parent's red.
        const Row rows[] = {
            {cx + 5, cy + 5, RGB(255, 0, 0), "the window's client"},
            {cx + 15, cy + 15, RGB(0, 0, 255), "the child, at its place"},
            {cx + 60, cy + 15, RGB(255, 0, 0), "beside the child"},
            {0, 0, GetSysColor(COLOR_WINDOWFRAME), "the outer frame line"},
            {100, 10, GetSysColor(COLOR_ACTIVECAPTION), "the caption of the active window"},
        };
        for (const Row& r : rows)
            EXPECT_EQ(shot->get(r.x, r.y), r.colour) << r.what << " at " << r.x << "," << r.y;
        // Counted while the window still exists, so destroying it cannot hide a DC that a paint
        // kept.
        EXPECT_EQ(m.accounting().live(Counted::DeviceContext), 0) << "every DC was released";
        auto golden = platform::gdi::compareWithGolden(
            *shot, platform::gdi::sourceTreePath("platform/user/tests/golden/framed-window.png"));
        EXPECT_TRUE(golden.matches) << golden.message;
        DestroyWindow(w);
    });
}

TEST_F(Painting, ClassBackgroundsEraseAndTheUpdateIsValidated)
{
    m.run("main", [&] {
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        // A class background may be a system colour index plus one; the added one keeps index 0
        // distinct from "no brush".
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = "Plain";
        RegisterClass(&wc);
        HWND w = CreateWindow("Plain", "", WS_POPUP | WS_VISIBLE, 0, 0, 30, 30, 0, 0, 0, nullptr);
        RECT update{};
        EXPECT_TRUE(GetUpdateRect(w, &update, FALSE)) << "a newly shown window needs painting";
        // Sends WM_PAINT straight to the procedure, so no message loop is needed before the update
        // region is asked for again.
        UpdateWindow(w);
        EXPECT_FALSE(GetUpdateRect(w, &update, FALSE));
        HDC hdc = GetDC(w);
        ASSERT_NE(hdc, 0);
        EXPECT_EQ(GetPixel(hdc, 5, 5), GetSysColor(COLOR_BTNFACE));
        EXPECT_EQ(ReleaseDC(w, hdc), 1);
        EXPECT_EQ(ReleaseDC(w, hdc), 0) << "released once";
        DestroyWindow(w);
        UnregisterClass("Plain", 0);
    });
}

TEST(Rectangles, HelpersFollowWin16)
{
    RECT a{}, b{}, out{};
    SetRect(&a, 0, 0, 10, 10);
    SetRect(&b, 5, 5, 20, 20);
    EXPECT_TRUE(IntersectRect(&out, &a, &b));
    // Binding the temporary to a const reference allows its address to be taken; it lives long
    // enough for the call.
    EXPECT_TRUE(EqualRect(&out, &(const RECT&)RECT{5, 5, 10, 10}));
    EXPECT_TRUE(UnionRect(&out, &a, &b));
    EXPECT_EQ(out.right, 20);
    SetRect(&b, 30, 30, 40, 40);
    EXPECT_FALSE(IntersectRect(&out, &a, &b));
    EXPECT_TRUE(IsRectEmpty(&out)) << "no intersection leaves an empty rectangle";
    // {0,0,10,10} grows to {-2,-3,12,13}, and the offset below moves it to {0,0,14,16}. That makes
    // 0,0 the first point inside and 14,16 the first one past the corner.
    InflateRect(&a, 2, 3);
    EXPECT_TRUE(EqualRect(&a, &(const RECT&)RECT{-2, -3, 12, 13}));
    OffsetRect(&a, 2, 3);
    EXPECT_TRUE(PtInRect(&a, POINT{0, 0}));
    EXPECT_FALSE(PtInRect(&a, POINT{14, 16})) << "right and bottom are outside";
}

TEST_F(Painting, PicturesThatLeaveTheMachineMaskItsSecretsAndTheLiveWindowKeepsThem)
{
    m.run("main", [&] {
        HWND frame =
            CreateWindow("#32770", "Logon", WS_POPUP | WS_VISIBLE | WS_CAPTION, 10, 10, 220, 80, 0, 0, 0, nullptr);
        HWND edit =
            CreateWindow("Edit", "ZQX4417", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 120, 20, frame, 0, 0, nullptr);
        auto asTyped = std::make_shared<platform::gdi::Surface>(*platform::user::snapshotWindow(frame));
        // Seven stars for seven characters: this is the picture that masking has to reproduce
        // exactly.
        SetWindowText(edit, "*******");
        auto asMasked = std::make_shared<platform::gdi::Surface>(*platform::user::snapshotWindow(frame));
        SetWindowText(edit, "ZQX4417");
        // If both texts drew alike, the comparisons below would pass whether or not anything was
        // masked.
        ASSERT_FALSE(*asTyped == *asMasked) << "the two texts draw differently";

        EXPECT_TRUE(*platform::user::maskedPictureOfWindow(frame) == *asTyped) << "no secret known yet";
        m.events().addSecret("zqx4417");  // found without regard to case
        EXPECT_TRUE(*platform::user::maskedPictureOfWindow(frame) == *asMasked) << "the saved picture";
        EXPECT_TRUE(*platform::user::snapshotWindow(frame) == *asTyped) << "the live window";
        // The text description of the windows has to leave the secret out as well, not just the
        // picture.
        std::string report = platform::user::UserSystem::of(m).describeWindows();
        EXPECT_EQ(report.find("ZQX4417"), std::string::npos) << report;
        DestroyWindow(frame);
    });
}
