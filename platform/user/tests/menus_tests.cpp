/*
 * Builds menus inside a simulated machine, changes them through the menu calls and reads them back
 * as one line of text to compare. A test body runs as the task "main" under Machine::run, and the
 * fixture then checks that nothing was left over on that machine, so a test has to destroy the
 * windows and menus it makes.
 */
#include "platform/kernel/kernel.h"
#include "platform/user/leftovers.h"
#include "platform/user/tests/user_test_support.h"

#include <gtest/gtest.h>

using namespace usertest;
using platform::Machine;

namespace {

class Menus : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(platform::user::leftovers(m), ""); }
    Machine m;
};

// The menu's items as "text=id" and "-" for separators.
std::string itemsOf(HMENU menu)
{
    std::string out;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[64] = "";
        GetMenuString(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        // A separator is known by its state flag, since it has no text to show. A popup entry
        // would print the unsigned form of -1, because GetMenuItemID has no id to give for it.
        std::string item =
            (state & MF_SEPARATOR) ? "-" : std::string(text) + "=" + std::to_string(GetMenuItemID(menu, i));
        out += (out.empty() ? "" : "|") + item;
    }
    return out;
}

}  // namespace

TEST_F(Menus, TheDefaultSystemMenuAndItsTrimmingToMoveAndClose)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder r{"w", {}, {}, {}};
        HWND w = makeWindow(r, "Message", WS_POPUP | WS_DLGFRAME | WS_SYSMENU);
        HMENU sys = GetSystemMenu(w, FALSE);
        ASSERT_NE(sys, 0);
        EXPECT_EQ(itemsOf(sys), "&Restore=61728|&Move=61456|&Size=61440|Mi&nimize=61472|Ma&ximize=61488|-|"
                                "&Close\tAlt+F4=61536|-|S&witch To...\tCtrl+Esc=61744");
        EXPECT_EQ(GetSystemMenu(w, FALSE), sys) << "the window keeps its copy";
        for (WPARAM command : {SC_RESTORE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_TASKLIST})
            EXPECT_TRUE(RemoveMenu(sys, command, MF_BYCOMMAND));
        // The five removals leave Move, separator, Close, separator. Deleting position 1 moves the
        // rest up, so the last separator is then at 2, not 3.
        EXPECT_TRUE(DeleteMenu(sys, 1, MF_BYPOSITION));
        EXPECT_TRUE(DeleteMenu(sys, 2, MF_BYPOSITION));
        EXPECT_EQ(itemsOf(sys), "&Move=61456|&Close\tAlt+F4=61536");
        EXPECT_FALSE(RemoveMenu(sys, SC_RESTORE, MF_BYCOMMAND)) << "already gone";
        EXPECT_FALSE(DeleteMenu(sys, 5, MF_BYPOSITION)) << "no such position";
        // The reverting call drops the changed copy and returns no handle, so the menu must be
        // fetched again before it is read.
        EXPECT_EQ(GetSystemMenu(w, TRUE), 0);
        EXPECT_EQ(itemsOf(GetSystemMenu(w, FALSE)).substr(0, 17), "&Restore=61728|&M") << "reverted to the default";
        DestroyWindow(w);
    });
}

TEST_F(Menus, ItemsKeepTheirStateAndPopupsGoWithTheirMenu)
{
    m.run("main", [&] {
        HMENU bar = CreateMenu();
        HMENU file = CreatePopupMenu();
        AppendMenu(file, MF_STRING, 100, "&Open");
        AppendMenu(file, MF_SEPARATOR, 0, nullptr);
        AppendMenu(file, MF_STRING | MF_GRAYED, 101, "E&xit");
        // With MF_POPUP the id argument carries the popup's handle, and from here bar owns file.
        AppendMenu(bar, MF_POPUP, file, "&File");
        EXPECT_EQ(GetSubMenu(bar, 0), file);
        EXPECT_EQ(GetMenuState(bar, 101, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED) << "found through the popup";
        // The return value is the state before the call, which is why enabling a grayed item gives
        // MF_GRAYED.
        EXPECT_EQ(EnableMenuItem(bar, 101, MF_BYCOMMAND | MF_ENABLED), static_cast<int16_t>(MF_GRAYED));
        EXPECT_EQ(CheckMenuItem(file, 100, MF_BYCOMMAND | MF_CHECKED), static_cast<int16_t>(MF_UNCHECKED));
        EXPECT_EQ(GetMenuState(file, 0, MF_BYPOSITION) & MF_CHECKED, MF_CHECKED);
        EXPECT_TRUE(ModifyMenu(file, 100, MF_BYCOMMAND | MF_STRING, 102, "&Close"));
        EXPECT_EQ(itemsOf(file), "&Close=102|-|E&xit=101");
        EXPECT_EQ(EnableMenuItem(bar, 999, MF_BYCOMMAND), -1);
        EXPECT_EQ(GetMenuItemID(bar, 0), static_cast<UINT>(-1)) << "a popup has no id";
        EXPECT_TRUE(DestroyMenu(bar));
        EXPECT_FALSE(DestroyMenu(file)) << "the popup went with its menu";
        EXPECT_EQ(GetMenuItemCount(bar), -1);
    });
}
