/*
 * Both functions work on the one buffer session.texts->statusLine and pass it to showStatus, so an
 * extension needs an earlier fill to add to. Without session.texts they do nothing.
 */
#include "core/submission/status_text.h"

#include "core/text/format_text.h"
#include "core/session/status_display.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/resources_api.h"

namespace core {

void showSubmissionStatus(HINSTANCE module, SessionSlot& slot, SessionRecord& session, UINT templateId)
{
    if (session.texts == nullptr)
        return;
    char format[kTextBytes] = {};
    LoadString(module, templateId, format, sizeof format);
    char typeName[search::kTypeNameBytes + 1] = {};
    if (session.searchBlock)
        copyText(typeName, session.searchBlock->typeName, search::kTypeNameBytes);
    formatText(session.texts->statusLine, kTextBytes, format, static_cast<const char*>(typeName));
    showStatus(module, slot, session.texts->statusLine, 0, Beep::No);
}

void extendSubmissionStatus(HINSTANCE module, SessionSlot& slot, SessionRecord& session, const char* more)
{
    if (session.texts == nullptr)
        return;
    // showStatus may have split the line already, so the addition goes behind "Name\n\nSetting
    // library and file..." and not behind the template's original form.
    appendText(session.texts->statusLine, more, kTextBytes);
    showStatus(module, slot, session.texts->statusLine, 0, Beep::No);
}

}  // namespace core
