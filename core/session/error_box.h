// The system's error box: the message of a string resource of the library,
// an optional second message, and a session's pending text that overrides
// both once; shown in the platform's message box captioned "QUIRA-MERVA"
// with the error icon. Every message box of the library goes through
// showMessage.
#pragma once

#include "core/session/monitor/monitor_state.h"
#include "core/session/session_record.h"
#include "platform/kernel/types.h"

namespace core {

inline constexpr const char kErrorBoxCaption[] = "QUIRA-MERVA";
// The message holds at most 599 characters.
inline constexpr int kErrorMessageSize = 600;

// Fills dest (kErrorMessageSize bytes or fewer) with the error box's text:
// string `id` of the module, or "Unknown Error = " (string 1001) and the id
// in decimal when the module has no such string; when secondId is not 0,
// two line feeds and string `secondId`. A non-empty pendingError replaces
// the whole message. Returns the length of the text.
int composeErrorMessage(HINSTANCE module, UINT id, UINT secondId, const char* pendingError, char* dest, int size);

// The error box, owned by `owner`; a pending error of the session is shown
// instead of the message and then emptied. Returns the box's answer.
int showError(HINSTANCE module, MonitorState& monitor, SessionSlot& slot, HWND owner, UINT id, UINT secondId = 0);

// MessageBox with the owner, text, caption and style; the activity
// monitor's input hooks, when installed, are removed while the box shows and
// installed again afterwards. Returns the box's answer.
int showMessage(HINSTANCE module, MonitorState& monitor, SessionSlot& slot, HWND owner, const char* text,
                const char* caption, UINT style);

}  // namespace core
