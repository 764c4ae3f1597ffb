// The progress window of a whole-document check: dialog 4000 with its
// headline above the citation services' own messages, Cancel and the busy
// icons, centred and owned by the caller as the retrieval's window is.
#include "core/document_check/check_export.h"
#include "core/session/end_session.h"
#include "core/session/progress_window.h"
#include "core/session/tests/quira_vk_test_machine.h"
#include "platform/gdi/golden_image.h"
#include "platform/user/paint_api.h"

#include <gtest/gtest.h>

using namespace core;
using namespace core::tests;

TEST(CheckProgress, ShowsTheHeadlineAboveTheServicesMessages)
{
    QuiraVkMachine m;
    platform::gdi::GoldenResult golden;
    m.run([&](const LoadedLibrary& lib) {
        LibraryState& state = lib.state();
        const HWND caller = makeCallerWindow("Microsoft Word - BRIEF.DOC");
        // Taken once the caller window exists and compared again before that window is destroyed,
        // so the comparison covers just what the session and the progress window acquire and
        // release.
        const auto before = m.resources();
        ASSERT_TRUE(createSessionRecord(state.session, caller));
        // The record is dereferenced below, hence ASSERT. A failure leaves only the lambda; the
        // check of golden after m.run still follows.
        ASSERT_TRUE(
            openProgressWindow(state.module, state.session, state.call, state.monitor, check::kCheckProgressDialog));
        const HWND progress = state.session.record->progressWindow;
        EXPECT_EQ(GetParent(progress), caller);
        SetDlgItemText(progress, check::kCheckHeadlineControl, "Checking citation 3 of 12");
        SetDlgItemText(progress, 101, "RUZARUV'U [152 NVR 88]\r\n\r\nPerforming search...");
        // SendMessage returns after the window has handled the command, so the flag can be tested
        // at once without a message loop.
        SendMessage(progress, WM_COMMAND, kProgressCancelButton, 0);
        EXPECT_TRUE(state.call.cancelRequested) << "its Cancel is the retrieval's";
        // The picture must be taken while the window still exists. Without a snapshot golden keeps
        // its initial value, and the verdict falls outside the lambda.
        if (auto shot = platform::user::snapshotWindow(progress))
            golden = platform::gdi::compareWithGolden(
                *shot, platform::gdi::sourceTreePath("core/document_check/tests/golden/check-progress.png"));
        destroyProgressWindow(state.call, state.monitor, state.session);
        freeSession(state.session);
        EXPECT_EQ(m.resources(), before);
        DestroyWindow(caller);
    });
    EXPECT_TRUE(golden.matches) << golden.message;
}
