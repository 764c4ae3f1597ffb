#include "core/client/services/service_texts.h"

#include "core/client/client_link.h"
#include "core/session/status_display.h"
#include "core/text/text_helpers.h"

namespace core {

namespace {

constexpr const char kStepDots[] = "..";

}  // namespace

int loadText(HINSTANCE module, UINT id, char* dest, int size)
{
    if (size <= 0)
        return 0;
    // Emptied first, so a missing resource leaves an empty string and not old text.
    dest[0] = '\0';
    const int length = LoadString(module, id, dest, size);
    return length > 0 ? length : 0;
}

void showStatusLine(HINSTANCE module, SessionSlot& slot, SessionRecord& session)
{
    showStatus(module, slot, session.texts->statusLine, 0, Beep::No);
}

void advanceStatusLine(HINSTANCE module, SessionSlot& slot, SessionRecord& session)
{
    appendText(session.texts->statusLine, kStepDots, sizeof session.texts->statusLine);
    showStatusLine(module, slot, session);
}

bool executeAndWait(LibraryState& state, SessionRecord& session)
{
    return execute(state, session, ExecuteMode::WaitForReady) != 0;
}

}  // namespace core
