// How every flow of a session tells the user what it is doing: the status
// line of the research dialog while it is open, else the message of the
// progress window; and the research dialog's panel showing whether the
// research client is open and online.
#pragma once

#include "core/dialogs/research/research_ids.h"
#include "core/session/library_state.h"

namespace core {

// Control ids shared by the research dialog and the progress window.
inline constexpr int kStatusLineControl = 101;
inline constexpr int kClientOnlineControl = IDC_RES_CLIENT_ONLINE;
inline constexpr int kClientOpenControl = IDC_RES_CLIENT_OPEN;

enum class Beep { No, Yes };

// Shows `text`, or string `stringId` of the library (at most 300
// characters) when there is no text, in the research dialog's status line,
// else in the progress window's message; with neither window nothing
// happens. For the progress window every ": " in the text becomes two line
// breaks, so the title and the message stand on lines of their own; the
// change is made in the text itself, which the caller therefore owns.
void showStatus(HINSTANCE module, SessionSlot& slot, char* text, UINT stringId, Beep beep);

// Only while the research dialog is open: "Open" or "Closed" for the
// research client, and "Online" when it is also signed on, else "Offline".
void refreshStatusPanel(HINSTANCE module, ClientLinkState& link, SessionSlot& slot);

}  // namespace core
