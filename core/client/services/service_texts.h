// Small steps every service flow repeats: filling a text from a string
// resource template, keeping the status line, and typing a command into
// the research client and waiting until it is READY again.
#pragma once

#include "core/text/format_text.h"
#include "core/session/library_state.h"
#include "platform/kernel/kernel.h"

namespace core {

inline constexpr int kTemplateBytes = 301;

// String resource `id` into dest ("" when missing); its length.
int loadText(HINSTANCE module, UINT id, char* dest, int size);

// String resource `id` used as the formatter's template.
template <typename... Args>
int formatResource(HINSTANCE module, char* dest, int size, UINT id, const Args&... args)
{
    char format[kTemplateBytes];
    loadText(module, id, format, sizeof format);
    return formatText(dest, size, format, args...);
}

// The session's status line from a template, not shown yet.
template <typename... Args>
void setStatusLine(HINSTANCE module, SessionRecord& session, UINT id, const Args&... args)
{
    formatResource(module, session.texts->statusLine, sizeof session.texts->statusLine, id, args...);
}

void showStatusLine(HINSTANCE module, SessionSlot& slot, SessionRecord& session);
// ".." after the status line, then shown: the flow has moved a step on.
void advanceStatusLine(HINSTANCE module, SessionSlot& slot, SessionRecord& session);

// Executes the session's command buffer and waits for READY.
bool executeAndWait(LibraryState& state, SessionRecord& session);

// The command from a template into the session's command buffer, executed,
// then the wait for READY.
template <typename... Args>
bool sendCommand(LibraryState& state, SessionRecord& session, UINT id, const Args&... args)
{
    formatResource(state.module, session.command, sizeof session.command, id, args...);
    return executeAndWait(state, session);
}

}  // namespace core
