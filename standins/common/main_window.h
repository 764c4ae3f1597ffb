// The steps every stand-in program takes in its WinMain before its own
// work: registering its window classes and creating its top-level window
// with its menu. What each program does around them (its children, its DDE
// service, when it shows and paints, its message loop's accelerators) stays
// written out in its own main, so the differences between them show.
#pragma once

#include "platform/gdi/gdi_constants.h"
#include "platform/user/user.h"

namespace standin {

struct WindowClass {
    const char* name = nullptr;
    WNDPROC proc = nullptr;
    UINT style = 0;
    int windowExtra = 0;            // bytes of window data (SetWindowLong)
    LPCSTR cursor = nullptr;        // a system cursor, or none
    int background = COLOR_WINDOW;  // the system colour the background is painted with
};

// Registers `windowClass` for `instance`, unless the instance has it
// already (a second window of the same program); false when refused.
bool registerWindowClass(HINSTANCE instance, const WindowClass& windowClass);

struct TopLevelWindow {
    const char* windowClass = nullptr;
    const char* title = nullptr;
    DWORD style = WS_OVERLAPPEDWINDOW;
    int x = CW_USEDEFAULT;
    int y = CW_USEDEFAULT;
    int width = CW_USEDEFAULT;
    int height = CW_USEDEFAULT;
    WORD menu = 0;  // the menu resource of the instance, or none
};

// Creates the program's top-level window, not shown yet, with its menu
// loaded from the instance's resources; 0 when it cannot, leaving no menu
// behind.
HWND createTopLevelWindow(HINSTANCE instance, const TopLevelWindow& window);

}  // namespace standin
