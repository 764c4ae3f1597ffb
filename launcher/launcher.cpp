/*
 * Describes the launcher as a program image and runs it. launcherImage names the entry point and
 * the exports to link; launcherMain runs a LauncherApp, whose initInstance does all the work in a
 * fixed order: choose the owner window, start the toolbar, let messages flow, open the dialog,
 * then deliver the download or end the session. Library functions are looked up by ordinal, and a
 * step whose export is not found is skipped.
 */
#include "launcher/launcher.h"

#include "platform/afx/application.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/modules.h"
#include "platform/user/user.h"

#include <cstring>
#include <memory>
#include <string>

namespace launcher {

namespace {

constexpr char kCoreLibraryFile[] = "QUIRA-VK.DLL";
constexpr char kCoreModule[] = "QUIRA-VK";
constexpr char kHookLibraryFile[] = "DLGTRAP.DLL";
constexpr char kHookModule[] = "DLGTRAP";
constexpr char kFolioFrameClass[] = "FolioFrame";
constexpr char kToolbarTitle[] = "QUIRA-MERVA Office";
constexpr char kVersionText[] = "2.8";
constexpr int kTitleLength = 127;
constexpr UINT kSettleMs = 500;

using QuiraDialogProc = int16_t (*)(HWND, const char*, const char*, const char*, const char*, int16_t, int16_t,
                                    int16_t);
using DownloadToAppProc = int16_t (*)(HWND);
using EndSessionProc = int16_t (*)();
using StartToolbarProc = int16_t (*)();

// GetModuleHandle finds a module but does not load it, so this relies on the imports listed in
// launcherImage. The result is null when the export is not found, and the cast is unchecked: Proc
// must match the export's real signature.
template <typename Proc>
Proc linked(const char* module, uint16_t ordinal)
{
    return reinterpret_cast<Proc>(GetProcAddress(GetModuleHandle(module), MAKEINTRESOURCE(ordinal)));
}

// About half a second with the messages flowing, so the programs just
// started can draw themselves before the research dialog opens.
void settle()
{
    // A timer without a window gets its id from the system, so the loop below has to compare
    // against the returned value.
    const UINT timer = SetTimer(0, 0, kSettleMs, nullptr);
    // Without a timer nothing would be sure to end the loop, so the pause is skipped.
    if (timer == 0)
        return;
    MSG msg;
    while (GetMessage(&msg, 0, 0, 0)) {
        // Only this timer ends the wait; timers of other windows are dispatched as usual.
        if (msg.message == WM_TIMER && msg.wParam == timer && msg.hwnd == 0)
            break;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    KillTimer(0, timer);
    // GetMessage took the WM_QUIT that ended the loop, so it is posted again with the same exit
    // code for the next message loop to see.
    if (msg.message == WM_QUIT)
        PostQuitMessage(static_cast<int>(msg.wParam));
}

class LauncherApp : public afx::Application {
public:
    bool initInstance() override
    {
        std::string title = ".";
        HWND owner = 0;
        // VIEWS is looked for only when there is a request text; with an empty command line its
        // frame is passed over even if it runs.
        if (!commandLine().empty())
            if (const HWND folio = FindWindow(kFolioFrameClass, nullptr)) {
                owner = folio;
                char frameTitle[kTitleLength + 1] = {};
                GetWindowText(folio, frameTitle, sizeof frameTitle);
                // "Bound VIEWS - [CASES]" gives "Bound VIEWS 3.1" and "Folio VIEWS - [BRIEFS]"
                // gives "VIEWS 3.1". The match is case-sensitive and sees the first 127 characters
                // of the title.
                title = std::strstr(frameTitle, "Bound") ? "Bound VIEWS 3.1" : "VIEWS 3.1";
                SetActiveWindow(folio);
            }
        if (owner == 0)
            owner = FindWindow(nullptr, kToolbarTitle);
        if (owner == 0)
            owner = GetActiveWindow();

        if (auto start = linked<StartToolbarProc>(kHookModule, kStartToolbarOrdinal))
            start();
        settle();

        auto dialog = linked<QuiraDialogProc>(kCoreModule, kQuiraDialogOrdinal);
        if (!dialog)
            return true;
        const int16_t answer =
            dialog(owner, commandLine().c_str(), "", title.c_str(), kVersionText, kLauncherFunction, 0, 0);
        // After a download request the session is not ended here. Any other answer, a cancel
        // included, ends it.
        if (answer == kDownloadAsked) {
            if (auto deliver = linked<DownloadToAppProc>(kCoreModule, kDownloadToAppOrdinal))
                deliver(owner);
        } else if (auto end = linked<EndSessionProc>(kCoreModule, kEndSessionOrdinal)) {
            end();
        }
        return true;
    }
    // No main window: the message loop ends at once.
    int run() override { return 0; }
    // This value, not the 0 from run(), becomes the program's exit code.
    int exitInstance() override { return 1; }
};

int launcherMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int show)
{
    LauncherApp app;
    return app.runProgram(instance, commandLine, show);
}

}  // namespace

const platform::Image& launcherImage()
{
    // Built on the first call and kept for the life of the process, so the returned reference
    // stays valid.
    static const platform::Image image = [] {
        platform::Image i = platform::programImage(kModuleName, kModuleName);
        // These ordinals are the ones `linked` asks for; a new call through it needs its ordinal
        // added here too.
        platform::Import core;
        core.file = kCoreLibraryFile;
        core.ordinals = {kQuiraDialogOrdinal, kDownloadToAppOrdinal, kEndSessionOrdinal};
        platform::Import hooks;
        hooks.file = kHookLibraryFile;
        hooks.ordinals = {kStartToolbarOrdinal};
        i.imports = {core, hooks};
        i.winMain = launcherMain;
        return i;
    }();
    return image;
}

platform::Manifest launcherManifest() { return platform::moduleManifest(kProgramPath, launcherImage()); }

}  // namespace launcher
