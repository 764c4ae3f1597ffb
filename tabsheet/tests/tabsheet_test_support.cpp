/*
 * Provides the host window and set-up that the tab control tests share. The host's procedure
 * answers the switcher's questions from a TabHost and writes down each request and change, so a
 * test fills the TabHost, creates the windows, pumps messages and then reads the records. The
 * pointer to the TabHost travels through CreateWindow's parameter into the window's extra bytes.
 * LoadedTabsheet has to exist before the windows are made, since it registers their classes.
 */
#include "tabsheet/tests/tabsheet_test_support.h"

#include <algorithm>
#include <cstring>
#include <sstream>

namespace tabtest {

namespace {

TabHost* hostOf(HWND hwnd) { return reinterpret_cast<TabHost*>(GetWindowLong(hwnd, 0)); }

LRESULT hostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_NCCREATE carries the creation parameter, so the pointer is stored here before anything
    // else is looked up.
    if (message == WM_NCCREATE)
        SetWindowLong(hwnd, 0, reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCT*>(lParam)->lpCreateParams));
    TabHost* host = hostOf(hwnd);
    // Messages that arrive before WM_NCCREATE find zero in the extra bytes and get the default
    // handling.
    if (!host)
        return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case TSW_GETINFO:
        ++host->infoRequests;
        host->idsSeen.push_back(wParam);
        *reinterpret_cast<TSWINFO*>(lParam) = host->info;
        return 0;
    case TSW_GETTAB: {
        host->idsSeen.push_back(wParam);
        auto* item = reinterpret_cast<TSWITEM*>(lParam);
        // Recorded before the range check, so the request past the last tab is in the list too.
        // The answer 0 tells the switcher that there is no such tab.
        host->tabRequests.push_back(item->index);
        if (item->index < 0 || item->index >= static_cast<int>(host->tabs.size()))
            return 0;
        const TestTab& tab = host->tabs[static_cast<size_t>(item->index)];
        std::strncpy(item->label, tab.label.c_str(), sizeof item->label - 1);
        item->enabled = tab.enabled ? 1 : 0;
        return 1;
    }
    case TSW_TABCHANGED:
        host->idsSeen.push_back(wParam);
        // The low word holds the tab that was left and the high word the one now chosen.
        host->changes.push_back({LOWORD(lParam), HIWORD(lParam)});
        return 0;
    case WM_SYSCOMMAND:
        // The system uses the low four bits of the command itself, so they are masked off before
        // comparing.
        if ((wParam & 0xFFF0) == SC_KEYMENU) {
            int answer = _FTABSWITCHERACCEL(hwnd, static_cast<int16_t>(LOWORD(lParam)));
            host->accelAnswers.push_back(answer);
            if (answer)
                return 0;
        }
        // A declined character and the other system commands go on to DefWindowProc.
        break;
    default: break;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

std::string describe(const std::vector<TabHost::Change>& changes)
{
    std::ostringstream out;
    for (auto& c : changes)
        out << "(" << c.previous << "->" << c.next << ")";
    // Two changes read "(2->0)(0->1)"; an empty list reads "none", which is clearer in a failed
    // check than an empty string.
    return changes.empty() ? "none" : out.str();
}

void registerHostClass()
{
    WNDCLASS wc{};
    wc.lpfnWndProc = hostProc;
    // Room for the TabHost pointer that hostOf reads at offset 0.
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hCursor = LoadCursor(0, MAKEINTRESOURCE(IDC_ARROW));
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = "TabHost";
    RegisterClass(&wc);
}

HWND makeHost(TabHost& host, DWORD style, int x, int y, int width, int height, const char* title)
{
    // The window keeps this address, so the host must live at least as long as the window.
    return CreateWindow("TabHost", title, style, x, y, width, height, 0, 0, 0, &host);
}

HWND makeSwitcher(HWND host, int x, int y, int width, int height, int id)
{
    // For a child window the menu argument is its control id, which comes back as wParam in the
    // switcher's messages.
    return CreateWindow("TSWCTRL", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, x, y, width, height, host,
                        static_cast<HMENU>(id), 0, nullptr);
}

HWND makeBorder(HWND host, int x, int y, int width, int height, int id)
{
    return CreateWindow("TSWBDRCTRL", "", WS_CHILD | WS_VISIBLE, x, y, width, height, host, static_cast<HMENU>(id), 0,
                        nullptr);
}

void pumpMessages()
{
    MSG msg;
    // PM_NOYIELD keeps other tasks from running in between, so only this task's waiting messages
    // are handled.
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

TabsheetMachine::TabsheetMachine()
{
    platform::Manifest manifest = platform::kernelManifest();
    manifest.append(tabsheet::tabsheetManifest());
    platform::install(m, manifest);
}

LoadedTabsheet::LoadedTabsheet()
{
    library = LoadLibrary("TABSHEET.DLL");
    // Values below 32 are load errors, and then registered stays false for the test to check.
    if (library >= 32)
        registered = INITTABSWITCHER(0) != 0;
    registerHostClass();
}

LoadedTabsheet::~LoadedTabsheet()
{
    // The classes go before the library, because the controls' window procedures are in it.
    // UnregisterClass fails while a window of the class exists, so tests must destroy their
    // windows first.
    UnregisterClass("TabHost", 0);
    UnregisterClass("TSWCTRL", 0);
    UnregisterClass("TSWBDRCTRL", 0);
    if (library >= 32)
        FreeLibrary(library);
}

std::map<std::string, int> liveCounts(platform::Machine& m) { return m.accounting().snapshot(); }

}  // namespace tabtest
