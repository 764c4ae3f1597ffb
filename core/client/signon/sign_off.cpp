#include "core/client/signon/sign_on.h"

#include "core/client/client_interface.h"
#include "core/client/client_link.h"
#include "core/client/signon/error_owner.h"
#include "core/client/signon/signon_strings.h"
#include "core/session/error_box.h"
#include "core/session/status_display.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/resources_api.h"
#include "platform/kernel/tasks_api.h"

namespace core {
namespace {

bool sendLoaded(LibraryState& state, SessionRecord& session, UINT commandId)
{
    LoadString(state.module, commandId, session.command, sizeof session.command);
    return execute(state, session, ExecuteMode::SendOnly) != 0;
}

// Polls until the client is OFFLINE (true) or gives no answer (false),
// nudging it once after kSignOffNudgeSeconds and giving up after
// kSignOffGiveUpSeconds.
bool waitUntilOffline(LibraryState& state, SessionRecord& session, DWORD sentAt)
{
    bool nudged = false;
    for (;;) {
        const UINT status = pollStatus(state, session);
        if (status == client::kStatusOffline)
            return true;
        if (status == client::kNoStatus)
            return false;
        // Unsigned subtraction stays right when the tick count wraps: sent at 0xFFFFFF00 and read
        // at 0x00000100 gives 512 ms.
        const DWORD elapsed = GetTickCount() - sentAt;
        if (elapsed > kSignOffGiveUpSeconds * 1000)
            return false;
        // The flag keeps this to one nudge, sent at the first poll after more than 8000 ms; the
        // sign-off then has until 30000 ms to finish.
        if (!nudged && elapsed > kSignOffNudgeSeconds * 1000) {
            nudged = true;
            copyText(session.command, kSignOffNudgeCommand, sizeof session.command);
            execute(state, session, ExecuteMode::SendOnly);
        }
    }
}

}  // namespace

bool signOff(LibraryState& state, SessionRecord& session)
{
    if (GetModuleHandle(client::kModuleName) == 0 || !checkLink(state, session))
        return false;
    if (pollStatus(state, session) == client::kStatusOffline) {
        state.link.signedOn = false;
        return true;
    }
    showStatus(state.module, state.session, nullptr, strings::kLoggingOff, Beep::No);
    const DWORD sentAt = GetTickCount();
    if (sendLoaded(state, session, strings::kSignOffCommand) && waitUntilOffline(state, session, sentAt)) {
        showStatus(state.module, state.session, nullptr, strings::kLoggedOff, Beep::No);
        state.link.signedOn = false;
        return true;
    }
    if (!state.call.cancelRequested)
        showError(state.module, state.monitor, state.session, errorOwner(session), strings::kLogOffFailed);
    return false;
}

}  // namespace core
