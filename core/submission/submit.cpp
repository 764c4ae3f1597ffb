#include "core/client/signon/sign_on.h"
#include "core/submission/client_driving_scope.h"
#include "core/submission/library_and_file.h"
#include "core/submission/perform_search.h"
#include "core/submission/search_submission.h"
#include "core/submission/submission_endings.h"

namespace core {
namespace {

// Once the research client is online: the library and file, the search,
// the client brought forward.
SubmitResult sendSearch(LibraryState& state, SessionRecord& session)
{
    switch (setLibraryAndFile(state, session)) {
    case SourceStepResult::Accepted:
        if (!performSearch(state, session, search::CommandStyle::NewSearch))
            break;
        bringResearchClientForward();
        return SubmitResult::Sent;
    case SourceStepResult::CommunicationFailed: break;
    case SourceStepResult::Abort: return SubmitResult::Failed;
    case SourceStepResult::Retry: return SubmitResult::Retry;
    case SourceStepResult::Ignore: bringResearchClientForward(); return SubmitResult::Sent;
    }
    reportCommunicationError(state, session);
    return SubmitResult::Failed;
}

}  // namespace

SubmitResult submitSearch(LibraryState& state, SessionRecord& session)
{
    if (session.searchBlock == nullptr)
        return SubmitResult::Failed;
    ClientDrivingScope driving(state.module, state.call, state.monitor, session);
    // Sign-on has told the user why it failed.
    if (!signOn(state, session))
        return SubmitResult::Failed;
    return sendSearch(state, session);
}

}  // namespace core
