// leftovers() names every kind of object a session can leave on the machine.
#include "platform/kernel/installation.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/user/leftovers.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

namespace {

// Describes a library with nothing but its names and its kind, enough for LoadLibrary to find and
// load it.
platform::Image libraryImage()
{
    platform::Image image;
    image.name = "leftover";
    image.moduleName = "LEFTOVER";
    image.kind = platform::ImageKind::Library;
    return image;
}

}  // namespace

TEST(Leftovers, NameEveryKindLeftAndNothingOnceItIsGone)
{
    platform::Machine m;
    platform::Manifest manifest = platform::kernelManifest();
    static const platform::Image image = libraryImage();
    manifest.module("C:\\WINDOWS\\SYSTEM\\LEFTOVER.DLL", image);
    platform::install(m, manifest);
    // Declared outside the task's function and set to values that mean nothing was obtained.
    HGLOBAL block = 0;
    HINSTANCE library = 0;
    HFILE file = HFILE_ERROR;
    HWND window = 0;
    m.run("main", [&] {
        block = GlobalAlloc(GMEM_MOVEABLE, 16);
        library = LoadLibrary("LEFTOVER.DLL");
        // LoadLibrary reports errors as values below 32, so only a handle from 32 upwards counts
        // as loaded.
        ASSERT_GE(library, 32);
        file = _lcreat("C:\\TEMP\\LEFT.TXT", 0);
        window = CreateWindow("STATIC", "still here", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
        // The new task waits for a message that is never sent. Yield lets it run up to that wait,
        // so the report counts two tasks, this one and the waiter.
        m.startTask("waiter", [] { WaitMessage(); });
        Yield();
        std::string left = platform::user::leftovers(m);
        for (const char* kind :
             {"global: 1 left", "module: 1 left", "file: 1 left", "window: 1 left", "task: 2 left", "\"still here\""})
            EXPECT_NE(left.find(kind), std::string::npos) << kind << " in:\n" << left;
        GlobalFree(block);
        FreeLibrary(library);
        _lclose(file);
        DestroyWindow(window);
    });
    // Ends the waiter, which would otherwise stay blocked and still be reported below.
    m.scheduler().terminateAll();
    EXPECT_EQ(platform::user::leftovers(m), "");
}
