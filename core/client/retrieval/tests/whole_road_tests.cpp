// The whole road of a citation check as a word processor's macro takes it:
// QUIRADIALOG with the selected citation, the user choosing QUIRASEE and
// Retrieve in the research dialog, QUIRADATA until nothing is left, then
// QUIRAENDSESSION.
#include "core/client/retrieval/tests/retrieval_session.h"
#include "core/dialogs/research/research_controls.h"
#include "core/dialogs/research/tests/research_dialog_test_support.h"
#include "platform/kernel/profile_api.h"

using namespace core;
using namespace core::tests;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;

namespace {

class WholeRoad : public RetrievalSession {};

}  // namespace

// withCitation is not used here: QUIRADIALOG makes the session itself, so the test also does the
// ending, the closing of the client and the resource check on its own.
TEST_F(WholeRoad, ACitationCheckFromTheResearchDialogToTheLastScreen)
{
    // Stays -1 if the user never reaches the dialog, which the last check looks for.
    int newShadowFile = -1;
    m.run([&](const LoadedLibrary& lib) {
        const auto before = m.resources();
        WritePrivateProfileString("OPTIONS", "SaveSearchMode", "2", "QUIRA-VK.INI");
        caller = makeCallerWindow("Microsoft Word - Brief.doc");
        m.user([&](ScriptedUser& u, DialogSteps& steps) {
            const HWND dialog = research::tests::waitForResearchDialog(u);
            steps.check(dialog, research::id::kQuirasee, true);
            // Read before Retrieve is clicked, while the check box can still be asked. The first
            // data answer depends on it.
            newShadowFile = steps.checkState(dialog, 1006);
            steps.click(dialog, research::id::kRetrieve);
        });
        const size_t start = transcriptMark();
        // The selection arrives in lower case with a semicolon and a line break; type 1 must
        // answer it tidied, as "223 ARD 14".
        ASSERT_EQ(lib.dialog(caller, "223 ard 14;\r\n", "BRIEF-1", "Microsoft Word", 1), 4);
        m.finishUsers();
        EXPECT_EQ(lib.info(caller, 1), "223 ARD 14");
        EXPECT_EQ(lib.info(caller, 3), "1");
        EXPECT_EQ(lib.info(caller, 4), "1");
        EXPECT_EQ(lib.info(caller, 7), "QUIRASEE");
        EXPECT_EQ(countOf(commandsFrom(start), "[EXECUTE(.ss;.es;.linkoff;.QUIRASEE 223 ARD 14)]"), 1);

        // With the box checked the first document is new and answers 4; unchecked, it is appended
        // and answers 5.
        EXPECT_EQ(lib.data(caller), newShadowFile == 1 ? 4 : 5);
        EXPECT_EQ(lib.info(caller, 6), "2");
        EXPECT_EQ(clipboardText().rfind("     223 ARD 14, 9 NVR 20\r\n", 0), 0u) << clipboardText();
        for (int screen = 2; screen <= 4; ++screen) {
            EXPECT_EQ(lib.data(caller), 3) << "screen " << screen;
            // Type 6 runs one ahead of the delivered screen and stops at the last: 3 after screen
            // 2, 4 after screen 3, and still 4 after screen 4.
            EXPECT_EQ(lib.info(caller, 6), std::to_string(screen < 4 ? screen + 1 : 4)) << "the screen to come";
        }
        EXPECT_EQ(lib.data(caller), 2);
        EXPECT_EQ(lib.state().call.progressWindow, 0);
        EXPECT_EQ(lib.endSession(), 0);
        EXPECT_EQ(lib.appType(), 0) << "the session has ended";

        m.closeResearchClient(lib);
        emptyClipboard();
        DestroyWindow(caller);
        EXPECT_EQ(withoutTabLibraryObjects(m.resources(), before), before)
            << "something of the citation check was left behind";
    });
    EXPECT_NE(newShadowFile, -1) << "the user worked the dialog";
}
