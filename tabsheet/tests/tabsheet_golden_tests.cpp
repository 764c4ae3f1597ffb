// How a tabbed page looks: golden screenshots that a person has looked at.
#include "tabsheet/tests/tabsheet_test_support.h"

#include "platform/gdi/golden_image.h"
#include "platform/gdi/surface.h"

#include <gtest/gtest.h>

using namespace tabtest;

namespace {

void expectGolden(HWND window, const char* name)
{
    auto shot = platform::user::snapshotWindow(window);
    ASSERT_NE(shot, nullptr);
    auto result = platform::gdi::compareWithGolden(
        *shot, platform::gdi::sourceTreePath(std::string("tabsheet/tests/golden/") + name));
    EXPECT_TRUE(result.matches) << result.message;
}

}  // namespace

// Two stacked rows of index cards in the three-dimensional colours: the
// current tab joined to the page with its label in bold and the focus
// rectangle round it, underlined mnemonics, "&&" shown as one "&", a
// disabled tab greyed, and the page frame stepping out for the row behind.
TEST(TabsheetLooks, StackedRowsWithTheCurrentTabJoinedToThePage)
{
    TabsheetMachine tm;
    tm.m.run("main", [&] {
        LoadedTabsheet lib;
        ASSERT_TRUE(lib.registered);
        TabHost host;
        host.info = {2, 1, static_cast<int16_t>(0xD8), kBorderId};
        host.tabs = {{"&Citation"}, {"&Get"}, {"B&oolean"}, {"Fish && Chips"}, {"&Update", false}};
        HWND h = makeHost(host, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 40, 40, 340, 200, "Research");
        HWND s = makeSwitcher(h, 8, 8, 310, 45);
        makeBorder(h, 8, 53, 320, 110);
        SetFocus(s);
        pumpMessages();
        expectGolden(h, "stacked-rows.png");
        DestroyWindow(h);
    });
}

// One row in the window colours, as a dialog without the
// three-dimensional look has it, without the focus.
TEST(TabsheetLooks, OneRowInTheWindowColours)
{
    TabsheetMachine tm;
    tm.m.run("main", [&] {
        LoadedTabsheet lib;
        ASSERT_TRUE(lib.registered);
        TabHost host;
        host.info = {1, 0, TSWF_MNEMONICS, kBorderId};
        host.tabs = {{"&General"}, {"&Citations"}, {"&Sources"}, {"Save/&Download"}};
        HWND h = makeHost(host, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 40, 40, 400, 150, "Options");
        makeSwitcher(h, 8, 8, 380, 24);
        makeBorder(h, 8, 32, 380, 80);
        SetFocus(h);
        pumpMessages();
        expectGolden(h, "one-row.png");
        DestroyWindow(h);
    });
}
