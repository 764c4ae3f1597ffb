// The sign-on's error boxes belong to the research dialog while it is
// open, else to whatever window is active.
#pragma once

#include "core/session/session_record.h"
#include "platform/user/user.h"

namespace core {

inline HWND errorOwner(const SessionRecord& session)
{
    return session.dialogWindow != 0 ? session.dialogWindow : GetActiveWindow();
}

}  // namespace core
