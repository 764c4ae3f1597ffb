/*
 * Offers the two ways a submission can end: activating the client's window by its title, or
 * showing the communication error.
 */
#include "core/submission/submission_endings.h"

#include "core/client/app_activate.h"
#include "core/submission/submission_strings.h"
#include "core/session/error_box.h"
#include "platform/user/user.h"

namespace core {

void bringResearchClientForward() { QUIRAAPPACTIVATE(kResearchClientTitle, "X"); }

void reportCommunicationError(LibraryState& state, SessionRecord& session)
{
    if (state.call.cancelRequested)
        return;
    // Without a block there is no title to name, so 0 is passed.
    const UINT titleId = session.searchBlock ? session.searchBlock->titleId : 0;
    showError(state.module, state.monitor, state.session, GetActiveWindow(), strings::kCommunicationError, titleId);
}

}  // namespace core
