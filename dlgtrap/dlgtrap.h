// DLGTRAP, the dialog hook library: what the other modules and the shipped
// macros need system-wide reach for.
//
// - Catching another program's next dialog (HOOKNEXTDIALOG): a CBT hook for
//   every task remembers the first window created after it was installed
//   and, at the next creation (normally that window's first control), takes
//   it as the dialog and puts the caller's procedure into it. The two
//   fillers use this: DHQUIRADOWNLOADTOFILE fills and confirms the research
//   client's "Download to File" dialog, DHSETINFOBASETITLE makes Folio VIEWS
//   open its infobase title dialog (command 112) and fills and confirms it.
// - Waiting while messages flow (DHPAUSE): about (count + 1) quarter
//   seconds, ended by message 888 broadcast to every top-level window.
// - Starting the research client and the toolbar "QUIRA-MERVA Office" when
//   they are not running (DHSTARTQUIRATOOLBAR).
//
// Traps:
// - The state is one copy for every program that loads the library, so one
//   catch runs at a time in the whole system: a second HOOKNEXTDIALOG while
//   one waits is refused (0), and so is a procedure that is no export of a
//   loaded module.
// - HOOKNEXTDIALOG has no time-out. It ends when the dialog is caught or
//   when its task's queue gives WM_QUIT (which it leaves for the task's own
//   loop); the hook never outlives the call.
// - Any window counts: the first window created anywhere after the hook is
//   in is taken for the dialog once a second one is created.
// - The fillers keep their own copy of the caller's text, and a caught
//   dialog keeps its replacement procedure until it is destroyed; freeing
//   the library gives such dialogs back their own procedures.
// - Message 888 reaches every top-level window of every program while a
//   DHPAUSE runs.
#pragma once

#include "platform/kernel/image.h"
#include "platform/kernel/installation.h"
#include "platform/user/user_types.h"

#include <cstdint>

extern "C" {
// 1 when the research client (or the toolbar, which starts it) is running
// or was started, else 0.
int16_t DHSTARTQUIRATOOLBAR();
// Waits about (count + 1) quarter seconds dispatching messages; the
// timer's release result (non-zero), 0 when no timer could be made.
int16_t DHPAUSE(int16_t count);
// The timer procedure of DHPAUSE.
void DHCOUNTDOWNPROC(HWND window, UINT message, UINT timerId, DWORD time);
// Makes `window` (a Folio VIEWS frame) open its infobase title dialog and
// fills it with `title`; the caught dialog's window.
HWND DHSETINFOBASETITLE(HWND window, const char* title);
// Catches the next dialog any program opens, after sending `window` (when
// not 0) WM_COMMAND `command`, and puts `procedure` into it (an export of a
// loaded module, or null to leave the dialog's own); the dialog's window,
// or 0 when no catch could run.
HWND HOOKNEXTDIALOG(WNDPROC procedure, HWND window, int16_t command);
LRESULT FOLIOWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The CBT hook of a catch; always 0.
LRESULT DLGTRAPPROC(int16_t code, WPARAM wParam, LPARAM lParam);
// Catches the next dialog (the research client's "Download to File") and
// fills it with `fileName`; the caught dialog's window.
HWND DHQUIRADOWNLOADTOFILE(const char* fileName);
LRESULT QUIRAWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
}

namespace dlgtrap {

constexpr const char* kModuleName = "DLGTRAP";
constexpr const char* kLibraryPath = "C:\\WINDOWS\\SYSTEM\\DLGTRAP.DLL";

const platform::Image& dlgtrapImage();
// The library file in the system directory.
platform::Manifest dlgtrapManifest();

}  // namespace dlgtrap
