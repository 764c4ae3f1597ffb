#include "core/client/retrieval/citation_retrieval.h"

#include "core/client/services/service_start.h"
#include "core/config/config_files.h"
#include "core/config/options.h"
#include "platform/user/dialogs/dialog_api.h"

namespace core {

namespace {

// The research dialog's choices that outlive it.
constexpr int kCreateNewShadowFile = 1006;
constexpr int kInsertAtCursor = 1014;

}  // namespace

int startCitationRetrieval(LibraryState& state, SessionRecord& session)
{
    while (!startService(state, session)) {
        // A RUZARUV'U check that found nothing goes on as the QUIRASEE check
        // the user also asked for.
        if (!state.link.ruzaruvuFoundNothing || (session.serviceMask & kQuirasee) == 0)
            return kRetrievalFailed;
        session.functionCode = kQuirasee;
        state.link.ruzaruvuFoundNothing = false;
    }
    if (session.flow)
        session.flow->appendMode = IsDlgButtonChecked(session.dialogWindow, kCreateNewShadowFile) ? 0 : 1;
    config::writeFolioInsert(IsDlgButtonChecked(session.dialogWindow, kInsertAtCursor) != 0, config::kConfigFile);
    return kRetrievalReady;
}

}  // namespace core
