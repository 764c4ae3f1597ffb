/*
 * Readies the session's ServiceFlow for a service start. A null session.flow means that no block
 * exists yet, so one is allocated and locked; otherwise the existing block is kept and its
 * progress fields are cleared. Both paths then go through fillServiceConstants, which puts in the
 * constants of the service about to run.
 */
#include "core/client/services/flow_preparation.h"

#include "core/client/services/service_constants.h"
#include "core/resources/string_ids.h"
#include "core/session/error_box.h"
#include "platform/kernel/global_memory.h"
#include "platform/user/user.h"

#include <new>

namespace core {

namespace {

constexpr UINT kFlowBlockFlags = GMEM_SHARE | GMEM_MOVEABLE | GMEM_ZEROINIT;

// The block stays locked while the session lives; the session frees it.
bool createFlowBlock(SessionRecord& session)
{
    HGLOBAL block = GlobalAlloc(kFlowBlockFlags, sizeof(ServiceFlow));
    if (block == 0)
        return false;
    // Only a locked moveable block has an address that stays put, and session.flow keeps that
    // address.
    void* memory = GlobalLock(block);
    if (!memory) {
        GlobalFree(block);
        return false;
    }
    // Handle and pointer are stored only after both steps worked, so a failed start leaves
    // session.flow null and the next start tries to allocate again.
    session.flowHandle = block;
    session.flow = new (memory) ServiceFlow{};
    return true;
}

void resetForNewService(SessionRecord& session)
{
    ServiceFlow& flow = *session.flow;
    flow.currentDocument = 0;
    flow.endReached = 0;
    flow.documentComplete = 0;
    flow.screensDone = 0;
    flow.pageState = 0;
    flow.documentsFound = 0;
    flow.screenCount = 0;
    flow.nextAlreadyShown = 0;
    session.texts->description[0] = '\0';
    session.texts->statusLine[0] = '\0';
    session.texts->title[0] = '\0';
}

}  // namespace

bool prepareServiceFlow(HINSTANCE module, MonitorState& monitor, SessionSlot& slot, const config::ConfigState& config,
                        SessionRecord& session)
{
    if (!session.flow) {
        if (!createFlowBlock(session)) {
            showError(module, monitor, slot, GetActiveWindow(), strings::kOutOfMemory);
            return false;
        }
    } else {
        resetForNewService(session);
    }
    // An unknown code is left to the caller without a message, while a missing string gets the
    // same message as a failed allocation.
    switch (fillServiceConstants(module, *session.flow, session.functionCode, config.settings.riruVivaOutline)) {
    case FillOutcome::Filled: return true;
    case FillOutcome::UnknownService: return false;
    case FillOutcome::MissingString:
        showError(module, monitor, slot, GetActiveWindow(), strings::kOutOfMemory);
        return false;
    }
    return false;
}

}  // namespace core
