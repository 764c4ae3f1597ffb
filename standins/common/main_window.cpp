/*
 * Turns the two descriptions a program fills in into the window calls that register a class and
 * create a window.
 */
#include "standins/common/main_window.h"

#include "platform/user/menu_resources.h"

namespace standin {

bool registerWindowClass(HINSTANCE instance, const WindowClass& windowClass)
{
    WNDCLASS wc{};
    if (GetClassInfo(instance, windowClass.name, &wc))
        return true;
    wc.style = windowClass.style;
    wc.lpfnWndProc = windowClass.proc;
    wc.cbWndExtra = windowClass.windowExtra;
    wc.hInstance = instance;
    wc.hCursor = windowClass.cursor ? LoadCursor(0, windowClass.cursor) : 0;
    // A class brush can be a system colour's index plus one, which keeps colour 0 apart from no
    // brush.
    wc.hbrBackground = static_cast<HBRUSH>(windowClass.background + 1);
    wc.lpszClassName = windowClass.name;
    return RegisterClass(&wc) != 0;
}

HWND createTopLevelWindow(HINSTANCE instance, const TopLevelWindow& window)
{
    HMENU menu = window.menu ? LoadMenu(instance, MAKEINTRESOURCE(window.menu)) : 0;
    HWND hwnd = CreateWindow(window.windowClass, window.title, window.style, window.x, window.y, window.width,
                             window.height, 0, menu, instance, nullptr);
    // A window destroys its own menu, but without a window the loaded menu still belongs to this
    // function.
    if (!hwnd && menu)
        DestroyMenu(menu);
    return hwnd;
}

}  // namespace standin
