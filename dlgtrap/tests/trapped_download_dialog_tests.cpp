// DHQUIRADOWNLOADTOFILE against the research client stand-in: its
// "Download to File" dialog is caught as it opens, filled and confirmed.
#include "dlgtrap/tests/dlgtrap_test_machine.h"

#include "standins/research/control.h"
#include "standins/research/dde_server.h"
#include "standins/research/download_dialog.h"
#include "standins/research/research_program.h"

#include "platform/kernel/kernel.h"
#include "platform/user/leftovers.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

using namespace dlgtrap::tests;
using standin::research::ResearchClientControl;

namespace {

class DownloadToFile : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(platform::user::leftovers(m.machine), ""); }
    DlgtrapMachine m;
};

std::string classOf(HWND window)
{
    // Room for a class name of 31 characters; a longer one would be cut.
    char name[32] = "";
    GetClassName(window, name, sizeof name);
    return name;
}

TEST_F(DownloadToFile, TheClientsDialogIsCaughtFilledAndConfirmedWhileTheClientOpensIt)
{
    ResearchClientControl& client = ResearchClientControl::of(m.machine);
    m.run([&](const Library& lib) {
        // Gives the calling program a window that is active before the client starts, which the
        // check after WinExec relies on.
        HWND caller = makeCallerWindow();
        // SW_SHOWMINNOACTIVE starts the client minimised and leaves the active window as it is.
        ASSERT_GE(WinExec(standin::research::kProgramPath, SW_SHOWMINNOACTIVE), 32u);
        ASSERT_EQ(GetActiveWindow(), caller) << "the macro's program stays in front";
        // The client opens its dialog once it reads its queue: while the
        // library waits for it.
        ASSERT_TRUE(client.openDownloadDialog());
        // Counted before the call and compared afterwards, so hooks that were already there do not
        // disturb the check.
        const int hooksBefore = m.live("hook");

        HWND dialog = lib.downloadToFile("CITES.TXT");
        ASSERT_NE(dialog, 0);
        EXPECT_EQ(m.live("hook"), hooksBefore) << "the hook goes with the catch";
        // "#32770" is the window class the system gives its standard dialogs.
        EXPECT_EQ(classOf(dialog), "#32770");
        char title[64] = "";
        GetWindowText(dialog, title, sizeof title);
        EXPECT_STREQ(title, "Download to File");
        // The dialog belongs to the client's task, so the catch has to work across programs.
        EXPECT_NE(GetWindowTask(dialog), GetCurrentTask()) << "another program's dialog";
        EXPECT_TRUE(client.downloads().empty()) << "the catch returns before the dialog is filled";

        // Timing starts once the catch has returned, so the measured span covers the filling, the
        // pause and the confirmation. The unsigned subtraction stays right even if the tick count
        // wraps in between.
        const DWORD caught = GetTickCount();
        // The library's work on the dialog goes on only while messages are handled, so the test
        // pumps until the window is gone.
        DlgtrapMachine::pumpUntil([&] { return !IsWindow(dialog); });
        const DWORD confirmedAfter = GetTickCount() - caught;
        // An ASSERT, because the next line takes element 0 and must not run on an empty list.
        ASSERT_EQ(client.downloads().size(), 1u);
        const auto& download = client.downloads()[0];
        EXPECT_EQ(download.fileName, "CITES.TXT");
        // A bare file name ends up in the client's download directory; the next test shows that a
        // full path is kept as given.
        EXPECT_EQ(download.path, std::string(standin::research::kDownloadDirectory) + "\\CITES.TXT");
        EXPECT_FALSE(download.append) << "2048 cleared";
        EXPECT_TRUE(download.replace) << "2049 checked";
        EXPECT_FALSE(download.currentScreenOnly) << "1792 cleared";
        EXPECT_TRUE(download.allScreens) << "1793 checked";
        EXPECT_GE(confirmedAfter, 750u) << "filled, then about three quarters of a second before the command";
        EXPECT_LT(confirmedAfter, 1500u);
        OFSTRUCT of{};
        // OF_EXIST opens the file and closes it again, so there is no handle to release here.
        EXPECT_NE(OpenFile(download.path.c_str(), &of, OF_EXIST), HFILE_ERROR) << "the client saved the screen";

        m.closeRunningPrograms();
        DestroyWindow(caller);
    });
}

TEST_F(DownloadToFile, TheNameIsTheLibrarysOwnCopy)
{
    ResearchClientControl& client = ResearchClientControl::of(m.machine);
    m.run([&](const Library& lib) {
        HWND caller = makeCallerWindow();
        ASSERT_GE(WinExec(standin::research::kProgramPath, SW_SHOWMINNOACTIVE), 32u);
        ASSERT_TRUE(client.openDownloadDialog());
        std::string name = "C:\\TEMP\\RESULT.TXT";
        // The pointer is lent only for this call. Overwriting the string right after it, and
        // before any message is pumped, shows whether the library still reads the caller's buffer.
        HWND dialog = lib.downloadToFile(name.c_str());
        ASSERT_NE(dialog, 0);
        // The caller's buffer changes before the dialog is filled.
        name.assign(name.size(), 'X');
        DlgtrapMachine::pumpUntil([&] { return !IsWindow(dialog); });
        ASSERT_EQ(client.downloads().size(), 1u);
        // Had the library kept the pointer, the path would consist of X characters.
        EXPECT_EQ(client.downloads()[0].path, "C:\\TEMP\\RESULT.TXT");
        m.closeRunningPrograms();
        DestroyWindow(caller);
    });
}

TEST_F(DownloadToFile, WithoutANameTheDialogIsFilledEmptyAndTheClientKeepsItOpen)
{
    ResearchClientControl& client = ResearchClientControl::of(m.machine);
    m.run([&](const Library& lib) {
        HWND caller = makeCallerWindow();
        ASSERT_GE(WinExec(standin::research::kProgramPath, SW_SHOWMINNOACTIVE), 32u);
        ASSERT_TRUE(client.openDownloadDialog());
        // A null name still catches the dialog; it leads to an empty file name field, not to a
        // failed call.
        HWND dialog = lib.downloadToFile(nullptr);
        ASSERT_NE(dialog, 0);
        m.user([&](platform::user::ScriptedUser& u, platform::user::DialogSteps& steps) {
            // The client beeps at a confirmation without a name.
            u.waitUntil([&] { return !m.machine.events().ofKind("beep").empty(); }, 5000);
            // Read while the dialog is still open, since its controls go away with it. The replace
            // box is checked even without a name, so the missing name does not stop the rest of
            // the filling.
            EXPECT_EQ(steps.text(dialog, standin::research::kDownloadFileNameField), "");
            EXPECT_EQ(steps.checkState(dialog, standin::research::kDownloadReplaceBox), 1);
            // The client refuses the confirmation and keeps its dialog, so the test has to cancel
            // it before waiting for the window to close.
            steps.click(dialog, IDCANCEL);
        });
        DlgtrapMachine::pumpUntil([&] { return !IsWindow(dialog); });
        // Neither the refused confirmation nor the cancel may count as a download.
        EXPECT_TRUE(client.downloads().empty());
        m.closeRunningPrograms();
        DestroyWindow(caller);
    });
}

}  // namespace
