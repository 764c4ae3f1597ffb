#include "core/session/error_box.h"

#include "core/resources/string_ids.h"
#include "core/text/format_text.h"
#include "core/session/monitor/activity_monitor.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/resources_api.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

#include <algorithm>

namespace core {

int composeErrorMessage(HINSTANCE module, UINT id, UINT secondId, const char* pendingError, char* dest, int size)
{
    if (!dest || size <= 0)
        return 0;
    size = std::min(size, kErrorMessageSize);
    if (pendingError && pendingError[0] != '\0')
        return copyText(dest, pendingError, size);

    int length = LoadString(module, id, dest, size);
    if (length == 0) {
        char unknown[kErrorMessageSize];
        LoadString(module, strings::kUnknownError, unknown, sizeof unknown);
        length = formatText(dest, size, "%Fs%ld", static_cast<const char*>(unknown), static_cast<int32_t>(id));
    }
    if (secondId != 0) {
        char second[kErrorMessageSize];
        LoadString(module, secondId, second, sizeof second);
        length += appendText(dest, "\n\n", size);
        length += appendText(dest, second, size);
    }
    return length;
}

int showError(HINSTANCE module, MonitorState& monitor, SessionSlot& slot, HWND owner, UINT id, UINT secondId)
{
    SessionRecord* session = slot.record;
    char message[kErrorMessageSize];
    composeErrorMessage(module, id, secondId, session ? session->pendingError : nullptr, message, sizeof message);
    const int answer = showMessage(module, monitor, slot, owner, message, kErrorBoxCaption, MB_OK | MB_ICONHAND);
    // The box may have let another call end the session meanwhile.
    if (SessionRecord* after = slot.record)
        after->pendingError[0] = '\0';
    return answer;
}

int showMessage(HINSTANCE module, MonitorState& monitor, SessionSlot& slot, HWND owner, const char* text,
                const char* caption, UINT style)
{
    // The box must take the user's answer even in the task the input hooks
    // block.
    const bool hooked = inputHooksInstalled(monitor);
    if (hooked)
        removeInputHooks(monitor);
    const int answer = MessageBox(owner, text, caption, style);
    // The box may have let another call end the session meanwhile; then
    // there is nothing left to block.
    if (hooked && slot.exists())
        installInputHooks(module, monitor, *slot.record);
    return answer;
}

}  // namespace core
