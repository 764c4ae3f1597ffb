// The extension with the real core library: the research dialog's
// create-new and append choices for a Folio target follow what
// GETNEWAPPENDFLAGS says of the running application, and the commands
// reach the core library only when it exports all seven entry points.
#include "folioext/tests/folioext_test_machine.h"

#include "core/dialogs/research/research_controls.h"
#include "folioext/library_description.h"
#include "standins/translator/translator.h"

#include "platform/kernel/crt.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/profile_api.h"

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

// The window stands for the program that calls the research dialog. Its messages go to
// DefWindowProc, so it needs no procedure of its own.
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

// Each row builds its own machine, calls QUIRADialog directly, has a scripted user pick the
// target, and compares the three controls as one string.
TEST(ResearchDialogFolioTarget, TheDownloadChoicesFollowTheFolioApplication)
{
    struct Row {
        const char* name;
        Product product;  // started with the arguments below unless they are null
        const char* arguments;
        bool newInfobaseAllowed;
        const char* target;
        // Plus or minus tells whether a control is enabled, x or o whether it is ticked, so "+o"
        // is a free but clear choice. Insert has no second mark because only its enabled state is
        // read.
        std::string choices;  // create new, append, insert at cursor
    };
    // Both infobases are opened with the read-only one named last. The row expects append to be
    // greyed although a writable infobase is open too.
    const std::string statutesLast = std::string(kCases) + " " + kStatutes;
    // VIEWS keeps create new ticked in every row, while a running Bound VIEWS has append ticked
    // instead. Forbidding a new infobase changes only the first mark, from "+o" to "-o".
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
        // Declared outside the run so that it can be compared afterwards. An ASSERT that fails
        // inside the lambda leaves only the lambda; the string then stays empty and the comparison
        // fails as well.
        std::string seen;
        m.run([&] {
            // Null arguments leave the application unstarted, and the step inside Folio is skipped
            // with it, since there is no application to carry it out.
            if (row.arguments) {
                m.start(row.product, row.arguments);
                m.inFolio(row.product,
                          [&](standin::folio::FolioApplication& app) { app.allowNewInfobase(row.newInfobaseAllowed); });
            }
            // LoadLibrary reports failure as a value below 32, not only as 0.
            const HINSTANCE core = LoadLibrary("QUIRA-VK.DLL");
            ASSERT_GE(core, 32);
            const HWND caller = makeCaller();
            // The user has to be waiting before QUIRADialog is called, because that call occupies
            // this task while the dialog is open.
            m.user([&](ScriptedUser& u, DialogSteps& steps) {
                const HWND dialog = u.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"));
                steps.chooseEntry(dialog, id::kTargetApplication, row.target);
                // Enabled and ticked are read separately, so a tick left on a greyed button would
                // show as "-x" instead of being lost.
                auto state = [&](int control) {
                    return std::string(steps.isEnabled(dialog, control) ? "+" : "-") +
                           (steps.checkState(dialog, control) ? "x" : "o");
                };
                seen = "new " + state(id::kCreateNew) + " append " + state(id::kAppend) + " insert " +
                       (steps.isEnabled(dialog, id::kInsertAtCursor) ? "+" : "-");
                steps.click(dialog, IDCANCEL);
            });
            reinterpret_cast<DialogProc>(GetProcAddress(core, "QUIRADialog"))(caller, "214 ARD 771", "SMITH",
                                                                              "Microsoft Word", "2.8", 1, 0, 0);
            // The user's steps must end before the window and the library they work with go away.
            // QUIRAEndSession is called through the library, so it has to come before FreeLibrary.
            m.finishUsers();
            reinterpret_cast<int16_t (*)()>(GetProcAddress(core, "QUIRAEndSession"))();
            DestroyWindow(caller);
            FreeLibrary(core);
        });
        EXPECT_EQ(seen, row.choices);
    }
}

// Here the commands go to the Folio frame as menu messages, so the extension itself has to load
// the core library, open the dialog and release the library again.
TEST(ResearchDialogFolioTarget, TheCommandsOpenTheCoreLibrarysDialogsOnTheFolioFrame)
{
    struct Row {
        const char* name;
        // The number without its base: the message carries 1000 more, so Options is sent as 1050.
        uint16_t id;
        const char* dialog;  // the caption of the dialog the user closes
        int button;
    };
    const Row rows[] = {
        {"Options", 50, "Options", IDCANCEL},
        {"About", 55, "About QUIRA-MERVA Tessaline", IDOK},
        {"Citation Search", 5, "QUIRA-MERVA Tessaline", IDCANCEL},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        FolioextMachine m({Core::Real, -1, false});
        m.run([&] {
            m.start(Product::Views, kCases);
            // The first ten characters of the sample text are exactly "First case", which the
            // dialog is then expected to show in capitals.
            m.inFolio(Product::Views, [](standin::folio::FolioApplication& app) { app.select(0, 10); });
            // The starting text makes a failure readable if the user step never gets as far as the
            // citation field.
            std::string request = "(not shown)";
            HWND owner = 0;
            m.user([&](ScriptedUser& u, DialogSteps& steps) {
                const HWND dialog =
                    u.waitWindow(WindowQuery::parse(std::string("[CLASS:#32770; TITLE:") + row.dialog + "]"));
                // The owner is read before the click, as the window handle is of no use once the
                // dialog is closed.
                owner = GetWindow(dialog, GW_OWNER);
                // Only the Citation Search row opens the dialog that has a citation field; the
                // other two are merely closed.
                if (row.id == 5)
                    request = steps.text(dialog, id::kCitation);
                steps.click(dialog, row.button);
            });
            // SendMessage returns only when the command has been handled, so the user who closes
            // the dialog is started beforehand.
            SendMessage(m.frame(), WM_COMMAND, 1000 + row.id, 0);
            m.finishUsers();
            if (row.id == 5) {
                EXPECT_EQ(request, "FIRST CASE") << "the selection is the request, as the core library normalises it";
                EXPECT_EQ(owner, m.frame()) << "the research dialog is modal to the Folio frame";
            }
            EXPECT_EQ(m.machine.events().ofKind("msgbox").size(), 0u);
            // Checked inside the run, while the extension is still loaded, so the release must be
            // the command's own and not a result of unloading.
            EXPECT_EQ(GetModuleHandle("QUIRA-VK"), 0) << "freed after the command";
        });
    }
}

// Queries run in an infobase built from the service come back in the
// research dialog's Update form when the user picks Update... for it.
TEST(ResearchDialogFolioTarget, UpdateOpensTheUpdateFormWithTheInfobasesRecordedQueries)
{
    FolioextMachine m({Core::Real, -1, false});
    platform::install(m.machine, standin::translator::translatorManifest());
    m.run([&] {
        WritePrivateProfileString("Libraries", "CASESLIB", "C:\\FOLIO\\CASES.DSC", "browser.ini");
        {
            // The inner block closes the file before Folio starts, so the whole description is on
            // disk by then. Binary mode keeps the scrambled bytes from being altered by line-end
            // translation. Its first two lines come back at the end as the source "ARDLAW;CASES".
            crt::UniqueFile f(crt::fopen("C:\\FOLIO\\CASESLIB", "wb"));
            crt::fputs(scrambleLibraryDescription("ARDLAW\r\nCASES\r\n1\r\n").c_str(), f.get());
        }
        m.start(Product::Views, kCases);
        // The sample infobase already records the first of these queries, yet the expected list
        // holds it once.
        for (const char* query : {"[Field Court: Smith]", "negligence"})
            m.inFolio(Product::Views, [&](standin::folio::FolioApplication& app) { app.runQuery(query); });
        const HMENU menuBar = GetMenu(m.frame());
        const int last = GetMenuItemCount(menuBar) - 1;
        // No user opens the menu here, so the message that precedes its display is sent by hand,
        // giving its items the chance to be enabled. The low word is the zero-based position of
        // the popup, and the high word 0 says it is not the system menu.
        SendMessage(m.frame(), WM_INITMENUPOPUP, GetSubMenu(menuBar, last), MAKELPARAM(static_cast<WORD>(last), 0));
        // GetMenuState gives all bits set for an item that does not exist, so a missing Update
        // command fails this check just as a greyed one does.
        ASSERT_EQ(GetMenuState(GetSubMenu(menuBar, last), 1000 + 30, MF_BYCOMMAND) & MF_GRAYED, 0u);

        std::vector<std::string> queries;
        std::string title, source;
        m.user([&](ScriptedUser& u, DialogSteps& steps) {
            const HWND dialog = u.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]"));
            // The dialog can be found before its Update form is showing, so the list is read only
            // once it is visible.
            u.waitUntil([&] { return IsWindowVisible(GetDlgItem(dialog, id::kCurrentQueries)) != 0; }, 5000);
            queries = steps.entries(dialog, id::kCurrentQueries);
            title = steps.text(dialog, id::kUpdateTitle);
            source = steps.text(dialog, id::kSource);
            steps.click(dialog, IDCANCEL);
        });
        SendMessage(m.frame(), WM_COMMAND, 1000 + 30, 0);
        m.finishUsers();
        // The order is the reverse of the order in which the queries were run: the latest comes
        // first.
        EXPECT_EQ(queries, (std::vector<std::string>{"negligence", "[Field Court: Smith]"}));
        EXPECT_EQ(title, "CASES OF 1994") << "the request text, as the core library normalises it";
        EXPECT_EQ(source, "ARDLAW;CASES");
    });
}

}  // namespace folioext::tests
