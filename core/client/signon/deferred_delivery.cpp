#include "core/client/signon/deferred_delivery.h"

#include "core/client/client_interface.h"
#include "core/client/client_link.h"
#include "core/text/format_text.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/ansi/ansi.h"
#include "platform/kernel/tasks_api.h"

#include <cstring>

namespace core {
namespace {

// `count` characters of the screen line from the 1-based `column` (fewer
// at the line's end); dest holds at least count + 1 bytes.
void lineSlice(const char* line, int column, int count, char* dest)
{
    dest[0] = '\0';
    // A line that ends before the column leaves dest empty. The extra 1 is for the closing zero.
    if (column - 1 < static_cast<int>(std::strlen(line)))
        copyText(dest, line + column - 1, count + 1);
}

bool noticeShown(LibraryState& state, SessionRecord& session)
{
    const char* line = screenLine(state, session, kDeliveryNoticeLine);
    if (line == nullptr)
        return false;
    constexpr int titleLength = sizeof kDeliveryNoticeTitle - 1;
    char title[titleLength + 1];
    lineSlice(line, kDeliveryNoticeColumn, titleLength, title);
    return lstrcmpi(title, kDeliveryNoticeTitle) == 0;
}

// The refused ID when line 22 says the logon ID does not appear, else "".
void refusedLogonId(LibraryState& state, SessionRecord& session, char (&word)[client::kScreenColumns + 1])
{
    word[0] = '\0';
    const char* line = screenLine(state, session, kRefusalLine);
    if (line == nullptr)
        return;
    int blank = -1;
    // Starts at 1, so a line that begins with a blank never yields an empty ID.
    for (int i = 1; i < client::kScreenColumns && line[i] != '\0'; ++i)
        if (line[i] == ' ') {
            blank = i;
            break;
        }
    if (blank < 0)
        return;
    constexpr int textLength = sizeof kRefusalText - 1;
    char after[textLength + 1];
    // blank counts from 0 and columns from 1: in "AB12 does not appear" blank is 4 and the text
    // starts at column 6.
    lineSlice(line, blank + 2, textLength, after);
    if (lstrcmpi(after, kRefusalText) != 0)
        return;
    copyText(word, line, blank + 1);
}

}  // namespace

bool waitForReadyWithin(LibraryState& state, SessionRecord& session, uint32_t boundSeconds)
{
    const DWORD start = GetTickCount();
    platform::user::MessagePump pump;
    for (;;) {
        const UINT status = pollStatus(state, session);
        if (status == client::kStatusReady)
            return true;
        if (status == client::kStatusOffline || status == client::kStatusTimeout)
            return false;
        if (GetTickCount() - start > boundSeconds * 1000)
            return false;
        dispatchOneMessage(state.session, pump);
    }
}

bool checkDeferredDelivery(LibraryState& state, SessionRecord& session)
{
    if (!waitForReadyWithin(state, session, kDeliveryReadyWaitSeconds))
        return false;
    if (noticeShown(state, session)) {
        copyText(session.command, kDeclineDeliveryCommand, sizeof session.command);
        if (execute(state, session, ExecuteMode::WaitForReady) == 0)
            return false;
        if (!waitForReadyWithin(state, session, kDeliveryReadyWaitSeconds))
            return false;
        state.link.clientByExecute = true;
        return true;
    }
    char word[client::kScreenColumns + 1];
    refusedLogonId(state, session, word);
    if (word[0] == '\0')
        return true;
    formatText(session.pendingError, sizeof session.pendingError, kInvalidUserIdMessage,
               static_cast<const char*>(word));
    return false;
}

}  // namespace core
