// The text of the system's error box: the message of a string resource, an
// optional second message, and a pending text that overrides both once.
//
// Not written yet: showError and showMessage themselves, which put this text
// into the platform's message box (caption kErrorBoxCaption, error icon)
// with the input hooks of the activity monitor lifted while it shows. They
// wait for the window manager's MessageBox.
#pragma once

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

}  // namespace core
