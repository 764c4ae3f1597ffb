#include "core/client/retrieval/document_paging.h"

#include "core/client/services/service_strings.h"
#include "core/client/services/service_texts.h"

namespace core {

bool pageForward(LibraryState& state, SessionRecord& session, PageKind kind)
{
    const ServiceFlow& flow = *session.flow;
    setStatusLine(state.module, session, strings::kRetrievingPage, static_cast<const char*>(session.texts->title),
                  flow.currentDocument, flow.screensDone + 1, flow.screenCount);
    showStatusLine(state.module, state.session, session);
    if (kind == PageKind::NewDocument && session.functionCode == kRiruViva)
        return true;
    return sendCommand(state, session,
                       kind == PageKind::NewDocument ? strings::kFirstPageCommand : strings::kNextPageCommand);
}

bool moveToNextDocument(LibraryState& state, SessionRecord& session)
{
    ServiceFlow& flow = *session.flow;
    if (session.functionCode == kRuzaruvu) {
        formatResource(state.module, state.link.expectedHeader, sizeof state.link.expectedHeader,
                       strings::kDocumentHeader, flow.currentDocument);
        if (flow.nextAlreadyShown) {
            flow.nextAlreadyShown = 0;
            flow.pageState = 0;
            return true;
        }
    }
    flow.pageState = 0;
    return sendCommand(state, session, strings::kNextDocumentCommand);
}

}  // namespace core
