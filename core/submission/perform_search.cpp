/*
 * Composes the command from the session's search block, copies it into session.command, where
 * execute takes it from, and turns a non-zero result into true. Without a block it returns false
 * before anything is shown or sent.
 */
#include "core/submission/perform_search.h"

#include "core/client/client_link.h"
#include "core/submission/module_strings.h"
#include "core/submission/status_text.h"
#include "core/submission/submission_strings.h"
#include "core/text/text_helpers.h"

namespace core {

bool performSearch(LibraryState& state, SessionRecord& session, search::CommandStyle style)
{
    if (session.searchBlock == nullptr)
        return false;
    showSubmissionStatus(state.module, state.session, session, strings::kPerformingSearch);
    const std::string command = search::searchCommand(*session.searchBlock, style, ModuleStrings(state.module));
    copyText(session.command, command.c_str(), kCommandBytes);
    return execute(state, session, ExecuteMode::WaitForReady) != 0;
}

}  // namespace core
