/*
 * Reads the client and the citation or search request from dialog controls, refuses what may not
 * be run, and keeps the texts in the session record. citationFieldChecks runs clientCheck and then
 * requestCheck, and stops at the first refusal, so one press gives one message. clientCheck passes
 * a copy of the configured mask to matchClient, which turns the answer of fitClientToMask into an
 * error box. checkClientMask judges a mask without a client. The client is stored before it is
 * checked, the request only after it has passed.
 */
#include "core/dialogs/checks/research_checks.h"

#include "core/dialogs/checks/check_strings.h"
#include "core/dialogs/checks/client_mask.h"
#include "core/resources/string_ids.h"
#include "core/session/error_box.h"
#include "core/text/resource_text.h"
#include "core/session/status_display.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/ansi/ansi.h"
#include "platform/kernel/ansi/blanks.h"
#include "platform/kernel/resources_api.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

#include <cstring>

namespace core {

namespace {

constexpr int kClientControl = 112;
constexpr int kCitationControl = 114;
constexpr int kSignOffWhenDoneControl = 123;
constexpr int kCloseClientWhenDoneControl = 124;

// The function codes whose request may not be left out.
bool needsRequest(int16_t functionCode)
{
    return functionCode == kRiruViva || functionCode == kRuzaruvu || functionCode == kQuirasee ||
           functionCode == kQuirastat;
}

// The control's text, at most 300 characters, without blanks at its ends.
void readField(HWND dialog, int controlId, char (&text)[kTextBytes])
{
    text[0] = '\0';
    GetDlgItemText(dialog, controlId, text, sizeof text);
    platform::ansi::trimInPlace(text);
}

// `size` is the whole size of `dest`, not the room left, so one sizeof serves a chain of appends.
// `dest` must already hold a terminated string.
void appendString(HINSTANCE module, UINT id, char* dest, int size)
{
    char loaded[kTextBytes];
    LoadString(module, id, loaded, sizeof loaded);
    appendText(dest, loaded, size);
}

void showMaskMessage(HINSTANCE module, MonitorState& monitor, SessionSlot& slot, const char* text)
{
    showMessage(module, monitor, slot, GetActiveWindow(), text, kErrorBoxCaption, MB_OK | MB_ICONHAND);
}

void focusControl(HWND dialog, int controlId) { SetFocus(GetDlgItem(dialog, controlId)); }

}  // namespace

int checkClientMask(HINSTANCE module, MonitorState& monitor, SessionSlot& slot, const char* mask, bool show)
{
    char badCharacter = '\0';
    const int rule = firstBrokenMaskRule(mask, &badCharacter);
    if (rule == -1 || rule == kMaskTooLong || !show)
        return rule;
    // The message for this rule ends with the offending character, so it is put together here: the
    // mask ANZ gives a text ending in Z.
    if (rule == kMaskInvalidCharacter) {
        char message[kTextBytes] = {};
        appendString(module, kMaskInvalidCharacter, message, sizeof message);
        const char character[2] = {badCharacter, '\0'};
        appendText(message, character, sizeof message);
        showMaskMessage(module, monitor, slot, message);
    } else {
        // A rule's value is also the id of its message, so 216 is loaded as it is.
        showError(module, monitor, slot, GetActiveWindow(), static_cast<UINT>(rule));
    }
    return rule;
}

int matchClient(HINSTANCE module, MonitorState& monitor, SessionSlot& slot, const char* client, char* mask)
{
    // This call may rewrite `mask`, and the messages below show it as it was left: aan-nnnn
    // appears as AAN-NNNN once the lengths agree, but unchanged when they differ.
    const MaskFit fit = fitClientToMask(client, mask);
    if (fit == MaskFit::Fits)
        return -1;
    char message[kTextBytes] = {};
    if (fit == MaskFit::DoesNotFit) {
        appendString(module, strings::kClientFormatIntro, message, sizeof message);
        appendText(message, client, sizeof message);
        appendString(module, strings::kClientFormatMask, message, sizeof message);
        appendText(message, mask, sizeof message);
    } else {
        appendString(module, strings::kMaskInvalidIntro, message, sizeof message);
        appendText(message, mask, sizeof message);
        appendString(module, strings::kMaskInvalidEnd, message, sizeof message);
    }
    showMaskMessage(module, monitor, slot, message);
    return fit == MaskFit::DoesNotFit ? 0 : 1;
}

bool citationFieldChecks(LibraryState& state, HWND dialog, SessionRecord& session)
{
    // Both choices are stored before the checks, so they are kept even when the client or the
    // citation is refused.
    session.signOffWhenDone = IsDlgButtonChecked(dialog, kSignOffWhenDoneControl) != 0;
    session.closeClientWhenDone = IsDlgButtonChecked(dialog, kCloseClientWhenDoneControl) != 0;
    // With `force` false, only the function codes in needsRequest make the citation compulsory.
    return clientCheck(state, dialog, session) &&
           requestCheck(state.module, state.monitor, state.session, dialog, kCitationControl, false, session, false);
}

bool clientCheck(LibraryState& state, HWND dialog, SessionRecord& session)
{
    // The research client asks for the client itself.
    if (state.config.settings.validationMode != 0)
        return true;
    char client[kTextBytes];
    readField(dialog, kClientControl, client);
    if (!replaceSessionText(session, SessionText::Client, client)) {
        showError(state.module, state.monitor, state.session, dialog, strings::kOutOfMemory);
        focusControl(dialog, kClientControl);
        return false;
    }
    // Tested before the mask, because an empty mask accepts any client: a field of blanks is
    // trimmed to nothing and refused here even when no mask is set.
    if (client[0] == '\0') {
        showStatus(state.module, state.session, nullptr, strings::kClientMissing, Beep::Yes);
        focusControl(dialog, kClientControl);
        return false;
    }
    // A mask too long to be one is still shown whole in the message.
    char mask[kTextBytes];
    // matchClient may upper-case its mask in place; working on a copy keeps the configured
    // spelling.
    copyText(mask, state.config.settings.clientIdMask.c_str(), sizeof mask);
    if (matchClient(state.module, state.monitor, state.session, client, mask) != -1) {
        focusControl(dialog, kClientControl);
        return false;
    }
    return true;
}

bool requestCheck(HINSTANCE module, MonitorState& monitor, SessionSlot& slot, HWND dialog, int controlId, bool force,
                  SessionRecord& session, bool search)
{
    char text[kTextBytes];
    readField(dialog, controlId, text);
    const bool placeholder = equalsResourceText(module, text, strings::kNoneSelected) ||
                             equalsResourceText(module, text, strings::kInvalidSelection);
    if (needsRequest(session.functionCode) || force) {
        bool invalid = text[0] == '\0' || placeholder;
        // A vertical tab anywhere refuses the text and empties the field. Other refused texts stay
        // in the field for the user to correct.
        if (std::strchr(text, '\v')) {
            SetDlgItemText(dialog, controlId, "");
            invalid = true;
        }
        if (invalid) {
            showStatus(module, slot, nullptr, search ? strings::kSearchRequestMissing : strings::kInvalidCitation,
                       Beep::Yes);
            focusControl(dialog, controlId);
            return false;
        }
    }
    // A placeholder keeps its spelling; 214 ard 771 is stored as 214 ARD 771. Only this local copy
    // changes, not the field.
    if (!placeholder)
        AnsiUpper(text);
    if (!replaceSessionText(session, SessionText::Request, text)) {
        showError(module, monitor, slot, dialog, strings::kOutOfMemory);
        return false;
    }
    return true;
}

void deliverClient(SessionRecord& session, const char* client)
{
    // Null or empty text leaves the present client alone. A delivered text is not compared with
    // the mask here.
    if (client && client[0] != '\0')
        replaceSessionText(session, SessionText::Client, client);
}

}  // namespace core
