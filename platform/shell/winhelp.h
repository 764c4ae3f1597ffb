// WinHelp: every request is logged in the machine's event log (kind "help",
// with the file as given, the command and the context: the number, or the
// keyword of HELP_KEY, HELP_PARTIALKEY and HELP_COMMAND) and shown in a
// small help window of class "MS_WINHELP", titled "Windows Help - <file>",
// that lives in a task of its own as the help program does. It shows the
// file and the topic asked for as its text; it appears without taking the
// activation, so the dialog the user works in keeps the keyboard.
// HELP_QUIT closes it.
//
// Not written yet: reading help files (there is nothing to show of them),
// the help window's own menus and buttons, HELP_SETWINPOS.
#pragma once

#include "platform/kernel/types.h"

constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_INDEX = 0x0003;
constexpr UINT HELP_CONTENTS = 0x0003;
constexpr UINT HELP_HELPONHELP = 0x0004;
constexpr UINT HELP_SETINDEX = 0x0005;
constexpr UINT HELP_SETCONTENTS = 0x0005;
constexpr UINT HELP_CONTEXTPOPUP = 0x0008;
constexpr UINT HELP_FORCEFILE = 0x0009;
constexpr UINT HELP_KEY = 0x0101;
constexpr UINT HELP_COMMAND = 0x0102;
constexpr UINT HELP_PARTIALKEY = 0x0105;
constexpr UINT HELP_MULTIKEY = 0x0201;
constexpr UINT HELP_SETWINPOS = 0x0203;

// `data` is Win16's DWORD made pointer-sized, so the keyword of HELP_KEY,
// a far pointer, travels in it whole.
BOOL WinHelp(HWND hwnd, LPCSTR helpFile, UINT command, LPARAM data);

namespace platform::shell {
constexpr const char* kHelpWindowClass = "MS_WINHELP";
}
