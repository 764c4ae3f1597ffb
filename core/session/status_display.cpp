/*
 * Puts messages into the research dialog or the progress window, and the state of the client link
 * into the dialog's panel. Both functions find their window through the session record and return
 * quietly when there is none. The dialog wins when both windows exist.
 */
#include "core/session/status_display.h"

#include "core/resources/string_ids.h"
#include "platform/kernel/resources_api.h"
#include "platform/user/user.h"

namespace core {

namespace {

// The panel's texts are loaded into buffers of this size.
constexpr int kPanelTextBytes = 15;

// ": " becomes a line break pair in place, so the text keeps its length.
void breakAtColons(char* text)
{
    // "A: B" becomes "A", two breaks and "B", still four characters; a colon without a following
    // space stays.
    for (char* p = text; p[0] != '\0'; ++p)
        if (p[0] == ':' && p[1] == ' ') {
            p[0] = '\n';
            p[1] = '\n';
            ++p;
        }
}

void setControlText(HWND window, int control, const char* text) { SetWindowText(GetDlgItem(window, control), text); }

}  // namespace

void showStatus(HINSTANCE module, SessionSlot& slot, char* text, UINT stringId, Beep beep)
{
    SessionRecord* session = slot.record;
    if (!session)
        return;
    const HWND target = session->dialogWindow ? session->dialogWindow : session->progressWindow;
    if (!target)
        return;
    // Only the caller's text is split; a string loaded by id is shown as it stands.
    if (target == session->progressWindow && text)
        breakAtColons(text);
    if (beep == Beep::Yes)
        MessageBeep(0);
    if (text) {
        setControlText(target, kStatusLineControl, text);
        return;
    }
    char loaded[kTextBytes];
    LoadString(module, stringId, loaded, sizeof loaded);
    setControlText(target, kStatusLineControl, loaded);
}

void refreshStatusPanel(HINSTANCE module, ClientLinkState& link, SessionSlot& slot)
{
    SessionRecord* session = slot.record;
    if (!session || !session->dialogWindow)
        return;
    char text[kPanelTextBytes];
    LoadString(module, link.clientRunning ? strings::kClientOpen : strings::kClientClosed, text, sizeof text);
    setControlText(session->dialogWindow, kClientOpenControl, text);
    // Signed on counts only while the client runs, so a stale flag cannot show a closed client as
    // online.
    const bool online = link.clientRunning && link.signedOn;
    LoadString(module, online ? strings::kClientOnline : strings::kClientOffline, text, sizeof text);
    setControlText(session->dialogWindow, kClientOnlineControl, text);
}

}  // namespace core
