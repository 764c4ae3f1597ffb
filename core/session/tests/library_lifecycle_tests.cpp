// The core library's start and stop.
#include "core/client/dde_link.h"
#include "core/session/session_clock.h"
#include "core/session/tests/quira_vk_test_machine.h"

#include <gtest/gtest.h>

#include <string>

using namespace core;
using namespace core::tests;

// The state a caller meets straight after loading with the default configuration: table read, no
// session, no toolbar and no warning box.
TEST(LibraryStart, LoadsTheApplicationTableAndForgetsTheToolbar)
{
    QuiraVkMachine m;
    m.run([&](const LoadedLibrary& lib) {
        const LibraryState& state = lib.state();
        EXPECT_EQ(state.module, lib.handle);
        // Checked first, so that an empty table fails here and not in the path lookup.
        ASSERT_EQ(state.config.applications.rows().size(), 9u);
        EXPECT_EQ(state.config.applications.pathByType(5), "C:\\QUIRA\\QUIRA.EXE");
        EXPECT_EQ(state.outside.toolbarWindow, 0);
        EXPECT_FALSE(state.session.exists());
        EXPECT_TRUE(state.call.ownProgressWindow);
        EXPECT_TRUE(m.machine.events().ofKind("msgbox").empty());
    });
}

// Loads and frees the library itself instead of using m.run, because the checks go on after the
// library is gone.
TEST(LibraryStart, LinksTheTabLibraryAndRegistersItsControls)
{
    QuiraVkMachine m;
    m.machine.run("macro", [&] {
        const HINSTANCE library = LoadLibrary("QUIRA-VK.DLL");
        // LoadLibrary returns an error code below 32 on failure, and a module handle otherwise.
        ASSERT_GE(library, 32);
        EXPECT_NE(GetModuleHandle("TABSHEET"), 0) << "the tab library is loaded with QUIRA-VK";
        WNDCLASS wc{};
        for (const char* name : {"TSWCTRL", "TSWBDRCTRL"}) {
            EXPECT_TRUE(GetClassInfo(library, name, &wc)) << name << " is not registered for QUIRA-VK";
            // The class must belong to QUIRA-VK's own instance, not to the tab library that
            // supplies the control.
            EXPECT_EQ(wc.hInstance, library) << name;
        }
        FreeLibrary(library);
        EXPECT_EQ(GetModuleHandle("TABSHEET"), 0) << "the tab library is freed with QUIRA-VK";
        for (const char* name : {"TSWCTRL", "TSWBDRCTRL"})
            EXPECT_FALSE(GetClassInfo(library, name, &wc)) << name << " outlived QUIRA-VK";

        // A class left over from the first load would get in the way of this one.
        const HINSTANCE again = LoadLibrary("QUIRA-VK.DLL");
        ASSERT_GE(again, 32);
        EXPECT_TRUE(GetClassInfo(again, "TSWCTRL", &wc)) << "a second load registers the controls again";
        FreeLibrary(again);
    });
}

// The tab library is a condition for loading: LoadLibrary returns the error code, and no module
// may stay behind.
TEST(LibraryStart, FailsWithoutTheTabLibrary)
{
    QuiraVkMachine m(Configuration::Default, TabLibrary::Missing);
    m.machine.run("macro", [&] {
        EXPECT_EQ(LoadLibrary("QUIRA-VK.DLL"), kLoadFileNotFound);
        EXPECT_EQ(GetModuleHandle("QUIRA-VK"), 0);
    });
}

// Frees the library in the middle of a session, with memory, DDE and a timer in use, and expects
// the stop to release them all.
TEST(LibraryStop, EndsAnOpenSessionAndStopsItsTimer)
{
    QuiraVkMachine m;
    std::map<std::string, int> before;
    m.machine.run("macro", [&] {
        const HWND caller = makeCallerWindow("Microsoft Word - Brief.doc");
        // Taken before the library is loaded, so whatever the load and the session acquire must be
        // given back.
        before = m.resources();
        const HINSTANCE library = LoadLibrary("QUIRA-VK.DLL");
        ASSERT_GE(library, 32);
        LibraryState& state = libraryState();
        // The session is put together by hand. The record comes first, because the texts and the
        // request are stored in it.
        ASSERT_TRUE(createSessionRecord(state.session, caller));
        ASSERT_TRUE(createSessionTexts(*state.session.record));
        ASSERT_TRUE(replaceSessionText(*state.session.record, SessionText::Request, "214 ARD 771"));
        ASSERT_TRUE(initialiseDde(state.link));
        ASSERT_TRUE(startSessionClock(state.call, state.monitor));
        FreeLibrary(library);
        EXPECT_EQ(GetModuleHandle("QUIRA-VK"), 0);
        EXPECT_EQ(m.resources(), before) << "the library's session outlived it";

        // Time passes without a tick calling into the freed library.
        const DWORD start = GetTickCount();
        // Unsigned subtraction gives the right time passed even when the tick count wraps to zero.
        // Messages are dispatched meanwhile, since that is when a timer left running would call
        // its procedure.
        while (GetTickCount() - start < 5000) {
            MSG msg;
            if (PeekMessage(&msg, 0, 0, 0, PM_REMOVE))
                DispatchMessage(&msg);
        }

        // Loaded again, the library starts afresh.
        const HINSTANCE again = LoadLibrary("QUIRA-VK.DLL");
        ASSERT_GE(again, 32);
        EXPECT_FALSE(libraryState().session.exists());
        // Zero means that no timer is running; the number from the first load must not survive.
        EXPECT_EQ(libraryState().monitor.clockTimer, 0);
        FreeLibrary(again);
        DestroyWindow(caller);
    });
}

TEST(LibraryStart, WarnsOnceWhenThereIsNoApplicationsSection)
{
    QuiraVkMachine m(Configuration::None);
    // The second function lines up the answer. The warning appears while the library loads, before
    // the first function gets to run, so answering from there would be too late.
    m.run(
        [&](const LoadedLibrary& lib) {
            EXPECT_TRUE(lib.state().config.applications.rows().empty());
            const auto boxes = m.machine.events().ofKind("msgbox");
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].get("caption"), "QUIRA-VK.DLL");
            EXPECT_EQ(boxes[0].get("text"), "Warning: There is no [Applications] section in quira-vk.ini!");
            EXPECT_EQ(boxes[0].get("style"), std::to_string(MB_OK | MB_ICONASTERISK));
        },
        [&](QuiraVkMachine& machine) { machine.answerBoxes(1); });
}

// Counts the live GDI objects before the load, after it and after the free.
TEST(LibraryStart, LoadsTheTwelveDialogBitmapsAndTheStopDeletesThem)
{
    QuiraVkMachine m;
    m.machine.run("macro", [&] {
        const int before = m.machine.accounting().live(platform::Counted::GdiObject);
        const HINSTANCE library = LoadLibrary("QUIRA-VK.DLL");
        ASSERT_GE(library, 32);
        for (HBITMAP bitmap : libraryState().dialogs.bitmaps)
            EXPECT_NE(bitmap, 0);
        // An exact count: the load may leave no GDI object besides the bitmaps.
        EXPECT_EQ(m.machine.accounting().live(platform::Counted::GdiObject), before + kDialogBitmapCount);
        FreeLibrary(library);
        EXPECT_EQ(m.machine.accounting().live(platform::Counted::GdiObject), before);
    });
}
