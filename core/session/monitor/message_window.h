// The message window: shows the research client's screen, modal to the
// research dialog (or the caller), when a citation service found nothing.
//
// It is a window of its own class ("QuiraMsg") with its own message loop,
// not a dialog: a read-only view of the screen in an edit control whose
// keys are taken over (Enter, Esc and the space bar close the window, any
// other key beeps, nothing reaches the text), and an OK button. Its system
// menu keeps only Move and Close.
//
// Trap: the loop ends on the quit message the window posts when it is
// destroyed. A quit message of someone else's ends it too; the window then
// goes and that quit is posted again, so the loop outside ends as well.
#pragma once

#include "core/session/library_state.h"
#include "platform/user/user_types.h"

extern "C" {
// The message window's procedure.
LRESULT GETMSGWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The procedure of its text control, in front of the edit control's own.
LRESULT QUIRAMSGEDITPROC(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);
}

namespace core {

inline constexpr const char kMessageWindowClass[] = "QuiraMsg";
inline constexpr int kMessageTextControl = 100;

// Runs the window's own message loop until the user closes it. Nothing when
// the user has cancelled the retrieval; during a whole-document check only
// the check is told.
void showMessageWindow(LibraryState& state, SessionRecord& session);

}  // namespace core
