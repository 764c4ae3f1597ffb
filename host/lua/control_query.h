// Which control of a window a step means, as AutoIt users write it: an id
// (200), a descriptor ("[ID:200]", "[TEXT:Cancel]", "[CLASS:Button;
// INSTANCE:3]", "[CLASSNN:Button3]") or a plain text ("Cancel", the text of
// a button or label without its "&"; failing that, a class and instance
// such as "Edit2"). Controls are searched at any depth, in Z order from the
// top; INSTANCE counts the matches in that order from 1.
#pragma once

#include "platform/gdi/gdi_types.h"
#include "platform/kernel/machine.h"

extern "C" {
#include <lua.h>
}

#include <optional>
#include <string>
#include <vector>

namespace host {

struct ControlQuery {
    std::optional<int> id;
    std::optional<std::string> text;
    std::optional<std::string> className;
    int instance = 1;
    std::optional<std::string> plain;  // a plain text: a control's text, else a class and instance

    std::string describe() const;  // "5", "[TEXT:Cancel]", "\"Cancel\""
};

// Argument `index`: a number or a string, as above; a descriptor that does
// not parse is misuse (ScriptError).
ControlQuery controlArg(lua_State* L, int index, const char* what);
HWND findControl(platform::Machine& machine, HWND window, const ControlQuery& query);

// A window's controls at any depth, in Z order from the top.
std::vector<HWND> controlsOf(platform::Machine& machine, HWND window);
// Where a control lies in its window's client area.
RECT placeInClientArea(HWND window, HWND control);
// Pushes a place as the table {x, y, width, height} (WinGetPos, ControlGetPos).
int pushPlace(lua_State* L, const RECT& place);

// A control's class and its instance among the window's controls of that
// class ("BUTTON3"), as the window-info step shows it.
std::string classAndInstance(platform::Machine& machine, HWND window, HWND control);

}  // namespace host
