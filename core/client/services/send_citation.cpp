/*
 * Composes the session's title, shows it in the status line, then sends two commands: the library
 * menu and the citation. The title has to be made first because the status text includes it. The
 * flow must already hold the service's display name and command keyword, since both are formatted
 * in here.
 */
#include "core/client/services/send_citation.h"

#include "core/client/services/service_strings.h"
#include "core/client/services/service_texts.h"
#include "core/text/text_helpers.h"

#include <cstring>

namespace core {

namespace {

constexpr const char kEllipsis[] = "...";

}  // namespace

void makeServiceTitle(HINSTANCE module, SessionRecord& session)
{
    const char* request = session.requestText ? session.requestText : "";
    char shown[kTextBytes];
    if (static_cast<int>(std::strlen(request)) >= kLongRequestChars) {
        // The size includes the terminator, so 21 characters are kept and "..." makes 24. A
        // request of 24 characters is still shown whole; one of 25 is the first to be cut.
        copyText(shown, request, kShortenedRequestChars + 1);
        appendText(shown, kEllipsis, sizeof shown);
    } else {
        copyText(shown, request, sizeof shown);
    }
    formatResource(module, session.texts->title, sizeof session.texts->title, strings::kServiceTitle,
                   session.flow->displayName, static_cast<const char*>(shown));
}

bool sendCitation(LibraryState& state, SessionRecord& session)
{
    makeServiceTitle(state.module, session);
    setStatusLine(state.module, session, strings::kPerformingSearch, static_cast<const char*>(session.texts->title));
    showStatusLine(state.module, state.session, session);

    // Without the library menu the citation is not sent at all.
    if (!sendCommand(state, session, strings::kLibraryMenuCommand))
        return false;

    // QUIRASEE has its own command text, which adds .linkoff before the keyword; the other
    // services share one.
    const UINT command =
        session.functionCode == kQuirasee ? strings::kQuiraseeCitationCommand : strings::kCitationCommand;
    // executeAndWait is given no text, so the command has to be in session.command before it is
    // called.
    formatResource(state.module, session.command, sizeof session.command, command,
                   static_cast<const char*>(session.flow->commandKeyword),
                   static_cast<const char*>(session.requestText));
    advanceStatusLine(state.module, state.session, session);
    return executeAndWait(state, session);
}

}  // namespace core
