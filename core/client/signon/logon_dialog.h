// The Logon dialog (dialog 101): the user enters the logon ID when the
// research client keeps none. OK accepts only an ID that follows the logon
// ID rules; Cancel gives up.
#pragma once

#include "core/resources/dialog_ids.h"
#include "core/session/library_state.h"
#include "platform/kernel/types.h"

inline constexpr WORD kLogonDialog = IDD_LOGON;
inline constexpr int kLogonIdField = IDC_LOGON_ID;

// The dialog procedure; the dialog's parameter is the 8-byte buffer that
// receives the ID. Ends with 1 after a valid ID, 2 on Cancel.
extern "C" BOOL QUIRALOGIDDLGBOX(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

namespace core {

// Shows the dialog owned by `owner`; true with the entered ID in `id`.
bool askLogonId(HINSTANCE module, HWND owner, char (&id)[kLogonIdBytes]);

}  // namespace core
