// Win16 message functions: sending and posting, the message loop, timers.
//
// GetMessage gives the baton away until the task's queue has something
// (TaskState::Message); a PeekMessage that finds nothing lets the other
// tasks run once (TaskState::Poll) unless PM_NOYIELD is given; WaitMessage
// waits like GetMessage without taking anything.
#pragma once

#include "platform/user/user_types.h"
#include "platform/user/winuser_constants.h"

// A window of another task runs the message in its own task while the
// caller waits; 0 for a window that does not exist. HWND_BROADCAST sends
// to every top-level window.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// FALSE for a window that does not exist. HWND_BROADCAST posts to every
// top-level window; a null window posts to the current task's queue.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostAppMessage(HTASK task, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// FALSE for WM_QUIT, else TRUE.
BOOL GetMessage(MSG* msg, HWND filter, UINT first, UINT last);
BOOL PeekMessage(MSG* msg, HWND filter, UINT first, UINT last, UINT flags);
void WaitMessage();
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
BOOL InSendMessage();
DWORD GetMessageTime();
DWORD GetMessagePos();
UINT RegisterWindowMessage(LPCSTR name);

// Timers on virtual time. With no window the id is ignored and a new one
// returned; the TIMERPROC is called through DispatchMessage.
UINT SetTimer(HWND hwnd, UINT id, UINT elapseMs, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT id);
