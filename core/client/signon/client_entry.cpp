#include "core/client/signon/client_entry.h"

#include "core/client/client_interface.h"
#include "core/client/client_link.h"
#include "core/client/signon/error_owner.h"
#include "core/client/signon/signon_strings.h"
#include "core/session/error_box.h"
#include "core/text/format_text.h"
#include "core/session/status_display.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/ansi/ansi.h"
#include "platform/kernel/resources_api.h"
#include "platform/user/user.h"

namespace core {
namespace {

// A session without a client text counts as an empty one, so comparing and formatting never meet
// null.
const char* clientOf(const SessionRecord& session) { return session.clientText ? session.clientText : ""; }

bool executeLoaded(LibraryState& state, SessionRecord& session, UINT commandId)
{
    LoadString(state.module, commandId, session.command, sizeof session.command);
    return execute(state, session, ExecuteMode::WaitForReady) != 0;
}

bool giveClient(LibraryState& state, SessionRecord& session)
{
    if (!request(state, session, client::kClientItem))
        return false;
    if (lstrcmpi(state.link.lastAnswer, clientOf(session)) == 0 && !state.link.clientByExecute)
        return true;
    showStatus(state.module, state.session, nullptr, strings::kEnteringClient, Beep::No);
    if (!executeLoaded(state, session, strings::kEndSearchCommand))
        return false;
    char format[kTextBytes] = {};
    if (state.link.clientByExecute)
        copyText(format, kClientByExecuteCommand, sizeof format);
    else
        LoadString(state.module, strings::kClientCommand, format, sizeof format);
    formatText(session.command, sizeof session.command, format, clientOf(session));
    return execute(state, session, ExecuteMode::WaitForReady) != 0;
}

}  // namespace

bool enterClient(LibraryState& state, SessionRecord& session)
{
    if (giveClient(state, session))
        return true;
    if (!state.call.cancelRequested)
        showError(state.module, state.monitor, state.session, errorOwner(session), strings::kClientEntryFailed);
    return false;
}

}  // namespace core
