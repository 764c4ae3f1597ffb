// The progress window of a retrieval: dialog 300, modeless, owned by the
// session's caller window. It shows the retrieval's messages (control 101),
// lets the user cancel (control 301, or the platform's Cancel) and carries
// the two busy icons (1039 and 1040) that blink while work goes on.
//
// Esc in the window's task cancels too, from its opening until it is
// destroyed (at the latest when the session ends).
#pragma once

#include "core/resources/dialog_ids.h"
#include "core/session/library_state.h"
#include "platform/user/user_types.h"

inline constexpr WORD kProgressDialog = IDD_PROGRESS;
inline constexpr int kProgressCancelButton = IDC_PROGRESS_CANCEL;
inline constexpr int kBusyIconOn = IDC_BUSY_ICON_ON;
inline constexpr int kBusyIconOff = IDC_BUSY_ICON_OFF;

// The progress window's dialog procedure: given the three-dimensional look
// and centred on the screen when it starts; Cancel (301 or the platform's 2) asks the running retrieval to
// stop; it answers handled on destruction; everything else is the
// platform's.
extern "C" BOOL QUIRASTATUSDLGBOX(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

namespace core {

// Makes the session's progress window unless it has one, with its Esc
// hook; false when the window cannot be made. A check of a whole document
// shows its own template, with a line of its own above the flows'.
bool openProgressWindow(HINSTANCE module, SessionSlot& slot, RunningCall& call, MonitorState& monitor,
                        WORD dialogTemplate = kProgressDialog);

}  // namespace core
