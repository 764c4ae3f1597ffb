#include "core/client/signon/logon_id.h"

#include "core/client/client_interface.h"
#include "core/client/client_link.h"
#include "core/client/signon/id_list.h"
#include "core/client/signon/input_hooks_lifted.h"
#include "core/client/signon/logon_dialog.h"
#include "core/client/signon/secret_text.h"
#include "core/client/signon/sign_on.h"
#include "core/client/signon/signon_strings.h"
#include "core/session/error_box.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/ansi/ansi.h"
#include "platform/kernel/modules.h"
#include "platform/user/user.h"

#include <cstring>
#include <string>

namespace core {
namespace {

constexpr std::size_t kLogonIdLength = kLogonIdBytes - 1;

}  // namespace

bool isValidLogonId(const char* id)
{
    if (id == nullptr || std::strlen(id) != kLogonIdLength)
        return false;
    for (std::size_t i = 0; i < kLogonIdLength; ++i)
        if (!IsCharAlphaNumeric(id[i]))
            return false;
    return IsCharAlpha(id[kLogonIdLength - 1]) != 0;
}

bool setLogonIdIntoClient(LibraryState& state, SessionRecord& session, const char* id)
{
    copyText(state.link.logonId, id, sizeof state.link.logonId);
    if (GetModuleHandle(client::kModuleName) == 0)
        return false;
    state.link.logonIdTemporary = true;
    HDDEDATA marker = 0;
    if (!checkLink(state, session) || !request(state, session, client::kLogonIdItem, &marker) || marker == 0)
        return false;
    const bool holdsIt = lstrcmpi(state.link.lastAnswer, state.link.logonId) == 0;
    wipeText(state.link.lastAnswer);
    return holdsIt || poke(state, session, client::kLogonIdItem, state.link.logonId) != 0;
}

bool obtainLogonId(LibraryState& state, SessionRecord& session)
{
    if (state.link.logonId[0] != '\0')
        return true;
    InputHooksLifted lifted(state.module, state.monitor, session);
    char id[kLogonIdBytes] = {};
    const std::string programPath = state.config.applications.pathByType(client::kProgramAppType);
    if (!readStoredLogonId(programPath.c_str(), GetActiveWindow(), id))
        return false;
    if (id[0] == '\0') {
        if (!askLogonId(state.module, GetActiveWindow(), id))
            return false;
        if (!setLogonIdIntoClient(state, session, id)) {
            // An ID the client did not take is not kept for the next try.
            wipeText(id);
            wipeText(state.link.logonId);
            showError(state.module, state.monitor, state.session, GetActiveWindow(), strings::kSettingLogonIdFailed);
            return false;
        }
    }
    copyText(state.link.logonId, id, sizeof state.link.logonId);
    wipeText(id);
    return true;
}

void clearLogonId(LibraryState& state, SessionRecord& session)
{
    if (session.conversation != 0)
        poke(state, session, client::kLogonIdItem, "");
    state.link.logonIdTemporary = false;
}

}  // namespace core
