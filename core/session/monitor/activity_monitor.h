// The activity monitor: while the library drives the research client, the
// research dialog's task gets no keyboard or mouse input (the mouse shows
// the hourglass), and Esc in the progress window cancels.
//
// Every modal box or dialog the user must answer meanwhile removes the input
// hooks first and installs them again afterwards (showMessage does so for
// every message box of the library).
//
// Traps: the hooks are limited to one task, the one that owns the window
// they serve, and run in that task whenever it takes input. Their
// procedures are taken from the library's own export table, so the platform
// calls them as it calls any export. The hook procedures only swallow a
// message or pass it on; they never wait.
#pragma once

#include "core/session/library_state.h"
#include "platform/user/user_types.h"

extern "C" {
// The input hooks: every key and every mouse message of the hooked task is
// swallowed; the mouse shows the hourglass.
LRESULT QUIRAKEYHOOKPROC(int16_t code, WPARAM virtualKey, LPARAM keyFlags);
LRESULT QUIRAMOUSEHOOKPROC(int16_t code, WPARAM mouseMessage, LPARAM mouseHookStruct);
// The Esc hook: Esc asks the progress window to cancel; every other key is
// let through.
LRESULT QUIRASTATKEYHOOKPROC(int16_t code, WPARAM virtualKey, LPARAM keyFlags);
}

namespace core {

// Keyboard and mouse hooks for the task that owns the research dialog;
// sets the animation flag and restarts the tick count. Nothing when the
// hooks are already installed or there is no dialog.
void installInputHooks(HINSTANCE module, MonitorState& monitor, SessionRecord& session);
void removeInputHooks(MonitorState& monitor);
bool inputHooksInstalled(const MonitorState& monitor);

// The Esc hook for the task that owns the progress window; sets the
// animation flag and restarts the tick count. Nothing when it is installed
// already or there is no progress window.
void installEscHook(HINSTANCE module, MonitorState& monitor, SessionRecord& session);
void removeEscHook(MonitorState& monitor);

}  // namespace core
