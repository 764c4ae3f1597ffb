// A switcher whose memory cannot be had: the window is there, blank and
// deaf, in no list, and nothing it took is left behind.
#include "tabsheet/tests/tabsheet_test_support.h"

#include "platform/gdi/gdi_service.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tabtest;
using platform::Counted;
using platform::gdi::Gdi;
using platform::gdi::GdiAllocation;

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);

// Every pixel of the window's client area is its white class background.
bool allWhite(HWND w)
{
    RECT client{};
    GetClientRect(w, &client);
    HDC dc = GetDC(w);
    bool white = true;
    // The scan stops at the first pixel of another colour.
    for (int y = 0; y < client.bottom && white; ++y)
        for (int x = 0; x < client.right && white; ++x)
            white = GetPixel(dc, x, y) == kWhite;
    ReleaseDC(w, dc);
    return white;
}

}  // namespace

// Each row arms one failure, builds a whole dialog around it, tries the ways a tab can be chosen
// and takes the dialog down again. A second dialog stays open throughout to show that the failure
// does not spread.
TEST(TabsheetFailures, ASwitcherWithoutItsMemoryNeitherPaintsNorReacts)
{
    struct Row {
        const char* what;
        // Arms the failure of the n-th allocation from then on. Five tabs take 3 + 4 x 2 = 11
        // global allocations, so 4 is the table grown for the second tab and 11 the last label.
        std::function<void(platform::Machine&)> fail;
    };
    // A switcher of five tabs takes, in this order: its record, the tab
    // table, the first label, the table grown for each further tab and
    // that tab's label; then its window DC, memory DC and bitmap.
    const Row rows[] = {
        {"the record", [](platform::Machine& m) { m.faults().failGlobalAllocation(1); }},
        {"the tab table", [](platform::Machine& m) { m.faults().failGlobalAllocation(2); }},
        {"the first label", [](platform::Machine& m) { m.faults().failGlobalAllocation(3); }},
        {"the table grown for the second tab", [](platform::Machine& m) { m.faults().failGlobalAllocation(4); }},
        {"the last label", [](platform::Machine& m) { m.faults().failGlobalAllocation(11); }},
        {"the window DC", [](platform::Machine&) { Gdi::current().failAllocation(GdiAllocation::DeviceContext, 1); }},
        {"the memory DC", [](platform::Machine&) { Gdi::current().failAllocation(GdiAllocation::DeviceContext, 2); }},
        {"the off-screen bitmap", [](platform::Machine&) { Gdi::current().failAllocation(GdiAllocation::Bitmap, 1); }},
    };
    TabsheetMachine tm;
    platform::Machine& m = tm.m;
    m.run("main", [&] {
        // Taken before the library is loaded and compared after it has gone, so its fonts and
        // brush are counted as well.
        auto baseline = liveCounts(m);
        {
            LoadedTabsheet lib;
            ASSERT_TRUE(lib.registered);
            // A working dialog first, so the library's fonts and focus brush
            // exist and a failure cannot disturb it.
            TabHost good;
            // Border id 2000 is what the _TABSWITCH calls further down use to address this dialog.
            good.info = {1, 0, TSWF_MNEMONICS, 2000};
            good.tabs = {{"&General"}, {"&Citations"}};
            HWND goodHost = makeHost(good);
            makeSwitcher(goodHost, 0, 0, 300, 23);
            makeBorder(goodHost, 0, 23, 300, 100, 2000);
            for (const Row& r : rows) {
                // Counted before the host window exists, because the host is destroyed too before
                // the comparison.
                auto before = liveCounts(m);
                TabHost host;
                // 0xD8 holds the first-paint notice (0x80), the 3D flag (0x40) and mnemonics
                // (0x08); the remaining bit 0x10 is ignored. With the notice asked for, "none"
                // below also proves that no first paint reached the parent.
                host.info = {1, 0, static_cast<int16_t>(0xD8), kBorderId};
                host.tabs = {{"&Citation"}, {"&Get"}, {"&Boolean"}, {"&PROSA"}, {"&QUIRACITE"}};
                HWND h = makeHost(host);
                // Armed after the host is made, so that the host's own creation cannot use the
                // failure up.
                r.fail(m);
                HWND s = makeSwitcher(h, 0, 0, 300, 23);
                HWND b = makeBorder(h, 0, 23, 300, 100);
                ASSERT_TRUE(IsWindow(s)) << r.what << ": the window is still made";
                // Outstanding paints must be done before the pixels are read, or white would prove
                // nothing.
                UpdateWindow(h);
                pumpMessages();
                EXPECT_TRUE(allWhite(s)) << r.what << ": no tabs painted";
                EXPECT_TRUE(allWhite(b)) << r.what << ": no page frame";
                // A working switcher answers 0x81; 0 shows that DefWindowProc replied.
                EXPECT_EQ(SendMessage(s, WM_GETDLGCODE, 0, 0), 0) << r.what;
                SetFocus(s);
                // On a working switcher this would hit tab 1: five tabs on 300 pixels are 60 wide,
                // and 70 / 60 is 1. The key, the character and the two library calls that follow
                // would each ask for a tab as well.
                SendMessage(s, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(70, 10));
                SendMessage(s, WM_KEYUP, VK_RIGHT, 0);
                SendMessage(s, WM_CHAR, 'b', 0);
                _TABSWITCH(kBorderId, 3, 1);
                EXPECT_EQ(_FTABSWITCHERACCEL(h, 'p'), 0) << r.what;
                EXPECT_EQ(describe(host.changes), "none") << r.what << ": nothing reaches the parent";
                _TABSWITCH(2000, 1, 0);
                EXPECT_EQ(describe(good.changes), "(0->1)") << r.what << ": the other dialog still works";
                // Goes back to tab 0 and drops the recorded changes, so that the next row can
                // expect "(0->1)" again.
                _TABSWITCH(2000, 0, 0);
                good.changes.clear();
                DestroyWindow(h);
                EXPECT_EQ(liveCounts(m), before) << r.what << ": nothing left behind";
            }
            DestroyWindow(goodHost);
        }
        EXPECT_EQ(liveCounts(m), baseline);
    });
}

// Both hosts keep the same default settings, so a failed switcher left in the list would come
// first and could answer to the border id in place of the second one.
TEST(TabsheetFailures, ASwitcherMadeAfterAFailureWorks)
{
    TabsheetMachine tm;
    tm.m.run("main", [&] {
        LoadedTabsheet lib;
        ASSERT_TRUE(lib.registered);
        TabHost failed, next;
        failed.tabs = next.tabs = {{"&Citation"}, {"&Get"}};
        HWND h1 = makeHost(failed);
        // The first allocation is the record itself, so the first switcher fails at its earliest
        // step; the failure is used up by the time the second one is made.
        tm.m.faults().failGlobalAllocation(1);
        makeSwitcher(h1, 0, 0, 300, 23);
        HWND h2 = makeHost(next);
        makeSwitcher(h2, 0, 0, 300, 23);
        makeBorder(h2, 0, 23, 300, 100);
        _TABSWITCH(kBorderId, 1, 0);
        EXPECT_EQ(describe(next.changes), "(0->1)");
        EXPECT_EQ(describe(failed.changes), "none");
        DestroyWindow(h1);
        DestroyWindow(h2);
    });
}
