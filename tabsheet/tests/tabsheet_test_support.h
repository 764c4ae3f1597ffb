// Test helpers for the tab dialog library: a machine with TABSHEET.DLL
// installed, and a host window that answers a switcher's questions from a
// table and records what the switcher tells it.
#pragma once

#include "tabsheet/tabsheet.h"
#include "tabsheet/tests/tab_dialog_ids.h"

#include "platform/gdi/gdi.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/user/user.h"

#include <map>
#include <string>
#include <vector>

namespace tabtest {

constexpr int kSwitcherId = IDC_TAB_SWITCHER;
constexpr int kBorderId = IDC_TAB_BORDER;

struct TestTab {
    std::string label;
    bool enabled = true;
};

// What a host window answers and what it has heard.
struct TabHost {
    TSWINFO info{1, 0, 0, kBorderId};
    std::vector<TestTab> tabs;

    struct Change {
        int previous;
        int next;
        bool operator==(const Change&) const = default;
    };
    std::vector<Change> changes;
    std::vector<int> tabRequests;  // the index of each TSW_GETTAB
    int infoRequests = 0;
    std::vector<WPARAM> idsSeen;  // wParam of every switcher message
    // The answers of _FTABSWITCHERACCEL from the Alt-key system command.
    std::vector<int> accelAnswers;
};

std::string describe(const std::vector<TabHost::Change>& changes);

// Registers "TabHost"; its windows take their TabHost from CreateWindow's
// parameter. Alt+character (the keyboard menu command) goes to
// _FTABSWITCHERACCEL, and to DefWindowProc when that declines it.
void registerHostClass();
HWND makeHost(TabHost& host, DWORD style = WS_POPUP | WS_VISIBLE, int x = 50, int y = 50, int width = 400,
              int height = 240, const char* title = "");
HWND makeSwitcher(HWND host, int x, int y, int width, int height, int id = kSwitcherId);
HWND makeBorder(HWND host, int x, int y, int width, int height, int id = kBorderId);

// Takes and dispatches every message waiting in the task's queue.
void pumpMessages();

// A machine with the kernel's files and TABSHEET.DLL.
class TabsheetMachine {
public:
    TabsheetMachine();
    platform::Machine m;
};

// Loads the library, registers its classes (for instance 0, the tests'
// own) and the host class; FreeLibrary when it goes.
class LoadedTabsheet {
public:
    LoadedTabsheet();
    ~LoadedTabsheet();
    LoadedTabsheet(const LoadedTabsheet&) = delete;
    LoadedTabsheet& operator=(const LoadedTabsheet&) = delete;
    HINSTANCE library = 0;
    bool registered = false;
};

// The machine's live counts, for "nothing was left behind".
std::map<std::string, int> liveCounts(platform::Machine& m);

}  // namespace tabtest
