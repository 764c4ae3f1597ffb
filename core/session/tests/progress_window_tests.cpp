// The progress window: dialog 300 and QUIRASTATUSDLGBOX.
#include "core/session/progress_window.h"
#include "core/session/session_entry.h"
#include "core/session/tests/quira_vk_test_machine.h"
#include "platform/shell/ctl3d.h"

#include <gtest/gtest.h>

#include <string>

using namespace core;
using namespace core::tests;

// Follows one progress window from opening through cancelling to the QUIRADATA call that closes
// it.
TEST(ProgressWindow, IsCentredOwnedByTheCallerAndCancelsTheRetrieval)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        LibraryState& state = lib.state();
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        const auto before = m.resources();
        // The window is kept in the session record, so opening must fail while there is none.
        EXPECT_FALSE(openProgressWindow(state.module, state.session, state.call, state.monitor)) << "no session";
        ASSERT_TRUE(createSessionRecord(state.session, caller));
        ASSERT_TRUE(openProgressWindow(state.module, state.session, state.call, state.monitor));
        const HWND progress = state.session.record->progressWindow;
        ASSERT_TRUE(IsWindow(progress));
        // The handle is kept both in the record and in the call state, and the two must agree.
        EXPECT_EQ(state.call.progressWindow, progress);
        EXPECT_TRUE(openProgressWindow(state.module, state.session, state.call, state.monitor))
            << "a second open keeps the window";
        EXPECT_EQ(state.session.record->progressWindow, progress);

        char caption[64] = "";
        GetWindowText(progress, caption, sizeof caption);
        EXPECT_STREQ(caption, "QUIRA-MERVA Tessaline");
        EXPECT_EQ(GetParent(progress), caller) << "owned by the caller window";
        EXPECT_TRUE(IsWindowVisible(progress));
        EXPECT_TRUE(IsWindowVisible(GetDlgItem(progress, kBusyIconOn)));
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(progress, kBusyIconOff))) << "the second icon starts hidden";
        EXPECT_NE(GetDlgItem(progress, 101), 0);
        EXPECT_TRUE(platform::shell::hasThreeDimensionalLook(progress));
        RECT screen{};
        RECT r{};
        GetWindowRect(GetDesktopWindow(), &screen);
        GetWindowRect(progress, &r);
        // Half of the space left over, give or take one pixel for rounding: a 301 pixel window on
        // a 640 pixel screen gives 169, so 168 to 170 pass.
        EXPECT_NEAR(r.left, (screen.right - (r.right - r.left)) / 2, 1);
        EXPECT_NEAR(r.top, (screen.bottom - (r.bottom - r.top)) / 2, 1);

        for (WPARAM button : {WPARAM{kProgressCancelButton}, WPARAM{IDCANCEL}}) {
            // Reset for each button, or the second would pass on the flag set by the first.
            state.call.cancelRequested = false;
            // SendMessage returns only after the window has handled the command, so the flag can
            // be read at once.
            SendMessage(progress, WM_COMMAND, button, 0);
            EXPECT_TRUE(state.call.cancelRequested) << "button " << button;
            EXPECT_TRUE(IsWindow(progress)) << "cancelling leaves the window to the retrieval";
        }

        // The cancelled retrieval's next QUIRADATA closes it.
        state.session.record->functionCode = kRiruViva;
        EXPECT_EQ(lib.data(caller), kDataCancelled);
        EXPECT_FALSE(IsWindow(progress));
        // QUIRADATA closed the window but the record is still the test's to free, before the
        // resources are compared.
        freeSession(state.session);
        EXPECT_EQ(m.resources(), before);
        DestroyWindow(caller);
    });
}
