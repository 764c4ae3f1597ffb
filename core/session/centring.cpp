/*
 * Places a window in the middle of another by halving the difference of their sizes, without
 * resizing, restacking or activating it.
 */
#include "core/session/centring.h"

#include "platform/user/user.h"

#include <algorithm>

namespace core {

void centreWindow(HWND window, HWND over)
{
    if (over == 0)
        over = GetDesktopWindow();
    if (!IsWindow(window) || !IsWindow(over))
        return;
    RECT own{};
    RECT base{};
    GetWindowRect(window, &own);
    GetWindowRect(over, &base);
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    // A window 1000 wide over one spanning 0 to 800 gives -100, which becomes 0.
    const int left = std::max(0, base.left + ((base.right - base.left) - width) / 2);
    const int top = std::max(0, base.top + ((base.bottom - base.top) - height) / 2);
    SetWindowPos(window, 0, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace core
