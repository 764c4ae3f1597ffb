#include "platform/shell/winhelp.h"

#include "platform/kernel/machine.h"
#include "platform/user/message_api.h"
#include "platform/user/message_pump.h"
#include "platform/user/window_api.h"

#include <string>

namespace platform::shell {

namespace {

// Carries no data. The window reads the viewer when the message arrives, so of several requests in
// a row the last one is shown.
constexpr UINT kShowTopic = WM_USER + 1;  // the help window shows the latest request

// The help program of a machine: its task, its window and what it shows.
struct HelpViewer {
    // A zero `task` means no help program is running, and a zero `window` that there is nothing to
    // post to; winHelp chooses its course by these two.
    explicit HelpViewer(Machine&) {}
    HTASK task = 0;
    HWND window = 0;
    HWND text = 0;
    bool quitRequested = false;
    std::string file;
    std::string topic;
};

HelpViewer& viewer() { return Machine::current().service<HelpViewer>(); }

std::string describeTopic(UINT command, DWORD data, const std::string& keyword)
{
    switch (command) {
    case HELP_CONTEXT:
    case HELP_CONTEXTPOPUP: return "Topic " + std::to_string(data);
    case HELP_CONTENTS: return "Contents";
    case HELP_HELPONHELP: return "How to Use Help";
    case HELP_KEY:
    case HELP_PARTIALKEY: return "Keyword: " + keyword;
    case HELP_COMMAND: return "Macro: " + keyword;
    default: return "Command " + std::to_string(command);
    }
}

void showTopic(HelpViewer& v)
{
    if (!v.window)
        return;
    SetWindowText(v.window, ("Windows Help - " + v.file).c_str());
    SetWindowText(v.text, (v.file + "\n" + v.topic).c_str());
    // The window is created without WS_VISIBLE and first appears here, with its text already set
    // and without taking the activation.
    ShowWindow(v.window, SW_SHOWNOACTIVATE);
}

LRESULT helpWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kShowTopic: showTopic(viewer()); return 0;
    case WM_DESTROY: {
        HelpViewer& v = viewer();
        // Cleared before the message loop ends, so that a later request does not post to a
        // destroyed window.
        if (v.window == hwnd)
            v.window = v.text = 0;
        PostQuitMessage(0);
        return 0;
    }
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

void helpProgram(Machine& machine)
{
    HelpViewer& v = machine.service<HelpViewer>();
    WNDCLASS wc{};
    wc.lpfnWndProc = helpWindowProc;
    wc.lpszClassName = kHelpWindowClass;
    RegisterClass(&wc);
    if (!v.quitRequested) {
        v.window =
            CreateWindow(kHelpWindowClass, "Windows Help", WS_OVERLAPPEDWINDOW, 600, 40, 380, 300, 0, 0, 0, nullptr);
        if (v.window) {
            v.text = CreateWindow("STATIC", "", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 8, 8, 340, 200, v.window,
                                  0, 0, nullptr);
            showTopic(v);
            platform::user::runMessageLoop();
        }
    }
    UnregisterClass(kHelpWindowClass, 0);
    v.task = 0;
    v.window = v.text = 0;
    v.quitRequested = false;
}

}  // namespace

BOOL winHelp(HWND, LPCSTR helpFile, UINT command, LPARAM data)
{
    Machine& machine = Machine::current();
    std::string file = helpFile ? helpFile : "";
    std::string keyword;
    // For these three commands `data` is a pointer to text, and null counts as empty. For the
    // others it is a number and must not be dereferenced. The text is copied, so the caller's
    // buffer is not needed after the return.
    if (command == HELP_KEY || command == HELP_PARTIALKEY || command == HELP_COMMAND)
        keyword = data ? reinterpret_cast<const char*>(data) : "";
    // Comes before any branch, so HELP_QUIT is logged too, even when no help window is open.
    machine.events().record({"help",
                             {{"file", file},
                              {"command", std::to_string(command)},
                              {"context", keyword.empty() ? std::to_string(static_cast<DWORD>(data)) : keyword}}});
    HelpViewer& v = viewer();
    if (command == HELP_QUIT) {
        if (v.window)
            PostMessage(v.window, WM_CLOSE, 0, 0);
        else if (v.task)
            v.quitRequested = true;
        return TRUE;
    }
    v.file = file;
    v.topic = describeTopic(command, static_cast<DWORD>(data), keyword);
    if (v.window) {
        PostMessage(v.window, kShowTopic, 0, 0);
        return TRUE;
    }
    // No second task is started while one exists, even if its window is still to come.
    if (!v.task) {
        v.quitRequested = false;
        v.task = machine.startTask("WINHELP", [&machine] { helpProgram(machine); }).handle();
    }
    return TRUE;
}

}  // namespace platform::shell

BOOL WinHelp(HWND hwnd, LPCSTR helpFile, UINT command, LPARAM data)
{
    return platform::shell::winHelp(hwnd, helpFile, command, data);
}
