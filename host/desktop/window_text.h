// A window's title and class name as strings, for what the desktop prints
// and records.
#pragma once

#include "platform/user/window_api.h"

#include <string>

namespace host {

inline std::string windowText(HWND window)
{
    char buffer[256] = {};
    GetWindowText(window, buffer, sizeof buffer);
    return buffer;
}

inline std::string windowClass(HWND window)
{
    char buffer[64] = {};
    GetClassName(window, buffer, sizeof buffer);
    return buffer;
}

}  // namespace host
