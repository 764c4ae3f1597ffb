// The queries the user runs in an infobase built from the research
// service, recorded in QUIRA-VK.INI so that the research dialog's Update
// form can offer them: section "Folio Query/<title>", one key per query
// (value " "), the ten most recent in the order they ran, and the key
// "~~~Path~~~" last with the infobase's file path.
#pragma once

#include "platform/kernel/types.h"

namespace folioext {

// Records the frame's current query when its active infobase has a
// library description; `updateRequest` takes the check's result.
void captureQuery(HWND frame, char* updateRequest);

}  // namespace folioext
