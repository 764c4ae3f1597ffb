/*
 * Drives one MDI frame with two documents through creation, maximising, switching, restoring,
 * closing and final teardown on a machine of its own. The window procedures only forward to
 * DefFrameProc and DefMDIChildProc, so the results come from the platform's defaults. The steps
 * build on each other: each expectation depends on which child the earlier messages left active or
 * maximised. After the run the machine's accounting must show nothing left open.
 */
#include "platform/kernel/machine.h"
#include "platform/user/leftovers.h"
#include "platform/user/mdi/mdi_api.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

namespace {

LRESULT childProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefMDIChildProc(hwnd, message, wParam, lParam);
}

// The frame of the test keeps its client in its task's data.
struct FrameData {
    HWND client = 0;
};

LRESULT frameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // While the frame is being created the client is still 0, and DefFrameProc must cope with
    // that.
    return DefFrameProc(hwnd, platform::Task::current()->data<FrameData>().client, message, wParam, lParam);
}

std::string menuText(HMENU menu, int position)
{
    char buffer[64] = {};
    GetMenuString(menu, static_cast<UINT>(position), buffer, sizeof buffer, MF_BYPOSITION);
    return buffer;
}

}  // namespace

TEST(Mdi, TheActiveChildAndItsMaximisedStateComeFromTheClientAndItsSystemMenuHeadsTheFrameMenu)
{
    platform::Machine m;
    m.run("main", [&] {
        WNDCLASS wc{};
        wc.lpfnWndProc = frameProc;
        wc.lpszClassName = "Frame";
        RegisterClass(&wc);
        wc.lpfnWndProc = childProc;
        wc.lpszClassName = "Doc";
        RegisterClass(&wc);

        HMENU bar = CreateMenu();
        HMENU file = CreatePopupMenu();
        AppendMenu(file, MF_STRING, 10, "&Open");
        HMENU window = CreatePopupMenu();
        AppendMenu(window, MF_STRING, 30, "&Cascade");
        AppendMenu(bar, MF_POPUP, file, "&File");
        AppendMenu(bar, MF_POPUP, window, "&Window");
        HWND frame =
            CreateWindow("Frame", "Bound VIEWS", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 600, 400, 0, bar, 0, nullptr);
        // Child entries get ids from 100: Cases has 100 and Statutes 101.
        CLIENTCREATESTRUCT ccs{window, 100};
        HWND client = CreateWindow("MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0, frame,
                                   static_cast<HMENU>(1), 0, &ccs);
        ASSERT_NE(client, 0);
        platform::Task::current()->data<FrameData>().client = client;
        // The client was created with no size, after the frame's own sizing, so this message makes
        // it fill the frame.
        SendMessage(frame, WM_SIZE, 0, 0);
        EXPECT_EQ(SendMessage(client, WM_MDIGETACTIVE, 0, 0), 0);

        MDICREATESTRUCT one{"Doc", "Cases", 0, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};
        HWND a = static_cast<HWND>(SendMessage(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&one)));
        MDICREATESTRUCT two{"Doc", "Statutes", 0, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};
        HWND b = static_cast<HWND>(SendMessage(client, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&two)));
        ASSERT_NE(a, 0);
        ASSERT_NE(b, 0);
        EXPECT_EQ(GetParent(b), client);
        EXPECT_EQ(SendMessage(client, WM_MDIGETACTIVE, 0, 0), MAKELONG(b, 0));
        // Position 0 is Cascade and position 1 the separator added with the first child, so the
        // children start at 2.
        EXPECT_EQ(menuText(window, 2), "&1 Cases") << "the window menu lists the children";
        EXPECT_EQ(menuText(window, 3), "&2 Statutes");

        EXPECT_EQ(GetSubMenu(GetMenu(frame), 0), file);
        SendMessage(client, WM_MDIMAXIMIZE, b, 0);
        EXPECT_EQ(SendMessage(client, WM_MDIGETACTIVE, 0, 0), MAKELONG(b, 1)) << "the high word says maximised";
        // File and Window plus the inserted system menu.
        EXPECT_EQ(GetMenuItemCount(GetMenu(frame)), 3);
        EXPECT_EQ(GetSubMenu(GetMenu(frame), 0), GetSystemMenu(b, FALSE))
            << "the maximised child's system menu is first";
        EXPECT_EQ(GetSubMenu(GetMenu(frame), 1), file) << "File moved to position 1";

        // Activating the other child carries the maximised look over.
        SendMessage(client, WM_MDIACTIVATE, a, 0);
        EXPECT_EQ(SendMessage(client, WM_MDIGETACTIVE, 0, 0), MAKELONG(a, 1));
        EXPECT_EQ(GetSubMenu(GetMenu(frame), 0), GetSystemMenu(a, FALSE));
        // Only one child may keep the maximised look, so the old one must really be restored, not
        // just forgotten by the client.
        EXPECT_FALSE(IsZoomed(b));

        SendMessage(client, WM_MDIRESTORE, a, 0);
        EXPECT_EQ(SendMessage(client, WM_MDIGETACTIVE, 0, 0), MAKELONG(a, 0));
        EXPECT_EQ(GetMenuItemCount(GetMenu(frame)), 2);
        EXPECT_EQ(GetSubMenu(GetMenu(frame), 0), file);

        // The window menu's entry activates its child; closing one activates another.
        SendMessage(frame, WM_COMMAND, 101, 0);
        // Command 101 is the first id 100 plus index 1, which is the second child.
        EXPECT_EQ(LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0)), b);
        SendMessage(client, WM_MDIMAXIMIZE, b, 0);
        SendMessage(client, WM_MDIDESTROY, b, 0);
        EXPECT_FALSE(IsWindow(b));
        // The high word is 0 because the maximised child was destroyed, which clears that state
        // before the next child is activated; the look is not carried over as it is in a switch.
        EXPECT_EQ(SendMessage(client, WM_MDIGETACTIVE, 0, 0), MAKELONG(a, 0));
        EXPECT_EQ(GetMenuItemCount(GetMenu(frame)), 2) << "the system menu left with its child";
        EXPECT_EQ(menuText(window, 2), "&1 Cases");

        SendMessage(client, WM_MDIMAXIMIZE, a, 0);
        // The hardest order for the menus: the child's system menu still sits in the frame's menu
        // when both windows go.
        DestroyWindow(frame);  // with a child still maximised
        UnregisterClass("Frame", 0);
        UnregisterClass("Doc", 0);
    });
    // Checked after the run has ended. An empty text means that no window, menu or other counted
    // object outlived the frame, including the system menu copies.
    EXPECT_EQ(platform::user::leftovers(m), "");
}
