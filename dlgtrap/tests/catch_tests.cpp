// HOOKNEXTDIALOG on its own: which window is caught, what goes into it, and
// how a catch ends when no dialog comes.
#include "dlgtrap/tests/dlgtrap_test_machine.h"

#include "platform/kernel/errors.h"
#include "platform/kernel/export_binding.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/kernel.h"
#include "platform/user/leftovers.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace dlgtrap::tests;
using platform::Machine;

namespace {

// What the scene's timer procedures make and see, per machine.
struct Scene {
    explicit Scene(Machine&) {}
    HWND first = 0;
    HWND child = 0;
    HWND secondCatch = 1;  // preset: the refused catch must set it to 0
    int replacementCalls = 0;
    Library library;
    const char* buildClass = "Plain";         // what buildWindowOnce makes
    std::map<std::string, int> userMessages;  // WM_USER reaching each class's procedure
};

// The timer procedures are plain functions with no captured state, so they share their handles and
// counters with the test through the current machine. A fresh machine per test starts with fresh
// values.
Scene& scene() { return Machine::current().service<Scene>(); }

}  // namespace

// A macro's own replacement procedure, exported by a library of its own.
extern "C" LRESULT REPLACEMENTPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Counts whatever message arrives, those of creation included, so a test compares the count
    // before and after an action instead of expecting an exact number.
    ++scene().replacementCalls;
    return DefWindowProc(window, message, wParam, lParam);
}

namespace {

const platform::Image& procedureLibrary()
{
    static const platform::Image image = [] {
        platform::Image i = platform::libraryImage("CATCHPRC", "CATCHPRC");
        i.exports = {platform::exportOf<&REPLACEMENTPROC>("REPLACEMENTPROC", 1)};
        return i;
    }();
    return image;
}

// The procedure as a macro finds it.
WNDPROC replacementProcedure()
{
    // Nothing here frees the library, so the procedure stays callable while a caught window uses
    // it.
    HINSTANCE library = LoadLibrary("CATCHPRC.DLL");
    return reinterpret_cast<WNDPROC>(GetProcAddress(library, "REPLACEMENTPROC"));
}

void registerPlainClass()
{
    WNDCLASS wc{};
    // Registers only when the class is missing, so a repeated call in one machine does no harm.
    // The procedure is DefWindowProc itself, which lets the tests compare GWL_WNDPROC with that
    // address to see whether a window was touched.
    if (!GetClassInfo(0, "Plain", &wc)) {
        wc.lpfnWndProc = &DefWindowProc;
        wc.lpszClassName = "Plain";
        RegisterClass(&wc);
    }
}

LRESULT countingProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only WM_USER counts: creating and destroying a window sends other messages, which would blur
    // the expected numbers.
    if (message == WM_USER)
        ++scene().userMessages["A"];
    return DefWindowProc(window, message, wParam, lParam);
}

LRESULT countingProcB(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER)
        ++scene().userMessages["B"];
    return DefWindowProc(window, message, wParam, lParam);
}

void registerCountingClasses()
{
    // One structure serves both classes, since RegisterClass takes its contents at the call. Only
    // the procedure and the name differ.
    WNDCLASS wc{};
    wc.lpfnWndProc = &countingProcA;
    wc.lpszClassName = "CountA";
    RegisterClass(&wc);
    wc.lpfnWndProc = &countingProcB;
    wc.lpszClassName = "CountB";
    RegisterClass(&wc);
}

// A timer that, inside the catch's wait, builds a window and its first
// control, as a dialog is built.
void buildWindowOnce(HWND, UINT, UINT id, DWORD)
{
    KillTimer(0, id);
    scene().first =
        CreateWindow(scene().buildClass, "Pretend Dialog", WS_POPUP | WS_CAPTION, 0, 0, 200, 100, 0, 0, 0, nullptr);
    scene().child = CreateWindow("Plain", "", WS_CHILD, 0, 0, 50, 10, scene().first, 0, 0, nullptr);
}

// A timer that tries a second catch while the first waits, then ends the
// first by quitting the task.
void secondCatchThenQuit(HWND, UINT, UINT id, DWORD)
{
    KillTimer(0, id);
    // Runs inside the first catch's message loop. The result must replace the preset 1 with 0.
    scene().secondCatch = scene().library.hookNextDialog(&REPLACEMENTPROC, 0, 0);
    // The code 3 is looked for again in WM_QUIT's wParam, which shows that the quit left in the
    // queue is this one.
    PostQuitMessage(3);
}

class HookNextDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::install(m.machine,
                          platform::Manifest().module("C:\\WINDOWS\\SYSTEM\\CATCHPRC.DLL", procedureLibrary()));
    }
    DlgtrapMachine m;
};

TEST_F(HookNextDialog, TheFirstWindowMadeIsCaughtAtTheNextCreationAndGetsTheProcedure)
{
    m.run([&](const Library& lib) {
        registerPlainClass();
        WNDPROC procedure = replacementProcedure();
        ASSERT_NE(procedure, nullptr);
        // Set before the call, because hookNextDialog does not return until its wait ends. The
        // timer fires within that wait and supplies the window.
        SetTimer(0, 0, 100, &buildWindowOnce);
        HWND caught = lib.hookNextDialog(procedure, 0, 0);
        Scene& s = scene();
        ASSERT_NE(s.first, 0);
        EXPECT_EQ(caught, s.first) << "the window, not its control";
        EXPECT_EQ(GetWindowLong(s.first, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(procedure));
        // Creation may already have sent messages through the procedure, so SetWindowText is
        // judged by the increase from here.
        const int before = s.replacementCalls;
        SetWindowText(s.first, "Renamed");
        EXPECT_GT(s.replacementCalls, before) << "the window's messages go through the procedure";
        EXPECT_EQ(GetWindowLong(s.child, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&DefWindowProc));
        EXPECT_EQ(m.live("hook"), 0);

        // The library's last free gives the window its own procedure back.
        FreeLibrary(lib.handle);
        EXPECT_EQ(GetWindowLong(s.first, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&DefWindowProc));
        LoadLibrary("DLGTRAP.DLL");  // for the fixture's own free
        // Destroying the popup takes its control with it, as the leftovers check after the run
        // requires.
        DestroyWindow(s.first);
    });
    EXPECT_EQ(platform::user::leftovers(m.machine), "");
}

TEST_F(HookNextDialog, ALaterCatchLeavesAnEarlierWindowsMessagesWithItsOwnProcedure)
{
    // Both windows are caught with the same procedure before anything is sent. WM_USER then goes
    // to A, B and A, giving A 2 and B 1. If the second catch replaced the first window's
    // remembered procedure, B would get all three.
    m.run([&](const Library& lib) {
        registerPlainClass();
        registerCountingClasses();
        HWND caught[2] = {};
        const char* classes[2] = {"CountA", "CountB"};
        for (int i = 0; i < 2; ++i) {
            // The class must be chosen before the timer can fire. Each round overwrites
            // scene().first, so the handles are kept in caught for sending and destroying.
            scene().buildClass = classes[i];
            SetTimer(0, 0, 100, &buildWindowOnce);
            caught[i] = lib.hookNextDialog(&FOLIOWNDPROC, 0, 0);
            ASSERT_EQ(caught[i], scene().first) << classes[i];
        }
        SendMessage(caught[0], WM_USER, 0, 0);
        SendMessage(caught[1], WM_USER, 0, 0);
        SendMessage(caught[0], WM_USER, 0, 0);
        EXPECT_EQ(scene().userMessages, (std::map<std::string, int>{{"A", 2}, {"B", 1}}));
        DestroyWindow(caught[0]);
        DestroyWindow(caught[1]);
    });
    EXPECT_EQ(platform::user::leftovers(m.machine), "");
}

TEST_F(HookNextDialog, WithoutAProcedureTheWindowIsCaughtAndKeepsItsOwn)
{
    m.run([&](const Library& lib) {
        registerPlainClass();
        SetTimer(0, 0, 100, &buildWindowOnce);
        // The null procedure still allows a catch: the handle is returned as usual, but
        // GWL_WNDPROC must still be the class's DefWindowProc.
        HWND caught = lib.hookNextDialog(nullptr, 0, 0);
        EXPECT_EQ(caught, scene().first);
        EXPECT_EQ(GetWindowLong(caught, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&DefWindowProc));
        DestroyWindow(caught);
    });
    EXPECT_EQ(platform::user::leftovers(m.machine), "");
}

TEST_F(HookNextDialog, AProcedureThatIsNoExportIsRefusedWithoutAHook)
{
    m.run([&](const Library& lib) {
        registerPlainClass();
        SetTimer(0, 0, 100, &buildWindowOnce);
        // Made up by a macro: the address of no export.
        auto madeUp = reinterpret_cast<WNDPROC>(reinterpret_cast<intptr_t>(&registerPlainClass) + 1);
        EXPECT_EQ(lib.hookNextDialog(madeUp, 0, 0), 0);
        EXPECT_EQ(m.live("hook"), 0);
        // The refused call may return before the 100 ms timer has fired. Pumping lets the timer
        // build its window, which then shows that no hook was left to replace its procedure.
        DlgtrapMachine::pumpUntil([] { return scene().first != 0; });
        EXPECT_EQ(GetWindowLong(scene().first, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&DefWindowProc));
        DestroyWindow(scene().first);
    });
    EXPECT_EQ(platform::user::leftovers(m.machine), "");
}

TEST_F(HookNextDialog, ASecondCatchIsRefusedAndQuittingTheTaskEndsTheWaitWithTheHookGone)
{
    m.run([&](const Library& lib) {
        // The timer procedure has no access to lib, so it gets a copy holding the module handle.
        scene().library = lib;
        SetTimer(0, 0, 100, &secondCatchThenQuit);
        HWND caught = lib.hookNextDialog(replacementProcedure(), 0, 0);
        EXPECT_EQ(caught, 0) << "no dialog came";
        EXPECT_EQ(scene().secondCatch, 0) << "one catch at a time";
        EXPECT_EQ(m.live("hook"), 0);
        MSG msg{};
        // The ended wait must put the quit back into the queue. Otherwise the task's own loop
        // would go on without knowing that it should stop.
        ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) << "the quit is left for the task's own loop";
        EXPECT_EQ(msg.message, WM_QUIT);
        EXPECT_EQ(msg.wParam, 3);
    });
    EXPECT_EQ(platform::user::leftovers(m.machine), "");
}

TEST_F(HookNextDialog, ACommandThatOpensNothingLeavesTheCallerWaitingUntilTheMachineReportsIt)
{
    bool deadlock = false;
    try {
        m.run([&](const Library& lib) {
            HWND caller = makeCallerWindow();
            // The caller's window uses DefWindowProc, which opens no dialog for command 112. No
            // timer is set either, so nothing in the machine can ever end this wait.
            lib.hookNextDialog(replacementProcedure(), caller, 112);
            ADD_FAILURE() << "no dialog came, so the catch cannot end";
        });
    } catch (const platform::DeadlockError& e) {
        deadlock = true;
        // "macro" is the name DlgtrapMachine::run gives its task, so the report must say which
        // task was stuck.
        EXPECT_NE(std::string(e.what()).find("macro"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(deadlock) << "no time-out: the machine stops the run, in virtual time";
    // The stopped run's tasks unwind as the machine ends them.
    m.machine.scheduler().terminateAll();
    // Checked after terminateAll, because the hook is released as the stopped call's stack
    // unwinds, not when the error is thrown.
    EXPECT_EQ(m.live("hook"), 0) << "the hook never outlives the call";
    EXPECT_EQ(platform::user::leftovers(m.machine), "");
}

}  // namespace
