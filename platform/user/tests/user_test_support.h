// Small helpers for the window layer's tests: a window procedure that
// records the messages it is asked to watch, each with the task it ran in.
// The recorder travels in lParam of CreateWindow and lives in the window's
// first extra long, so each window finds its own; the second extra long
// (offset 4) is free for a test.
#pragma once

#include "platform/kernel/machine.h"
#include "platform/user/user.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace usertest {

struct Recorder {
    std::string name;
    std::set<UINT> watched;
    std::vector<std::string> log;
    // Answers a message instead of DefWindowProc when it returns a value.
    std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> handler;
};

const char* messageName(UINT m);
LRESULT CALLBACK_recording(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Registers "Recorder" (and "RecorderDbl" with CS_DBLCLKS) for instance 0.
void registerRecorderClasses();
HWND makeWindow(Recorder& r, const char* title, DWORD style, HWND parent = 0, int id = 0, int x = 100, int y = 100,
                int cx = 300, int cy = 200, const char* cls = "Recorder");
// Runs the task's message loop until WM_QUIT.
void messageLoop();
std::string joined(const std::vector<std::string>& v);
// Dispatches every message the task has now, without yielding.
void drainMessages();
// A mouse event into the machine's input queue at a screen point (the
// cursor moves there).
void injectMouse(UINT message, POINT at);

}  // namespace usertest
