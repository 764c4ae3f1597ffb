// The MicroScroll stand-in: its class exists while MUSCROLL.DLL is loaded,
// and a click on either half steps the partner edit through WM_VSCROLL.
#include "standins/muscroll/muscroll.h"

#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/task.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/leftovers.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using standin::muscroll::kClassName;
using standin::muscroll::kSetAssociate;

// What the partner heard: (scroll code, the sender's window).
struct Heard {
    WPARAM code;
    HWND sender;
};
// Kept with the test's task, which owns the partner.
struct PartnerLog {
    std::vector<Heard> heard;
};
// The log hangs on the current task, so this works only inside the function given to Machine::run.
std::vector<Heard>& heard() { return platform::Task::current()->data<PartnerLog>().heard; }

// Scroll messages are noted and still passed on to the default procedure. The sender's window
// comes from the high word of lParam, where the control puts it.
LRESULT partnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_VSCROLL)
        heard().push_back({wParam, static_cast<HWND>(HIWORD(lParam))});
    return DefWindowProc(hwnd, message, wParam, lParam);
}

HWND makePartner()
{
    // The instance stays 0 here, and the same 0 goes to CreateWindow and to the later
    // UnregisterClass, so all three mean the same class.
    WNDCLASS wc{};
    wc.lpfnWndProc = partnerProc;
    wc.lpszClassName = "Partner";
    RegisterClass(&wc);
    return CreateWindow("Partner", "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 40, 0, 0, 0, nullptr);
}

// Packs a point as mouse messages carry it, x in the low word and y in the high word.
LPARAM at(int x, int y) { return MAKELONG(x, y); }

}  // namespace

TEST(MicroScroll, ItsClassLivesWithTheLibrary)
{
    platform::Machine m;
    platform::install(m, platform::kernelManifest().append(standin::muscroll::muscrollManifest()));
    m.run("test", [&] {
        WNDCLASS wc{};
        EXPECT_FALSE(GetClassInfo(0, kClassName, &wc)) << "no class before the library loads";
        const HINSTANCE library = LoadLibrary("MUSCROLL.DLL");
        // LoadLibrary reports failure as a value below 32. The ASSERT leaves only the lambda, so
        // the check after the run still takes place.
        ASSERT_GE(library, 32);
        EXPECT_TRUE(GetClassInfo(0, kClassName, &wc));
        FreeLibrary(library);
        EXPECT_FALSE(GetClassInfo(0, kClassName, &wc)) << "the class goes with the library";
    });
    EXPECT_EQ(platform::user::leftovers(m), "");
}

TEST(MicroScroll, AClickOnEitherHalfStepsThePartner)
{
    platform::Machine m;
    platform::install(m, platform::kernelManifest().append(standin::muscroll::muscrollManifest()));
    m.run("test", [&] {
        const HINSTANCE library = LoadLibrary("MUSCROLL.DLL");
        ASSERT_GE(library, 32);
        const HWND partner = makePartner();
        // A popup without a border has a client area of the full 10 by 20, which puts the boundary
        // between the halves at y 10.
        const HWND arrows = CreateWindow(kClassName, "", WS_POPUP | WS_VISIBLE, 0, 0, 10, 20, 0, 0, 0, nullptr);
        ASSERT_NE(arrows, 0);

        SendMessage(arrows, WM_LBUTTONDOWN, 0, at(5, 3));
        EXPECT_TRUE(heard().empty()) << "without a partner a click does nothing";

        SendMessage(arrows, kSetAssociate, partner, 0);
        struct Row {
            int y;
            WPARAM code;
        };
        // 9 is the last row of the upper half, 10 the first of the lower and 19 the last of the
        // window, so a boundary off by one would show.
        for (const Row& row : {Row{2, SB_LINEUP}, Row{9, SB_LINEUP}, Row{10, SB_LINEDOWN}, Row{19, SB_LINEDOWN}}) {
            // Emptied for each row, so that the size check counts this click alone and index 0 is
            // its message.
            heard().clear();
            SendMessage(arrows, WM_LBUTTONDOWN, 0, at(5, row.y));
            ASSERT_EQ(heard().size(), 1u) << "y " << row.y;
            EXPECT_EQ(heard()[0].code, row.code) << "y " << row.y;
            EXPECT_EQ(heard()[0].sender, arrows);
        }
        // The order matters: a class cannot be unregistered while it has windows, and the arrows'
        // window procedure belongs to the library, so the library goes last.
        DestroyWindow(arrows);
        DestroyWindow(partner);
        UnregisterClass("Partner", 0);
        FreeLibrary(library);
    });
}
