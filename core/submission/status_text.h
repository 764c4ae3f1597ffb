// The status texts of the submission, kept in the session's status line so
// a step can add to the text it showed.
#pragma once

#include "core/session/library_state.h"

namespace core {

// Fills the session's status line with string `templateId` and the block's
// type name and shows it.
void showSubmissionStatus(HINSTANCE module, SessionSlot& slot, SessionRecord& session, UINT templateId);
// Adds `more` to the status line last filled and shows it again.
void extendSubmissionStatus(HINSTANCE module, SessionSlot& slot, SessionRecord& session, const char* more);

}  // namespace core
