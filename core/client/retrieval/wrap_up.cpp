/*
 * Signs the client off first, gives the activation back to the window that had it, clears a
 * temporary logon ID, and only then disconnects and closes the client.
 */
#include "core/client/retrieval/wrap_up.h"

#include "core/client/app_activate.h"
#include "core/client/client_interface.h"
#include "core/client/dde_link.h"
#include "core/client/signon/sign_on.h"
#include "platform/user/user.h"

namespace core {

namespace {

constexpr const char kCloseAction[] = "C";

}  // namespace

void wrapUpRetrieval(LibraryState& state, SessionRecord& session)
{
    const HWND active = GetActiveWindow();
    if (session.signOffWhenDone || session.closeClientWhenDone) {
        signOff(state, session);
        session.signOffWhenDone = FALSE;
        // A cancel drops the close as well: the flag is cleared before the test further down reads
        // it.
        if (state.call.cancelRequested)
            session.closeClientWhenDone = FALSE;
    }
    if (active != 0 && IsWindow(active))
        SetActiveWindow(active);
    if (state.link.logonIdTemporary)
        clearLogonId(state, session);
    if (session.closeClientWhenDone) {
        disconnect(state.link, session);
        QUIRAAPPACTIVATE(client::kWindowTitle, kCloseAction);
        session.closeClientWhenDone = FALSE;
    }
}

}  // namespace core
