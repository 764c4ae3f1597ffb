#include "standins/toolbar/toolbar.h"

#include "standins/common/main_window.h"

#include "platform/gdi/gdi_constants.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/profile_api.h"
#include "platform/shell/winhelp.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/message_pump.h"
#include "platform/user/user.h"

#include <algorithm>
#include <string>
#include <vector>

namespace standin::toolbar {

namespace {

constexpr const char* kCoreLibraryFile = "QUIRA-VK.DLL";
constexpr const char* kHelpFile = "quira-vk.hlp";
constexpr const char* kResearchClientClass = "QuiraFrame";
constexpr int kButtonWidth = 84;
constexpr int kButtonHeight = 24;
constexpr int kButtonGap = 4;
// A request is at most what the core library's texts hold.
constexpr size_t kLongestRequest = 300;

struct ButtonRow {
    ToolbarButton id;
    const char* name;  // as the research client's Customize Toolbar dialog keeps it
    const char* text;
};
constexpr ButtonRow kButtons[] = {
    {kResearchButton, "Research", "&Research"}, {kCitationButton, "Citation", "&Citation"},
    {kDownloadButton, "Download", "&Download"}, {kClientButton, "Client", "C&lient"},
    {kOptionsButton, "Options", "&Options"},    {kHelpButton, "Help", "&Help"},
};
// Where the research client's "QUIRA-MERVA Customize Toolbar" dialog keeps
// the buttons to show: their names, separated by commas.
constexpr const char* kClientIniFile = "quira.ini";
constexpr const char* kShownButtonsSection = "Toolbar";
constexpr const char* kShownButtonsKey = "Buttons";

// The buttons to show, in the toolbar's order; all of them until the
// person chose.
std::vector<const ButtonRow*> shownButtons()
{
    char chosen[256] = {};
    GetPrivateProfileString(kShownButtonsSection, kShownButtonsKey, "*", chosen, sizeof chosen, kClientIniFile);
    std::string names = std::string(",") + chosen + ",";
    std::vector<const ButtonRow*> shown;
    for (const ButtonRow& row : kButtons)
        if (names == ",*," || names.find(std::string(",") + row.name + ",") != std::string::npos)
            shown.push_back(&row);
    return shown;
}

using RegisterToolbarProc = int16_t (*)(HWND);
using ConfigOptionsProc = int16_t (*)(const char*, int16_t, int16_t, int16_t, const char*, const char*, const char*,
                                      int16_t, const char*);

// The running toolbar's state, on its task's stack.
struct Toolbar {
    HINSTANCE instance = 0;
    HWND window = 0;
    HINSTANCE core = 0;  // QUIRA-VK.DLL while the toolbar holds it
    // The top-level window that was active before the toolbar took the
    // activation: where the person selected the request.
    HWND previous = 0;
};

Toolbar* toolbarOf(HWND hwnd) { return reinterpret_cast<Toolbar*>(GetWindowLong(hwnd, 0)); }

std::string besideMe(HINSTANCE instance, const char* file)
{
    char path[260] = "";
    GetModuleFileName(instance, path, sizeof path);
    std::string here(path);
    const auto slash = here.rfind('\\');
    return (slash == std::string::npos ? std::string() : here.substr(0, slash + 1)) + file;
}

// The research client in the toolbar's own folder, started minimised
// without taking the activation, as the client's own toolbar does.
void startResearchClient(HINSTANCE instance)
{
    if (GetModuleHandle(kResearchClientModule))
        return;
    WinExec(besideMe(instance, kResearchClientFile).c_str(), SW_SHOWMINNOACTIVE);
}

void registerWithCoreLibrary(Toolbar& bar)
{
    HINSTANCE core = LoadLibrary(kCoreLibraryFile);
    if (core < HINSTANCE{32})
        return;  // without the core library the buttons still start the launcher
    auto registerToolbar = reinterpret_cast<RegisterToolbarProc>(GetProcAddress(core, "QUIRAREGISTERTOOLBAR"));
    if (!registerToolbar) {
        FreeLibrary(core);
        return;
    }
    registerToolbar(bar.window);
    bar.core = core;
}

// The text selected in the window the person worked in: it copies its
// selection when asked, so the clipboard is emptied first to tell "nothing
// selected" from an older text. Its first line, trimmed.
std::string selectedRequest(Toolbar& bar)
{
    if (!IsWindow(bar.previous))
        return {};
    if (!OpenClipboard(bar.window))
        return {};
    EmptyClipboard();
    CloseClipboard();
    SendMessage(bar.previous, WM_COPY, 0, 0);
    std::string text;
    if (OpenClipboard(bar.window)) {
        if (HANDLE data = GetClipboardData(CF_TEXT)) {
            if (const char* p = static_cast<const char*>(GlobalLock(data))) {
                text = p;
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
    }
    text = text.substr(0, text.find_first_of("\r\n"));
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    return text.substr(0, kLongestRequest);
}

void startLauncher(Toolbar& bar, ToolbarButton button)
{
    std::string request = selectedRequest(bar);
    if (button == kCitationButton && request.empty()) {
        MessageBox(bar.window, "Select a citation in your document first.", kToolbarTitle, MB_OK | MB_ICONASTERISK);
        return;
    }
    std::string command = besideMe(bar.instance, kLauncherFile);
    if (!request.empty())
        command += " " + request;
    if (WinExec(command.c_str(), SW_SHOWNORMAL) < 32)
        MessageBox(bar.window, "Unable to start TSLLINK.EXE", kToolbarTitle, MB_OK | MB_ICONHAND);
}

void showResearchClient(Toolbar& bar)
{
    if (HWND client = FindWindow(kResearchClientClass, nullptr)) {
        ShowWindow(client, IsIconic(client) ? SW_RESTORE : SW_SHOW);
        SetActiveWindow(client);
        return;
    }
    WinExec(besideMe(bar.instance, kResearchClientFile).c_str(), SW_SHOWNORMAL);
}

void openOptions(Toolbar& bar)
{
    auto options =
        bar.core ? reinterpret_cast<ConfigOptionsProc>(GetProcAddress(bar.core, "QUIRACONFIGOPTIONS")) : nullptr;
    if (!options) {
        MessageBox(bar.window, "QUIRA-VK.DLL cannot be loaded; the options cannot be shown.", kToolbarTitle,
                   MB_OK | MB_ICONHAND);
        return;
    }
    options("", 0, 0, 0, "", "", "", 0, "");
}

void onButton(Toolbar& bar, int id)
{
    switch (id) {
    case kResearchButton:
    case kCitationButton:
    case kDownloadButton: startLauncher(bar, static_cast<ToolbarButton>(id)); break;
    case kClientButton: showResearchClient(bar); break;
    case kOptionsButton: openOptions(bar); break;
    case kHelpButton: WinHelp(bar.window, kHelpFile, HELP_CONTENTS, 0); break;
    default: break;
    }
}

LRESULT toolbarProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Toolbar* bar = toolbarOf(hwnd);
    switch (message) {
    case WM_ACTIVATE:
        // Win16: the low word of lParam is the window losing the activation.
        if (bar && wParam != WA_INACTIVE) {
            HWND other = static_cast<HWND>(LOWORD(lParam));
            if (other && other != hwnd && !IsChild(hwnd, other))
                bar->previous = other;
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_COMMAND:
        if (bar && HIWORD(lParam) == BN_CLICKED)
            onButton(*bar, static_cast<int>(wParam));
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

int toolbarMain(HINSTANCE instance, HINSTANCE previous, LPSTR, int show)
{
    if (previous || FindWindow(kToolbarClass, nullptr))
        return 0;
    if (!standin::registerWindowClass(
            instance,
            {.name = kToolbarClass, .proc = toolbarProc, .windowExtra = sizeof(Toolbar*), .background = COLOR_BTNFACE}))
        return 1;
    const std::vector<const ButtonRow*> buttons = shownButtons();
    const int count = std::max(1, static_cast<int>(buttons.size()));
    // The row of buttons, and around it the caption and the thin border.
    const int width = count * (kButtonWidth + kButtonGap) + kButtonGap + 2 * GetSystemMetrics(SM_CXBORDER);
    const int height =
        kButtonHeight + 2 * kButtonGap + GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYBORDER);
    // Floating at the bottom of the screen, clear of the programs' windows.
    HWND window = standin::createTopLevelWindow(instance, {.windowClass = kToolbarClass,
                                                           .title = kToolbarTitle,
                                                           .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                                           .x = 0,
                                                           .y = GetSystemMetrics(SM_CYSCREEN) - height,
                                                           .width = width,
                                                           .height = height});
    if (!window)
        return 1;
    // The client area holds the row exactly, whatever the frame takes.
    RECT client, frame;
    GetClientRect(window, &client);
    GetWindowRect(window, &frame);
    const int wantWidth = count * (kButtonWidth + kButtonGap) + kButtonGap, wantHeight = kButtonHeight + 2 * kButtonGap;
    const int frameWidth = frame.right - frame.left + wantWidth - client.right;
    const int frameHeight = frame.bottom - frame.top + wantHeight - client.bottom;
    MoveWindow(window, 0, GetSystemMetrics(SM_CYSCREEN) - frameHeight, frameWidth, frameHeight, FALSE);
    Toolbar bar{instance, window, 0, 0};
    SetWindowLong(window, 0, reinterpret_cast<LONG_PTR>(&bar));
    for (size_t i = 0; i < buttons.size(); ++i)
        CreateWindow("button", buttons[i]->text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                     kButtonGap + static_cast<int>(i) * (kButtonWidth + kButtonGap), kButtonGap, kButtonWidth,
                     kButtonHeight, window, static_cast<HMENU>(buttons[i]->id), instance, nullptr);
    registerWithCoreLibrary(bar);
    ShowWindow(window, show);
    startResearchClient(instance);
    platform::user::runMessageLoop();
    if (bar.core)
        FreeLibrary(bar.core);
    return 0;
}

}  // namespace
const platform::Image& toolbarImage()
{
    static const platform::Image image = [] {
        platform::Image i = platform::programImage(kModuleName, kModuleName);
        i.winMain = toolbarMain;
        return i;
    }();
    return image;
}

platform::Manifest toolbarManifest() { return platform::moduleManifest(kProgramPath, toolbarImage()); }

}  // namespace standin::toolbar
