/*
 * Plays the extension's side of the conversation with the frame and keeps a record that tests can
 * read. Loading the library stores its handle in the log; attaching then creates an Instance,
 * fills the caller's block and greets the frame with that handle. Later calls bring the Instance
 * back, and through it the procedure knows which frame to question and where its menu ids start.
 * The log is reached through the current machine, so both the procedure and the load routine find
 * it without being passed it.
 */
#include "standins/folio/tests/test_extension.h"

#include "standins/folio/extension_interface.h"

#include "platform/kernel/export_binding.h"
#include "platform/kernel/machine.h"
#include "platform/user/user.h"

#include <cstring>

using namespace standin::folio;

namespace foliotest {

namespace {

// Created on attach, handed out through the block's instance field and deleted on detach.
struct Instance {
    HWND frame = 0;
    uint16_t menuBase = 0;
};

TestExtensionLog& log() { return TestExtensionLog::of(platform::Machine::current()); }

}  // namespace

}  // namespace foliotest

// Apart from attach, a branch runs only when an instance came with the call. A call that fits no
// branch is still logged, and the result is 0 in every case.
extern "C" int16_t FVEXTENSIONPROC(void* instance, uint16_t message, uint16_t wParam, void* lParam)
{
    using namespace foliotest;
    TestExtensionLog& l = log();
    // Noted before any branch runs, so a detach is logged as having had its instance although that
    // has been deleted by then.
    ExtensionCall call{message, wParam, instance != nullptr, {}};
    auto* self = static_cast<Instance*>(instance);
    if (message == kExtAttach) {
        auto* block = static_cast<AttachBlock*>(lParam);
        auto* made = new Instance{block->frameWindow, block->menuBase};
        ++l.liveInstances;
        l.frame = block->frameWindow;
        l.menuBase = block->menuBase;
        // A null pointer must not reach std::string, so a missing ini file is logged as empty.
        l.iniFile = block->iniFile ? block->iniFile : "";
        block->size = 58;
        std::strcpy(block->menuTitle, kTestExtensionTitle);
        HMENU menu = CreatePopupMenu();
        // The items carry the bare ids 5 and 7, while the kExtMenuShown branch looks for menuBase
        // + 7. It therefore counts on the ids having been shifted by menuBase in between.
        AppendMenu(menu, MF_STRING, 5, "&Citation Search...");
        AppendMenu(menu, MF_STRING, 7, "&Get...");
        block->menu = menu;
        l.menu = menu;
        block->instance = made;
        // Sent last, because SendMessage runs the frame's handler before it returns and the block
        // and log should be complete by then. Calls the frame makes from that handler are logged
        // ahead of the attach itself.
        SendMessage(block->frameWindow, kFolioExtensionHello, kExtensionHelloCode, MAKELONG(l.library, 0));
    } else if (message == kExtDetach && self) {
        delete self;
        --l.liveInstances;
    } else if (message == kExtMenuShown && self) {
        EnableMenuItem(static_cast<HMENU>(wParam), self->menuBase + 7, MF_BYCOMMAND | MF_GRAYED);
    } else if (message == kExtNotify && wParam == kNotifyQueryRan && self) {
        char query[kQueryBufferSize] = {};
        // A reply of 0 means the buffer was filled; after any other reply `seen` stays empty.
        if (SendMessage(self->frame, kFolioCurrentQuery, 0, reinterpret_cast<LPARAM>(query)) == 0)
            call.seen = query;
    } else if (message <= kExtLastCommand && self) {
        // Stays 0 if the frame names no active infobase, and then no title is asked for.
        HWND active = 0;
        SendMessage(self->frame, kFolioActiveInfobase, 0, reinterpret_cast<LPARAM>(&active));
        char title[kTitleBufferSize] = {};
        if (active && SendMessage(self->frame, kFolioInfobaseTitle, 0, reinterpret_cast<LPARAM>(title)) == 0)
            call.seen = title;
    }
    // Pushed after the branches so that the copy includes what they put in `seen`.
    l.calls.push_back(call);
    return 0;
}

namespace foliotest {

TestExtensionLog& TestExtensionLog::of(platform::Machine& machine) { return machine.service<TestExtensionLog>(); }

const platform::Image& testExtensionImage()
{
    static const platform::Image image = [] {
        platform::Image i = platform::libraryImage("TESTFVX", "QUIRAFVX");
        i.exports.push_back(platform::exportOf<&FVEXTENSIONPROC>("FVEXTENSIONPROC", 1));
        i.libMain = [](HINSTANCE instance) -> BOOL {
            // Runs at load, ahead of the attach that sends this handle in its greeting.
            log().library = instance;
            return TRUE;
        };
        return i;
    }();
    return image;
}

// Adds neither the export nor a load routine, so loading it leaves the log's library handle
// untouched.
const platform::Image& notAnExtensionImage()
{
    static const platform::Image image = [] {
        platform::Image i = platform::libraryImage("NOTFVX", "QUIRAFVX");
        return i;
    }();
    return image;
}

}  // namespace foliotest
