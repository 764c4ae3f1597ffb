// The extension with the real core library: the research dialog's
// create-new and append choices for a Folio target follow what
// GETNEWAPPENDFLAGS says of the running application, and the commands
// reach the core library only when it exports all seven entry points.
#include "folioext/tests/folioext_test_machine.h"

#include "core/dialogs/research/research_controls.h"

#include "platform/kernel/modules.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

namespace folioext::tests {

namespace {

using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;
namespace id = core::research::id;

using DialogProc = int16_t (*)(HWND, const char*, const char*, const char*, const char*, int16_t, int16_t, int16_t);

// Makes the window that the research dialog is called from, titled like a word processor's
// document window. The test that asks for it destroys it.
HWND makeCaller()
{
    WNDCLASS wc{};
    wc.lpfnWndProc = &DefWindowProc;
    wc.lpszClassName = "TestCaller";
    RegisterClass(&wc);
    return CreateWindow("TestCaller", "Microsoft Word - Brief.doc", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 400, 300,
                        0, 0, 0, nullptr);
}

}  // namespace

// Each row starts the Folio application if asked, opens the dialog through the core library's
// export, has the scripted user pick the target and note the choices, and cancels. The new and
// append parts match what the NewAppendFlags test expects for the same situations.
TEST(ResearchDialogFolioTarget, TheDownloadChoicesFollowTheFolioApplication)
{
    struct Row {
        const char* name;
        Product product;  // started with the arguments below unless they are null
        const char* arguments;
        bool newInfobaseAllowed;
        const char* target;
        // + or - is enabled or not, x or o checked or not; insert records only whether it is
        // enabled.
        std::string choices;  // create new, append, insert at cursor
    };
    // Naming the read-only infobase last makes it the active one. The string has its own variable
    // because a row keeps just a pointer into it, which must stay valid through the loop.
    const std::string statutesLast = std::string(kCases) + " " + kStatutes;
    // Insert at cursor is enabled in the same rows as append: those with a writable active
    // infobase.
    const Row rows[] = {
        {"VIEWS not running", Product::Views, nullptr, true, "VIEWS 3.1", "new +x append -o insert -"},
        {"VIEWS with a writable infobase", Product::Views, kCases, true, "VIEWS 3.1", "new +x append +o insert +"},
        {"VIEWS with a read-only infobase", Product::Views, statutesLast.c_str(), true, "VIEWS 3.1",
         "new +x append -o insert -"},
        {"Bound VIEWS with a writable infobase", Product::BoundViews, kCases, true, "Bound VIEWS 3.1",
         "new +o append +x insert +"},
        {"Bound VIEWS without New Infobase now", Product::BoundViews, kCases, false, "Bound VIEWS 3.1",
         "new -o append +x insert +"},
        {"Bound VIEWS not running", Product::BoundViews, nullptr, true, "Bound VIEWS 3.1", "new -o append -o insert -"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FolioextMachine m({Core::Real, -1, false});
        std::string seen;
        m.run([&] {
            if (row.arguments) {
                m.start(row.product, row.arguments);
                m.inFolio(row.product, [&](standin::folio::FolioApplication& app) {
                    app.allowNewInfobase(row.newInfobaseAllowed);
                });
            }
            const HINSTANCE core = LoadLibrary("QUIRA-VK.DLL");
            // A 16-bit LoadLibrary reports failure as a value below 32 rather than as null.
            ASSERT_GE(core, 32);
            const HWND caller = makeCaller();
            // The user's steps are handed over before QUIRADialog is called, because they wait for
            // its window and are what closes it.
            m.user([&](ScriptedUser& u, DialogSteps& steps) {
                const HWND dialog = u.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"));
                // The target is chosen before the controls are read, since their state depends on
                // it.
                steps.chooseEntry(dialog, id::kTargetApplication, row.target);
                auto state = [&](int control) {
                    return std::string(steps.isEnabled(dialog, control) ? "+" : "-") +
                           (steps.checkState(dialog, control) ? "x" : "o");
                };
                seen = "new " + state(id::kCreateNew) + " append " + state(id::kAppend) + " insert " +
                       (steps.isEnabled(dialog, id::kInsertAtCursor) ? "+" : "-");
                steps.click(dialog, IDCANCEL);
            });
            // The export is found by name and cast, so `DialogProc` has to match its parameters
            // exactly; the compiler cannot check it.
            reinterpret_cast<DialogProc>(GetProcAddress(core, "QUIRADialog"))(caller, "410 U.S. 113", "SMITH",
                                                                              "Microsoft Word", "2.8", 1, 0, 0);
            // The user's script writes `seen` and uses the dialog, so it is finished before the
            // session ends and the library is freed.
            m.finishUsers();
            reinterpret_cast<int16_t (*)()>(GetProcAddress(core, "QUIRAEndSession"))();
            DestroyWindow(caller);
            FreeLibrary(core);
        });
        // `seen` lives outside the run, so if an ASSERT leaves the lambda early it is still empty
        // and the row fails here too.
        EXPECT_EQ(seen, row.choices);
    }
}

// The core library's download delivery (QUIRADownloadToApp) is the last of
// the seven entry points to come; until the core library exports it, every
// command stops before its dialog.
TEST(ResearchDialogFolioTarget, TheAboutCommandReachesTheRealCoreLibraryOnlyWhenItIsComplete)
{
    FolioextMachine m({Core::Real, -1, false});
    m.run([&] {
        m.start(Product::Views, kCases);
        const HINSTANCE core = LoadLibrary("QUIRA-VK.DLL");
        ASSERT_GE(core, 32);
        // Whether the last export is present decides which outcome is expected, so the test holds
        // both before and after the core library gains it.
        const bool complete = GetProcAddress(core, "QUIRADownloadToApp") != nullptr;
        // This test's own hold on the library is given up before the command, or the last check
        // below would find the module still loaded.
        FreeLibrary(core);
        // Stays "nothing" unless the scripted user really meets the about box.
        std::string shown = "nothing";
        if (complete)
            m.user([&](ScriptedUser& u, DialogSteps& steps) {
                const HWND about = u.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:About QUIRA-MERVA Tessaline]"));
                shown = "the about box";
                steps.click(about, IDOK);
            });
        // Sends command 1055 straight to the frame, as choosing the menu item would.
        SendMessage(m.frame(), WM_COMMAND, 1000 + 55, 0);
        m.finishUsers();
        // With an incomplete core library the command must end quietly: no dialog here, and no
        // message box below.
        EXPECT_EQ(shown, complete ? "the about box" : "nothing");
        EXPECT_EQ(m.machine.events().ofKind("msgbox").size(), 0u);
        EXPECT_EQ(GetModuleHandle("QUIRA-VK"), 0) << "freed after the command";
    });
}

}  // namespace folioext::tests
