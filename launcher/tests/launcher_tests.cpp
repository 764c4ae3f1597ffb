// The launcher as the toolbar starts it: which window the research dialog
// opens on and with which application title, the toolbar and research
// client started first, the session ended when nothing was downloaded.
#include "launcher/launcher.h"

#include "core/resources/install/default_files.h"
#include "core/session/library_state.h"
#include "core/session/quira_vk_image.h"
#include "dlgtrap/dlgtrap.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/modules.h"
#include "platform/user/dialogs/dialog_steps.h"
#include "platform/user/scripted_user.h"
#include "platform/user/user.h"
#include "platform/user/window_query.h"
#include "standins/muscroll/muscroll.h"
#include "standins/research/research_program.h"
#include "standins/toolbar/toolbar.h"
#include "tabsheet/tabsheet.h"

#include <gtest/gtest.h>

#include <string>

using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

namespace {

// What the research dialog was opened with, seen while it is open.
struct Opened {
    HWND owner = 0;
    std::string callerTitle;
    std::string request;
    bool toolbarRunning = false;
    bool clientRunning = false;
    // Virtual milliseconds from the launcher's start to the dialog.
    DWORD settledMs = 0;
};

// A Folio VIEWS frame window, made by the test's own task.
HWND makeFolioFrame(const char* title)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = &DefWindowProc;
    wc.lpszClassName = "FolioFrame";
    RegisterClass(&wc);
    return CreateWindow("FolioFrame", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, 0, 0, 0, nullptr);
}

// Starts the toolbar, then the launcher with `commandLine` as the toolbar
// would (a Folio frame titled `folioTitle` open first, unless empty), lets
// a user look at the research dialog and cancel it, and waits until the
// launcher has ended.
Opened launch(const char* commandLine, const char* folioTitle, HWND* folioOut = nullptr, HWND* toolbarOut = nullptr)
{
    platform::Machine machine;
    platform::Manifest manifest = platform::kernelManifest();
    manifest.append(core::configurationManifest());
    manifest.append(core::quiraVkManifest());
    manifest.append(tabsheet::tabsheetManifest());
    manifest.append(standin::muscroll::muscrollManifest());
    manifest.append(standin::research::researchClientManifest());
    manifest.append(standin::toolbar::toolbarManifest());
    manifest.append(dlgtrap::dlgtrapManifest());
    manifest.append(launcher::launcherManifest());
    platform::install(machine, manifest);
    Opened opened;
    DWORD launchedAt = 0;
    machine.run("caller", [&] {
        HWND folio = *folioTitle ? makeFolioFrame(folioTitle) : 0;
        if (folioOut)
            *folioOut = folio;
        const HTASK user = platform::user::startUser(machine, [&](ScriptedUser& u) {
                               DialogSteps steps(u);
                               const HWND dialog = u.waitWindow(WindowQuery::parse("[DIALOG:100]"), 60000);
                               opened.settledMs = GetTickCount() - launchedAt;
                               opened.owner = GetWindow(dialog, GW_OWNER);
                               const char* title = core::libraryState().call.callerTitle;
                               opened.callerTitle = title ? title : "(none)";
                               opened.request = steps.text(dialog, 114);
                               opened.toolbarRunning = GetModuleHandle("QUIRABAR") != 0;
                               opened.clientRunning = GetModuleHandle("QUIRA") != 0;
                               steps.click(dialog, IDCANCEL);
                           }).handle();
        EXPECT_GE(WinExec(standin::toolbar::kProgramPath, SW_SHOWNORMAL), 32u);
        if (toolbarOut)
            *toolbarOut = FindWindow(nullptr, "QUIRA-MERVA Office");
        if (folio)
            SetActiveWindow(folio);
        const std::string line = std::string(launcher::kProgramPath) + (*commandLine ? " " : "") + commandLine;
        launchedAt = GetTickCount();
        EXPECT_GE(WinExec(line.c_str(), SW_SHOWNORMAL), 32u);
        machine.scheduler().wait(platform::TaskState::Event, "the launcher ends",
                                 [] { return GetModuleHandle(launcher::kModuleName) == 0; });
        platform::user::pumpUntilEnded({user});
        // The toolbar holds the core library while it runs (it registered its
        // window there); the launcher's own load is gone.
        EXPECT_EQ(GetModuleUsage(GetModuleHandle("QUIRA-VK")), 1) << "the launcher left the core library loaded";
        if (folio)
            DestroyWindow(folio);
    });
    return opened;
}

}  // namespace

TEST(Launcher, WithoutARequestTheToolbarOwnsTheDialogEvenWhenViewsRuns)
{
    HWND folio = 0;
    HWND toolbar = 0;
    const Opened o = launch("", "Folio VIEWS - [BRIEFS]", &folio, &toolbar);
    EXPECT_NE(toolbar, HWND{0});
    EXPECT_EQ(o.owner, toolbar);
    EXPECT_EQ(o.callerTitle, ".");
    EXPECT_TRUE(o.toolbarRunning);
    EXPECT_TRUE(o.clientRunning);
    EXPECT_GE(o.settledMs, 500u) << "the programs just started had no time to draw themselves";
}

TEST(Launcher, ARequestWithViewsRunningUsesItsFrameAndNamesIt)
{
    struct Row {
        const char* frameTitle;
        const char* applicationTitle;
    };
    for (const Row& r : {Row{"Bound VIEWS - [CASES]", "Bound VIEWS 3.1"}, Row{"Folio VIEWS - [BRIEFS]", "VIEWS 3.1"}}) {
        HWND folio = 0;
        const Opened o = launch("123 NVR 456", r.frameTitle, &folio);
        EXPECT_EQ(o.owner, folio) << r.frameTitle;
        EXPECT_EQ(o.callerTitle, r.applicationTitle) << r.frameTitle;
        EXPECT_EQ(o.request, "123 NVR 456") << r.frameTitle;  // as the session normalises it
    }
}

TEST(Launcher, ARequestWithoutViewsFallsBackToTheToolbar)
{
    HWND toolbar = 0;
    const Opened o = launch("123 NVR 456", "", nullptr, &toolbar);
    EXPECT_EQ(o.callerTitle, ".");
    EXPECT_EQ(o.owner, toolbar);
}

// A request that begins with a saved search's kind letter is a request
// like any other; only a text in the saved-search form is replayed.
TEST(Launcher, ARequestBeginningWithAKindLetterIsNoSavedSearch)
{
    struct Row {
        const char* request;
        const char* shown;  // as the session normalises it
    };
    for (const Row& r : {Row{"Corrin v Dale", "CORRIN V DALE"}, Row{"Bellamy v Orrin", "BELLAMY V ORRIN"},
                         Row{"Fenwick Estate", "FENWICK ESTATE"}, Row{"Xander Mills", "XANDER MILLS"}}) {
        const Opened o = launch(r.request, "");
        EXPECT_EQ(o.request, r.shown) << "the request reached the citation field";
    }
}
