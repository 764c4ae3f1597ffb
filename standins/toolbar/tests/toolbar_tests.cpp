// The toolbar program: its window, and the research client it starts.
#include "standins/toolbar/toolbar.h"

#include "standins/research/control.h"
#include "standins/research/research_program.h"

#include "platform/gdi/golden_image.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/profile_api.h"
#include "platform/user/dialogs/dialog_steps.h"
#include "platform/user/leftovers.h"
#include "platform/user/paint_api.h"
#include "platform/user/scripted_user.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace standin::toolbar;
using platform::Machine;

namespace {

// Runs each test on a fresh machine with the kernel, the research client and the toolbar
// installed. A test has to close both programs itself, because TearDown expects no user-interface
// leftovers.
class Toolbar : public ::testing::Test {
protected:
    Machine m;

    void SetUp() override
    {
        platform::Manifest manifest = platform::kernelManifest();
        manifest.append(standin::research::researchClientManifest()).append(toolbarManifest());
        platform::install(m, manifest);
    }
    void TearDown() override { EXPECT_EQ(platform::user::leftovers(m), ""); }

    int starts(const std::string& program)
    {
        // Adds one for each exec event whose command line contains `program`. The client's path
        // does not match the toolbar's own start, as "QUIRA.EXE" is no part of "QUIRABAR.EXE".
        int n = 0;
        for (auto& e : m.events().ofKind("exec"))
            n += e.get("commandline").find(program) != std::string::npos;
        return n;
    }

    void closeAndWait(const char* className, const char* module)
    {
        // A posted message is handled later, in the window's own task, so the module's end has to
        // be waited for before anything is checked.
        PostMessage(FindWindow(className, nullptr), WM_CLOSE, 0, 0);
        m.scheduler().wait(platform::TaskState::Event, std::string(module) + " ends",
                           [module] { return GetModuleHandle(module) == 0; });
    }
};

TEST_F(Toolbar, ItShowsItsWindowAsAskedAndStartsTheResearchClientBesideIt)
{
    m.run("system", [&] {
        // Taken before the start, so that the later comparison shows whether either program took
        // the activation.
        HWND before = GetActiveWindow();
        ASSERT_GE(WinExec(kProgramPath, SW_SHOWMINNOACTIVE), 32u);
        // The title is in lower case on purpose: FindWindow compares window names without regard
        // to case.
        HWND bar = FindWindow(kToolbarClass, "quira-merva office");
        ASSERT_NE(bar, 0);
        EXPECT_TRUE(IsIconic(bar));
        EXPECT_EQ(GetActiveWindow(), before) << "shown without taking the activation";
        EXPECT_NE(GetModuleHandle(kModuleName), 0);
        EXPECT_NE(GetModuleHandle("QUIRA"), 0) << "the research client runs";
        HWND client = FindWindow("QuiraFrame", nullptr);
        ASSERT_NE(client, 0);
        EXPECT_TRUE(IsIconic(client));
        EXPECT_EQ(starts("C:\\QUIRA\\QUIRA.EXE"), 1);

        // The toolbar goes first, so the next check can show that the client outlives it.
        closeAndWait(kToolbarClass, kModuleName);
        EXPECT_NE(GetModuleHandle("QUIRA"), 0) << "closing the toolbar leaves the client";
        closeAndWait("QuiraFrame", "QUIRA");
    });
}

TEST_F(Toolbar, ARunningClientIsNotStartedAgainNorASecondToolbar)
{
    m.run("system", [&] {
        ASSERT_GE(WinExec("C:\\QUIRA\\QUIRA.EXE /d", SW_SHOWMINNOACTIVE), 32u);
        ASSERT_GE(WinExec(kProgramPath, SW_SHOWNORMAL), 32u);
        EXPECT_EQ(starts("C:\\QUIRA\\QUIRA.EXE"), 1) << "only the test's own start";
        EXPECT_FALSE(IsIconic(FindWindow(kToolbarClass, kToolbarTitle)));

        WinExec(kProgramPath, SW_SHOWNORMAL);
        int bars = 0;
        EnumWindows(
            [](HWND w, LPARAM count) -> BOOL {
                char cls[32] = "";
                GetClassName(w, cls, sizeof cls);
                *reinterpret_cast<int*>(count) += std::string(cls) == kToolbarClass;
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&bars));
        EXPECT_EQ(bars, 1) << "a second start leaves the running toolbar alone";

        closeAndWait(kToolbarClass, kModuleName);
        closeAndWait("QuiraFrame", "QUIRA");
    });
}

// A launcher that only notes its command line, in place of TSLLINK.
std::vector<std::string>& launches()
{
    static std::vector<std::string> seen;
    return seen;
}

const platform::Image& recordingLauncher()
{
    static const platform::Image image = [] {
        platform::Image i;
        i.name = "TSLLINK";
        i.moduleName = "TSLLINK";
        i.kind = platform::ImageKind::Program;
        i.winMain = [](HINSTANCE, HINSTANCE, LPSTR commandLine, int) {
            launches().push_back(commandLine ? commandLine : "");
            return 1;
        };
        return i;
    }();
    return image;
}

TEST_F(Toolbar, ItsButtonsStartTheLauncherWithTheTextSelectedWhereThePersonWorked)
{
    launches().clear();
    platform::install(m, platform::Manifest().module("C:\\QUIRA\\TSLLINK.EXE", recordingLauncher()));
    m.run("system", [&] {
        // A window that hands over its selection when asked, as an editor does.
        WNDCLASS wc{};
        wc.lpfnWndProc = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message != WM_COPY)
                return DefWindowProc(hwnd, message, wParam, lParam);
            char selected[64] = "";
            GetWindowText(hwnd, selected, sizeof selected);
            if (!selected[0] || !OpenClipboard(hwnd))
                return 0;
            EmptyClipboard();
            HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, sizeof selected);
            std::strcpy(static_cast<char*>(GlobalLock(h)), selected);
            GlobalUnlock(h);
            SetClipboardData(CF_TEXT, h);
            CloseClipboard();
            return 0;
        };
        wc.hInstance = GetModuleHandle(nullptr);
        wc.lpszClassName = "Editor";
        ASSERT_TRUE(RegisterClass(&wc));
        ASSERT_GE(WinExec(kProgramPath, SW_SHOWNORMAL), 32u);
        HWND bar = FindWindow(kToolbarClass, nullptr);
        // Its title plays the selection: a citation and a second line.
        HWND editor = CreateWindow("Editor", "  214 ARD 771\r\nmore", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 300, 200, 0, 0,
                                   wc.hInstance, nullptr);
        std::string refused;
        HTASK user = platform::user::startUser(m, [&](platform::user::ScriptedUser& u) {
                         platform::user::DialogSteps steps(u);
                         SetActiveWindow(editor);
                         u.clickControl(bar, kResearchButton);
                         SetWindowText(editor, "");
                         SetActiveWindow(editor);
                         u.clickControl(bar, kDownloadButton);
                         SetActiveWindow(editor);
                         u.clickControl(bar, kCitationButton);
                         refused = steps.answerMessageBox(IDOK).text;
                     }).handle();
        platform::user::pumpUntilEnded({user});
        EXPECT_EQ(launches(), (std::vector<std::string>{"214 ARD 771", ""}))
            << "the first line, trimmed; nothing selected starts it without a request";
        EXPECT_EQ(refused, "Select a citation in your document first.");
        DestroyWindow(editor);
        UnregisterClass("Editor", wc.hInstance);
        closeAndWait(kToolbarClass, kModuleName);
        closeAndWait("QuiraFrame", "QUIRA");
    });
}

TEST_F(Toolbar, ItShowsTheButtonsTheResearchClientsCustomizeDialogChose)
{
    m.run("system", [&] {
        WritePrivateProfileString("Toolbar", "Buttons", "Help,Research", "quira.ini");
        ASSERT_GE(WinExec(kProgramPath, SW_SHOWNORMAL), 32u);
        HWND bar = FindWindow(kToolbarClass, nullptr);
        std::vector<std::string> shown;
        for (HWND b = GetWindow(bar, GW_CHILD); b; b = GetWindow(b, GW_HWNDNEXT)) {
            char text[32] = {};
            GetWindowText(b, text, sizeof text);
            shown.push_back(text);
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"&Research", "&Help"})) << "in the toolbar's own order";
        closeAndWait(kToolbarClass, kModuleName);
        closeAndWait("QuiraFrame", "QUIRA");
    });
}

TEST_F(Toolbar, ItsWindowShowsTheRowOfButtons)
{
    m.run("system", [&] {
        ASSERT_GE(WinExec(kProgramPath, SW_SHOWNORMAL), 32u);
        HWND bar = FindWindow(kToolbarClass, nullptr);
        ASSERT_NE(bar, 0);
        auto shot = platform::user::snapshotWindow(bar);
        ASSERT_NE(shot, nullptr);
        auto result = platform::gdi::compareWithGolden(
            *shot, platform::gdi::sourceTreePath("standins/toolbar/tests/golden/quirabar.png"));
        EXPECT_TRUE(result.matches) << result.message;
        closeAndWait(kToolbarClass, kModuleName);
        closeAndWait("QuiraFrame", "QUIRA");
    });
}

}  // namespace
