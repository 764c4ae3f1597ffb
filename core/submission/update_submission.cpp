/*
 * Carries an Update search from the sign-on to the end of the dialog. submitUpdateSearch signs on
 * and passes control to sendUpdateSearch, which reports its own failure; either way the result
 * becomes the dialog's.
 */
#include "core/client/signon/sign_on.h"
#include "core/submission/client_driving_scope.h"
#include "core/submission/perform_search.h"
#include "core/submission/search_submission.h"
#include "core/submission/submission_endings.h"
#include "platform/user/dialogs/dialog_api.h"

namespace core {
namespace {

int sendUpdateSearch(LibraryState& state, SessionRecord& session)
{
    if (performSearch(state, session, search::CommandStyle::Update)) {
        bringResearchClientForward();
        return kUpdateSent;
    }
    reportCommunicationError(state, session);
    return kUpdateFailed;
}

}  // namespace

void submitUpdateSearch(LibraryState& state, SessionRecord& session)
{
    // Stays a failure when there is no search block or the sign-on fails.
    int result = kUpdateFailed;
    if (session.searchBlock != nullptr) {
        // Covers sign-on and search, and ends before the dialog is closed.
        ClientDrivingScope driving(state.module, state.call, state.monitor, session);
        // Sign-on has told the user why it failed.
        if (signOn(state, session))
            result = sendUpdateSearch(state, session);
    }
    if (session.dialogWindow != 0)
        EndDialog(session.dialogWindow, result);
}

}  // namespace core
