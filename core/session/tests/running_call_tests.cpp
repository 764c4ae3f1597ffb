// Calls from another application while a QUIRADIALOG call waits in one of
// its message boxes: the library's `busy` flag is the only guard.
#include "core/session/session_entry.h"
#include "core/session/tests/quira_vk_test_machine.h"

#include <gtest/gtest.h>

#include <string>

using namespace core;
using namespace core::tests;
using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

namespace {

// What another application's macro saw while the error box was up.
struct SeenMeanwhile {
    int16_t secondDialog = 99;
    int16_t endSession = 99;
    std::string request, client;
    bool busy = false;
};

}  // namespace

TEST(RunningCall, ASecondCallerIsRefusedAndCannotEndTheSession)
{
    QuiraVkMachine m;
    SeenMeanwhile seen;
    m.run([&](const LoadedLibrary& lib) {
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        const HWND other = makeCallerWindow("WordPerfect - Memo");
        const auto before = m.resources();
        m.user([&](ScriptedUser& u, DialogSteps& steps) {
            u.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:QUIRA-MERVA]"));
            const HINSTANCE library = LoadLibrary("QUIRA-VK.DLL");
            LoadedLibrary second{library};
            seen.busy = second.state().call.busy;
            seen.secondDialog = second.dialog(other, "101 NVR 88", "JONES", "WordPerfect");
            seen.endSession = second.endSession();
            second.info(caller, 0);
            seen.request = second.info(caller, 1);
            seen.client = second.info(caller, 2);
            FreeLibrary(library);
            steps.answerMessageBox("OK");
        });
        // The caller title's copy fails: the call waits in the error box.
        m.machine.faults().failGlobalAllocation(5);
        EXPECT_EQ(lib.dialog(caller, "214 ard 771;", "SMITH"), kDialogFailed);
        m.finishUsers();
        EXPECT_EQ(m.resources(), before) << "the session outlived its call";
        EXPECT_FALSE(lib.state().session.exists());
        DestroyWindow(other);
        DestroyWindow(caller);
    });
    EXPECT_TRUE(seen.busy);
    EXPECT_EQ(seen.secondDialog, kDialogRefused);
    EXPECT_EQ(seen.endSession, 0);
    EXPECT_EQ(seen.request, "214 ard 771;") << "the session stayed as it was (not yet normalised)";
    EXPECT_EQ(seen.client, "SMITH");
}

TEST(RunningCall, WithClientValidationTheClientIsNotTaken)
{
    QuiraVkMachine m;
    SeenMeanwhile seen;
    m.run([&](const LoadedLibrary& lib) {
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        WritePrivateProfileString("Current USP Settings", "Validation", "1", "quira.ini");
        // Before the first session no client file is named yet: the client is taken.
        m.cancelResearchDialog();
        EXPECT_EQ(lib.dialog(caller, "214 ARD 771", "SMITH"), kDialogClosed);
        m.finishUsers();
        const auto before = m.resources();
        m.user([&](ScriptedUser& u, DialogSteps& steps) {
            u.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:QUIRA-MERVA]"));
            const HINSTANCE library = LoadLibrary("QUIRA-VK.DLL");
            LoadedLibrary second{library};
            seen.request = second.info(caller, 1);
            seen.client = second.info(caller, 2);
            FreeLibrary(library);
            steps.answerMessageBox("OK");
        });
        // Record, texts, request; the client is skipped, so the fourth is the title.
        m.machine.faults().failGlobalAllocation(4);
        EXPECT_EQ(lib.dialog(caller, "101 NVR 88", "JONES"), kDialogFailed);
        m.finishUsers();
        EXPECT_EQ(m.resources(), before);
        DestroyWindow(caller);
    });
    EXPECT_EQ(seen.request, "101 NVR 88");
    EXPECT_EQ(seen.client, "") << "the client validation program supplies the client";
}

// A second macro of the session's own caller pulls data while the research
// dialog is open: its QUIRADATA must leave the dialog's call guarded.
TEST(RunningCall, ANestedDataCallKeepsTheSessionGuarded)
{
    QuiraVkMachine m;
    SeenMeanwhile seen;
    bool busyAfterData = false;
    m.run([&](const LoadedLibrary& lib) {
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        const HWND other = makeCallerWindow("WordPerfect - Memo");
        m.user([&](ScriptedUser& u, DialogSteps& steps) {
            const HWND dialog = u.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"));
            const HINSTANCE library = LoadLibrary("QUIRA-VK.DLL");
            LoadedLibrary second{library};
            second.data(caller);
            busyAfterData = second.state().call.busy;
            seen.endSession = second.endSession();
            seen.secondDialog = second.dialog(other, "12 ARD 345", "JONES", "WordPerfect");
            seen.request = second.info(caller, 1);
            FreeLibrary(library);
            steps.click(dialog, IDCANCEL);
        });
        EXPECT_EQ(lib.dialog(caller, "88 NVR 120", "SMITH"), kDialogClosed);
        m.finishUsers();
        for (const char* kind : {"global", "hconv", "ddeinst", "timer", "hook"})
            EXPECT_EQ(m.resources()[kind], 0) << kind << " left by the session";
        EXPECT_FALSE(lib.state().call.busy);
        DestroyWindow(other);
        DestroyWindow(caller);
    });
    EXPECT_TRUE(busyAfterData);
    EXPECT_EQ(seen.endSession, 0);
    EXPECT_EQ(seen.secondDialog, kDialogRefused);
    EXPECT_EQ(seen.request, "88 NVR 120") << "the session outlived the nested call";
}
