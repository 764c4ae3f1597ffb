// The Win16 clipboard. One opener at a time (a window, or a task with a
// null window); SetClipboardData takes the global block over, so the caller
// must neither use nor free it afterwards; EmptyClipboard frees the blocks
// it holds and makes the opener the owner. Every block the clipboard holds
// counts as Counted::Clipboard.
#pragma once

#include "platform/user/user_types.h"
#include "platform/user/winuser_constants.h"

// FALSE while another window has the clipboard open.
BOOL OpenClipboard(HWND hwnd);
BOOL CloseClipboard();
BOOL EmptyClipboard();
// The block the clipboard now holds (0 on failure: not open, a bad block).
HANDLE SetClipboardData(UINT format, HANDLE data);
// 0 when the clipboard is not open or holds no such format.
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
int CountClipboardFormats();
UINT EnumClipboardFormats(UINT format);
HWND GetClipboardOwner();
HWND GetOpenClipboardWindow();
