// The caret a person sees: where the edit with the focus puts it, its
// blinking on virtual time, and its going with the focus.
#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"
#include "platform/user/controls/control_constants.h"
#include "platform/kernel/kernel.h"
#include "platform/user/leftovers.h"
#include "platform/user/screen_image.h"
#include "platform/user/tests/user_test_support.h"
#include "platform/user/user_system.h"

#include <gtest/gtest.h>

using namespace usertest;
using platform::Machine;

namespace {

class Caret : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(platform::user::leftovers(m), ""); }
    Machine m;
};

// Lets `ms` of virtual time pass.
void pass(Machine& m, uint64_t ms)
{
    uint64_t until = m.clock().elapsed() + ms;
    // The condition is never true, so the wait can end only at the deadline. The blink runs on the
    // machine's clock, which is why the time has to pass there.
    m.scheduler().wait(
        platform::TaskState::Event, "the blink", [] { return false; }, until);
}

}  // namespace

TEST_F(Caret, TheFocusedEditShowsABlinkingCaretAtTheEndOfItsText)
{
    m.run("main", [&] {
        registerRecorderClasses();
        Recorder r{"w", {}, {}, {}};
        HWND w = makeWindow(r, "Logon", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0, 100, 100, 300, 120);
        HWND edit = CreateWindow("edit", "ARD", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 200, 24, w, 102, 0, nullptr);
        HWND other = CreateWindow("edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 50, 200, 24, w, 103, 0, nullptr);
        SetFocus(edit);
        // An empty selection from 3 to 3 puts the caret behind the last of the three characters of
        // "ARD".
        SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(3, 3));
        drainMessages();
        POINT caret{};
        GetCaretPos(&caret);
        EXPECT_GT(caret.x, 10) << "after the three characters";

        platform::gdi::Surface screen(platform::user::kScreenWidth, platform::user::kScreenHeight);
        platform::user::composeScreen(m, screen, false);
        RECT shown{};
        ASSERT_TRUE(platform::user::caretShownAt(m, shown));
        POINT origin{0, 0};
        // Caret positions are in the edit's client area while the composed screen uses screen
        // coordinates, so the client origin has to be added.
        ClientToScreen(edit, &origin);
        EXPECT_EQ(shown.left, origin.x + caret.x);
        // Two pixels below the top is a point inside the caret. The caret inverts what is beneath
        // it, so white turns to black.
        EXPECT_EQ(screen.get(shown.left, shown.top + 2), RGB(0, 0, 0)) << "the white field inverted";

        // One blink time reaches the off half and a second one the on half again.
        pass(m, GetCaretBlinkTime());
        EXPECT_FALSE(platform::user::caretShownAt(m, shown)) << "the off half of the blink";
        platform::user::composeScreen(m, screen, false);
        // The caret is not shown now, so the point is worked out from the edit's origin and caret
        // position instead of from shown.
        EXPECT_EQ(screen.get(origin.x + caret.x, origin.y + caret.y + 2), RGB(255, 255, 255));
        pass(m, GetCaretBlinkTime());
        EXPECT_TRUE(platform::user::caretShownAt(m, shown)) << "and on again";

        SetFocus(other);
        drainMessages();
        ASSERT_TRUE(platform::user::caretShownAt(m, shown)) << "the caret went with the focus";
        // ClientToScreen converts the point in place, so origin must be set back to 0,0 first or
        // the first edit's offset would be added in.
        ClientToScreen(other, &(origin = POINT{0, 0}));
        // 24 is the height given to the edit, border included.
        EXPECT_TRUE(shown.top >= origin.y && shown.bottom <= origin.y + 24) << "in the other edit";
        HideCaret(other);
        EXPECT_FALSE(platform::user::caretShownAt(m, shown)) << "hidden";
        // Undoes the HideCaret, so that the last check sees the caret vanish because of the
        // DestroyWindow and not because it was still hidden.
        ShowCaret(other);
        DestroyWindow(w);
        EXPECT_FALSE(platform::user::caretShownAt(m, shown)) << "gone with its window";
    });
}
