// The research client's main window and the painting of its screen.
#include "standins/research/tests/quira_link.h"

#include "standins/research/control.h"
#include "standins/research/frame_window.h"
#include "standins/research/online_service.h"
#include "standins/research/research_program.h"
#include "standins/research/screen_painter.h"

#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_service.h"
#include "platform/gdi/golden_image.h"
#include "platform/kernel/installation.h"
#include "platform/user/paint_api.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

using namespace standin::research;
using platform::Machine;
using platform::TaskState;

namespace {

// Tests run the research client on a simulated machine and check three things: how its frame
// window changes state and closes, what pixels its screen painter leaves, and which font height it
// picks for a given area. A test does its work in a lambda that runs as the task "system", so the
// window it looks at belongs to another task and changes only when that task gets its turn.
// Painting is checked once straight into a memory bitmap and twice through a snapshot of the real
// window after a DDE sign-on, and each result is compared with a stored image. Counts of live
// objects are read after the run, when the locals of the lambda are gone.
class FrameWindow : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so the object counts start afresh.
    Machine m;

    void SetUp() override
    {
        platform::Manifest manifest = platform::kernelManifest();
        // One manifest carries both the kernel's files and the client's, so a single install puts
        // the program where WinExec is told to look.
        manifest.append(researchClientManifest());
        platform::install(m, manifest);
    }
};

// A memory DC holding a white 24-bit bitmap; both go with it.
class MemoryCanvas {
public:
    MemoryCanvas(int width, int height)
    {
        // A new memory DC holds a one-pixel monochrome bitmap, so the 24-bit one must be selected
        // before anything is painted. CreateBitmap without bits leaves the contents undefined; the
        // white fill gives firstInkColumn its background.
        dc_ = CreateCompatibleDC(0);
        bitmap_ = CreateBitmap(width, height, 1, 24, nullptr);
        old_ = SelectObject(dc_, bitmap_);
        PatBlt(dc_, 0, 0, width, height, WHITENESS);
    }
    ~MemoryCanvas()
    {
        // The order matters: a bitmap cannot be deleted while a DC holds it, so the old one goes
        // back in first.
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    // A copy would own the same handles and free them a second time.
    MemoryCanvas(const MemoryCanvas&) = delete;
    MemoryCanvas& operator=(const MemoryCanvas&) = delete;

    HDC dc() const { return dc_; }
    // The reference reaches into the bitmap's own surface and must not outlive the canvas.
    const platform::gdi::Surface& surface() const
    {
        return *platform::gdi::Gdi::current().findAs<platform::gdi::BitmapObject>(bitmap_)->surface;
    }

private:
    HDC dc_ = 0;
    HBITMAP bitmap_ = 0;
    HGDIOBJ old_ = 0;
};

// The leftmost column of pixels that is not white in rows [top, bottom).
int firstInkColumn(const platform::gdi::Surface& s, int top, int bottom)
{
    // Columns form the outer loop, so the first hit is the leftmost in whichever row it lies. An
    // all-white band gives -1, which fails the caller's lower bound instead of passing as column
    // 0.
    for (int x = 0; x < s.width(); ++x)
        for (int y = top; y < bottom; ++y)
            if (s.get(x, y) != RGB(255, 255, 255))
                return x;
    return -1;
}

}  // namespace

TEST_F(FrameWindow, TheMainWindowShowsAsAskedAndClosesTheProgram)
{
    m.run("system", [&] {
        // WinExec reports failure with values below 32.
        ASSERT_GE(WinExec("C:\\QUIRA\\QUIRA.EXE /d", SW_SHOWMINIMIZED), 32u);
        HWND frame = FindWindow("QuiraFrame", "quira-merva research software version 4.0");
        ASSERT_NE(frame, 0) << "found by class and title, the title without regard to case";
        EXPECT_EQ(frame, ResearchClientControl::of(m).window());
        char className[32] = "";
        GetClassName(frame, className, sizeof className);
        EXPECT_STREQ(className, "QuiraFrame");
        EXPECT_TRUE(IsIconic(frame)) << "started minimised, as WinExec asked";
        EXPECT_NE(GetWindowTask(frame), GetCurrentTask());

        ShowWindow(frame, SW_SHOWMAXIMIZED);
        EXPECT_TRUE(IsZoomed(frame));
        // Restoring from the maximised state gives the normal size, hence neither zoomed nor
        // iconic.
        ShowWindow(frame, SW_RESTORE);
        EXPECT_FALSE(IsZoomed(frame));
        EXPECT_FALSE(IsIconic(frame));
        SetActiveWindow(frame);
        EXPECT_EQ(GetActiveWindow(), frame);
        ShowWindow(frame, SW_MINIMIZE);
        EXPECT_TRUE(IsIconic(frame));

        // Posting only queues the message. The wait hands control to the client's task, and the
        // checks below hold only once its module is unloaded.
        EXPECT_TRUE(PostMessage(frame, WM_CLOSE, 0, 0));
        m.scheduler().wait(TaskState::Event, "QUIRA ends", [] { return GetModuleHandle("QUIRA") == 0; });
        EXPECT_FALSE(IsWindow(frame));
        EXPECT_FALSE(ResearchClientControl::of(m).running());
        quiratest::QuiraLink link;
        EXPECT_FALSE(link.connected()) << "the service went with the program";
    });
    EXPECT_EQ(m.accounting().live(platform::Counted::Window), 0);
    EXPECT_EQ(m.accounting().live(platform::Counted::DdeInstance), 0);
}

TEST_F(FrameWindow, TheScreenIsPaintedInAFixedPitchFace)
{
    m.run("system", [&] {
        ServiceMemory memory;
        OnlineService service(sampleCorpus(), memory);
        std::vector<std::string> lines = service.signOn("QMV200B", "").screen.lines();
        lines[9] = std::string(60, ' ') + "X";  // column 61 of line 10

        HDC probe = CreateCompatibleDC(0);
        ScreenExtent extent = screenExtent(probe);
        DeleteDC(probe);
        ASSERT_GT(extent.width, 0);
        // The extent must divide evenly, or the cell sizes computed below would be rounded and the
        // pixel bounds would drift.
        ASSERT_EQ(extent.width % kScreenColumns, 0);
        ASSERT_EQ(extent.height % kScreenLines, 0);
        int cellWidth = extent.width / kScreenColumns;
        int cellHeight = extent.height / kScreenLines;

        MemoryCanvas canvas(extent.width, extent.height);
        paintScreen(canvas.dc(), lines);
        int ink = firstInkColumn(canvas.surface(), 9 * cellHeight, 10 * cellHeight);
        EXPECT_GE(ink, 60 * cellWidth) << "each character has a cell of its own";
        EXPECT_LT(ink, 61 * cellWidth);

        auto result = platform::gdi::compareWithGolden(
            canvas.surface(), platform::gdi::sourceTreePath("standins/research/tests/golden/pricing-menu-screen.png"));
        EXPECT_TRUE(result.matches) << result.message;
    });
    EXPECT_EQ(m.accounting().live(platform::Counted::GdiObject), 0);
    EXPECT_EQ(m.accounting().live(platform::Counted::DeviceContext), 0);
}

TEST_F(FrameWindow, ASnapshotShowsTheScreenAsTheUserWouldSeeIt)
{
    m.run("system", [&] {
        ASSERT_GE(WinExec("C:\\QUIRA\\QUIRA.EXE /d", SW_SHOWMINIMIZED), 32u);
        HWND frame = FindWindow(kFrameClass, kFrameTitle);
        ASSERT_NE(frame, 0);
        // The window started minimised, so it has to be restored before its client area can be
        // measured.
        ShowWindow(frame, SW_RESTORE);
        RECT client{};
        GetClientRect(frame, &client);
        HDC probe = GetDC(0);
        ScreenExtent extent = screenExtent(probe);
        ReleaseDC(0, probe);
        EXPECT_EQ(client.right - client.left, extent.width) << "the client area holds 80 columns";
        EXPECT_EQ(client.bottom - client.top, extent.height) << "and 24 lines";
        {
            // The inner scope ends the conversation before the snapshot is taken.
            quiratest::QuiraLink link;
            ASSERT_TRUE(link.execute("[SIGNON(QMV200B,ACME-1)]"));
            ASSERT_TRUE(link.waitForReady());
        }
        auto shot = platform::user::snapshotWindow(frame);
        ASSERT_NE(shot, nullptr);
        auto result = platform::gdi::compareWithGolden(
            *shot, platform::gdi::sourceTreePath("standins/research/tests/golden/pricing-menu-window.png"));
        EXPECT_TRUE(result.matches) << result.message;
        PostMessage(frame, WM_CLOSE, 0, 0);
        m.scheduler().wait(TaskState::Event, "QUIRA ends", [] { return GetModuleHandle("QUIRA") == 0; });
    });
}

TEST_F(FrameWindow, MaximisedTheFaceGrowsSoTheScreenFillsTheWindow)
{
    m.run("system", [&] {
        HDC probe = CreateCompatibleDC(0);
        struct Row {
            ScreenExtent area;
            const char* what;
        };
        // The rows make different sides the limit: height or width may run out first, and in 20 by
        // 20 pixels 80 columns would get a quarter of a pixel each.
        for (Row row : {Row{{1024, 700}, "a maximised window"}, Row{{500, 700}, "a tall narrow one"},
                        Row{{1024, 200}, "a wide low one"}, Row{{20, 20}, "one too small for any face"}}) {
            int h = screenFontHeightFor(probe, row.area);
            ScreenExtent e = screenExtent(probe, h);
            // Above the smallest height, the choice must be the largest that fits: the screen fits
            // at h, and at h + 1 it overflows at least one side. At the smallest height no fit is
            // asked for, as nothing lower may be chosen.
            if (h > kSmallestFontHeightPx) {
                EXPECT_LE(e.width, row.area.width) << row.what;
                EXPECT_LE(e.height, row.area.height) << row.what;
                ScreenExtent bigger = screenExtent(probe, h + 1);
                EXPECT_TRUE(bigger.width > row.area.width || bigger.height > row.area.height)
                    << row.what << ": one pixel more would not fit";
            } else {
                EXPECT_EQ(h, kSmallestFontHeightPx) << row.what;
            }
        }
        // This is the round trip: the extent measured at the default height must lead back to that
        // height.
        EXPECT_EQ(screenFontHeightFor(probe, screenExtent(probe)), kScreenFontHeightPx)
            << "the window's own size keeps the standard face";
        DeleteDC(probe);

        ASSERT_GE(WinExec("C:\\QUIRA\\QUIRA.EXE /d", SW_SHOWMAXIMIZED), 32u);
        HWND frame = FindWindow(kFrameClass, kFrameTitle);
        ASSERT_NE(frame, 0);
        {
            quiratest::QuiraLink link;
            ASSERT_TRUE(link.execute("[SIGNON(QMV200B,ACME-1)]"));
            ASSERT_TRUE(link.waitForReady());
        }
        // No restore here, so the snapshot shows the client area in its maximised size.
        auto shot = platform::user::snapshotWindow(frame);
        ASSERT_NE(shot, nullptr);
        auto result = platform::gdi::compareWithGolden(
            *shot, platform::gdi::sourceTreePath("standins/research/tests/golden/maximised-client.png"));
        EXPECT_TRUE(result.matches) << result.message;
        PostMessage(frame, WM_CLOSE, 0, 0);
        m.scheduler().wait(TaskState::Event, "QUIRA ends", [] { return GetModuleHandle("QUIRA") == 0; });
    });
    EXPECT_EQ(m.accounting().live(platform::Counted::GdiObject), 0);
}
