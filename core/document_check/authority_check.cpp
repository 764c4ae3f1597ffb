/*
 * Looks one citation up in two services in turn and gathers the answers into an AuthorityResult.
 * startFor puts the citation into the session and starts a service; readEveryScreen then walks all
 * documents of the first service and adds their screens to the tally. The second service gives
 * only one line, from which caseNameFromLine cuts the name. Both services share the one session
 * and its flow, so the first must be read to its end before the second starts.
 */
#include "core/document_check/authority_check.h"

#include "core/client/retrieval/document_paging.h"
#include "core/client/retrieval/screen_delivery.h"
#include "core/client/services/screen_count.h"
#include "core/client/services/screen_reading.h"
#include "core/client/services/service_start.h"
#include "core/client/services/service_strings.h"
#include "core/resources/string_ids.h"
#include "core/session/error_box.h"
#include "platform/kernel/ansi/blanks.h"
#include "platform/user/user.h"

namespace core::check {

namespace {

constexpr int kCaseNameLine = 3;

// Finding nothing is kept apart from failing because it is an answer: the check goes on to the
// second service.
enum class Start { Started, FoundNothing, Failed };

// One service for the citation, the session's sign-on taken as done.
Start startFor(LibraryState& state, SessionRecord& session, uint16_t service, const std::string& citation)
{
    if (!replaceSessionText(session, SessionText::Request, citation.c_str())) {
        showError(state.module, state.monitor, state.session, GetActiveWindow(), strings::kOutOfMemory);
        return Start::Failed;
    }
    session.functionCode = static_cast<int16_t>(service);
    session.serviceMask = service;
    session.selectiveDisplay = FALSE;
    // Cleared before each start, so that an empty answer of the previous service is not taken for
    // this one's.
    state.link.ruzaruvuFoundNothing = false;
    state.link.unattendedCheck.serviceFoundNothing = false;
    if (startService(state, session, SignOnStep::AlreadyOnline))
        return Start::Started;
    // A cancelled start counts as Failed even if the service reported nothing; failure() then
    // turns it into Cancelled.
    if (!state.call.cancelRequested && state.link.unattendedCheck.serviceFoundNothing)
        return Start::FoundNothing;
    return Start::Failed;
}

// Every screen of every document of the started service, in order, each
// counted into the tally.
bool readEveryScreen(LibraryState& state, SessionRecord& session, RuzaruvuTally& tally)
{
    ServiceFlow& flow = *session.flow;
    // Ends only when the current document is complete and is also the last one found. A completed
    // document before that makes the next pass move on.
    while (!(flow.documentComplete && flow.currentDocument == flow.documentsFound)) {
        PageKind kind = PageKind::Continuing;
        if (flow.documentComplete) {
            ++flow.currentDocument;
            flow.endReached = 0;
            flow.documentComplete = 0;
            flow.screensDone = 0;
            kind = PageKind::NewDocument;
            // Document 1 needs no move and no new screen count; both are done from the second
            // document on.
            if (flow.currentDocument > 1 && (!moveToNextDocument(state, session) || !readScreenCount(state, session)))
                return false;
        }
        // A cancel stops the reading even when the page itself arrived, so that screen is not
        // tallied.
        if (!pageForward(state, session, kind) || state.call.cancelRequested)
            return false;
        char buffer[kScreenBlockBytes];
        ScreenText text(buffer, sizeof buffer);
        if (!readScreenText(state, session, text))
            return false;
        markScreenDelivered(flow);
        tally.addText(text.text());
    }
    return true;
}

AuthorityOutcome failure(RunningCall& call)
{
    return call.cancelRequested ? AuthorityOutcome::Cancelled : AuthorityOutcome::Failed;
}

}  // namespace

std::string caseNameFromLine(std::string_view screenLine)
{
    std::string line(platform::ansi::trimmed(screenLine));
    const std::size_t comma = line.rfind(", ");
    // The last comma is a cut only when a digit follows: "A v. B, 214 ARD 771" becomes "A v. B",
    // while "A v. B, Inc." stays whole. The size test covers a line that ends in ", ".
    if (comma != std::string::npos && comma + 2 < line.size() && line[comma + 2] >= '0' && line[comma + 2] <= '9')
        line.resize(comma);
    return line;
}

AuthorityResult checkAuthority(LibraryState& state, SessionRecord& session, const std::string& citation,
                               bool wantCaseName)
{
    AuthorityResult result;
    const Start history = startFor(state, session, kRuzaruvu, citation);
    if (history == Start::Failed) {
        result.outcome = failure(state.call);
        return result;
    }
    if (history == Start::Started && !readEveryScreen(state, session, result.tally)) {
        // A cancel needs no message; the caller learns of it from the outcome.
        if (!state.call.cancelRequested)
            showError(state.module, state.monitor, state.session, GetActiveWindow(), strings::kCommunicationError,
                      session.flow->titleStringId);
        result.outcome = failure(state.call);
        return result;
    }
    bool known = history == Start::Started;
    if (wantCaseName || !known) {
        const Start name = startFor(state, session, kQuirasee, citation);
        if (name == Start::Failed) {
            result.outcome = failure(state.call);
            return result;
        }
        if (name == Start::Started) {
            char line[kScreenAnswerBytes];
            // An unreadable line leaves the name empty but does not fail the check: the service
            // has started, so the citation is known.
            if (readScreenLine(state, session, kCaseNameLine, line, Trailing::Drop))
                result.caseName = caseNameFromLine(line);
            known = true;
        }
    }
    result.outcome = known ? AuthorityOutcome::Checked : AuthorityOutcome::NotFound;
    return result;
}

}  // namespace core::check
