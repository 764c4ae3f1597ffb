// Win16 hook functions. Hook handles are 32-bit handle numbers.
//
// WH_KEYBOARD and WH_MOUSE see input when the task it goes to takes it;
// WH_CBT sees window creation (HCBT_CREATEWND, in the creating task, before
// WM_NCCREATE; non-zero cancels), destruction, activation, focus, minimise
// and maximise, system commands; WH_MSGFILTER is called by the dialog
// manager and message boxes through CallMsgFilter; WH_JOURNALPLAYBACK is
// system-wide and, while installed, the only source of input: HC_GETNEXT
// asks for the current event (the answer is a delay in milliseconds),
// HC_SKIP moves on, HC_SYSMODALON/OFF tell of a system-modal window.
#pragma once

#include "platform/user/user_types.h"
#include "platform/user/winuser_constants.h"

// task 0: every task (WH_JOURNALPLAYBACK and WH_SYSMSGFILTER always are).
// 0 for an unknown type, a null procedure or a task that does not exist.
HHOOK SetWindowsHookEx(int type, HOOKPROC proc, HINSTANCE module, HTASK task);
// FALSE for a hook that is not installed (already removed, never made).
BOOL UnhookWindowsHookEx(HHOOK hook);
// 0 at the end of the chain.
LRESULT CallNextHookEx(HHOOK hook, int16_t code, WPARAM wParam, LPARAM lParam);
// Runs WH_SYSMSGFILTER then WH_MSGFILTER; TRUE when a hook handled the message.
BOOL CallMsgFilter(MSG* msg, int16_t code);
