#include "core/client/signon/sign_on.h"

#include "core/client/app_activate.h"
#include "core/client/client_interface.h"
#include "core/client/client_link.h"
#include "core/client/pricing/pricing_choice.h"
#include "core/client/signon/client_entry.h"
#include "core/client/signon/deferred_delivery.h"
#include "core/client/signon/error_owner.h"
#include "core/client/signon/logon_id.h"
#include "core/client/signon/secret_text.h"
#include "core/client/signon/signon_strings.h"
#include "core/session/error_box.h"
#include "core/text/format_text.h"
#include "core/session/status_display.h"
#include "platform/kernel/resources_api.h"

namespace core {
namespace {

const char* clientOf(const SessionRecord& session) { return session.clientText ? session.clientText : ""; }

// The SIGNON command carries the logon ID; the command buffer is wiped as
// soon as the client has it.
bool sendSignOn(LibraryState& state, SessionRecord& session)
{
    char format[kTextBytes] = {};
    LoadString(state.module, strings::kSignOnCommand, format, sizeof format);
    formatText(session.command, sizeof session.command, format, static_cast<const char*>(state.link.logonId),
               clientOf(session));
    const bool sent = execute(state, session, ExecuteMode::WaitForReady) != 0;
    wipeText(session.command);
    return sent;
}

// From the SIGNON command to the point where the client waits for the
// client identifier; false when the sign-on has failed.
bool bringOnline(LibraryState& state, SessionRecord& session)
{
    if (!sendSignOn(state, session))
        return false;
    showStatus(state.module, state.session, nullptr, strings::kConnected, Beep::No);
    state.link.signedOn = true;
    if (!checkDeferredDelivery(state, session))
        return false;
    if (pricingMenuPresent(state, session)) {
        if (!choosePricing(state, session))
            return false;
        state.link.clientByExecute = true;
    }
    return true;
}

bool failSignOn(LibraryState& state, SessionRecord& session)
{
    if (!state.call.cancelRequested)
        showError(state.module, state.monitor, state.session, errorOwner(session), strings::kConnectFailed);
    returnFocus(session);
    return false;
}

}  // namespace

bool signOn(LibraryState& state, SessionRecord& session)
{
    state.link.clientByExecute = false;
    if (!checkLink(state, session))
        return false;
    refreshStatusPanel(state.module, state.link, state.session);

    const bool alreadyOnline = pollStatus(state, session) != client::kStatusOffline;
    if (alreadyOnline) {
        state.link.signedOn = true;
    } else {
        showStatus(state.module, state.session, nullptr, strings::kConnecting, Beep::No);
        if (!obtainLogonId(state, session)) {
            returnFocus(session);
            return false;
        }
        QUIRAAPPACTIVATE(client::kWindowTitle, "N");
        returnFocus(session);
        if (!bringOnline(state, session))
            return failSignOn(state, session);
    }
    refreshStatusPanel(state.module, state.link, state.session);
    returnFocus(session);

    // A client validation program asks for the client itself after a fresh
    // sign-on; on a client already online the entry is emptied for it.
    const bool validating = state.config.settings.validationMode != 0;
    if (validating && alreadyOnline)
        replaceSessionText(session, SessionText::Client, "");
    if (!validating || alreadyOnline)
        enterClient(state, session);
    returnFocus(session);
    return true;
}

}  // namespace core
