/*
 * Implements the clipboard calls over one ClipboardState held by UserSystem: who has it open, who
 * owns it, and a map from format to global block. OpenClipboard records window and task, and the
 * calls that empty, fill, read, enumerate or close then work for that task alone. A writer
 * therefore opens, empties, sets its formats and closes. Availability, count and window queries
 * need no opening.
 */
#include "platform/user/clipboard_api.h"

#include "platform/kernel/global_memory.h"
#include "platform/kernel/machine.h"
#include "platform/user/message_api.h"
#include "platform/user/user_system.h"

#include <cstring>

using platform::Counted;
using platform::Machine;
using platform::Task;
using platform::user::ClipboardState;
using platform::user::UserSystem;

namespace {

// Whether the running code is the one that has the clipboard open.
bool isOpener(const ClipboardState& c)
{
    Task* t = Task::current();
    return c.open && t && c.openTask == t->handle();
}

// Entries with a null handle were never counted, so skipping them keeps Counted::Clipboard equal
// to the number of blocks held.
void dropData(Machine& m, ClipboardState& c)
{
    for (auto& [format, h] : c.data)
        if (h) {
            m.memory().free(h);
            m.accounting().remove(Counted::Clipboard);
        }
    c.data.clear();
}

}  // namespace

BOOL OpenClipboard(HWND hwnd)
{
    UserSystem& s = UserSystem::current();
    ClipboardState& c = s.clipboard();
    Task* t = Task::current();
    if (hwnd && !s.windows().find(hwnd))
        return FALSE;
    // Reopening succeeds for the same window and task but is not counted: after two opens, one
    // CloseClipboard closes it.
    if (c.open)
        return (c.openWindow == hwnd && t && c.openTask == t->handle()) ? TRUE : FALSE;
    c.open = true;
    c.openWindow = hwnd;
    c.openTask = t ? t->handle() : HTASK{0};
    return TRUE;
}

BOOL CloseClipboard()
{
    ClipboardState& c = UserSystem::current().clipboard();
    if (!isOpener(c))
        return FALSE;
    // Owner and data stay as they are, so the next opener can read them.
    c.open = false;
    c.openWindow = 0;
    c.openTask = 0;
    return TRUE;
}

BOOL EmptyClipboard()
{
    UserSystem& s = UserSystem::current();
    ClipboardState& c = s.clipboard();
    if (!isOpener(c))
        return FALSE;
    // The old owner is told while its blocks are still in the map, and only if its window still
    // exists.
    if (c.owner && s.windows().find(c.owner))
        SendMessage(c.owner, WM_DESTROYCLIPBOARD, 0, 0);
    dropData(s.machine(), c);
    c.owner = c.openWindow;
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data)
{
    UserSystem& s = UserSystem::current();
    ClipboardState& c = s.clipboard();
    Machine& m = s.machine();
    if (!isOpener(c) || format == 0)
        return 0;
    // Null data still enters the format with a 0 handle: it is reported as available, while
    // GetClipboardData gives 0.
    HANDLE held = 0;
    if (data) {
        if (!m.memory().isValid(data))
            return 0;
        // The clipboard keeps the contents in a shared block of its own, so
        // the block outlives the task that made it; the caller's handle is
        // freed, as it now belongs to the clipboard.
        DWORD size = m.memory().size(data);
        held = m.memory().alloc(GMEM_MOVEABLE | GMEM_DDESHARE, size ? size : 1);
        if (!held)
            return 0;
        void* from = m.memory().lock(data);
        void* to = m.memory().lock(held);
        if (from && to && size)
            std::memcpy(to, from, size);
        m.memory().unlock(held);
        m.memory().unlock(data);
        m.memory().free(data);
    }
    // An earlier block of this format goes only after the copy succeeded, so a failure above
    // leaves it in place.
    auto it = c.data.find(format);
    if (it != c.data.end() && it->second) {
        m.memory().free(it->second);
        m.accounting().remove(Counted::Clipboard);
    }
    c.data[format] = held;
    if (held)
        m.accounting().add(Counted::Clipboard);
    return held;
}

HANDLE GetClipboardData(UINT format)
{
    ClipboardState& c = UserSystem::current().clipboard();
    if (!isOpener(c))
        return 0;
    auto it = c.data.find(format);
    return it == c.data.end() ? HANDLE{0} : it->second;
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    ClipboardState& c = UserSystem::current().clipboard();
    return c.data.count(format) ? TRUE : FALSE;
}

int CountClipboardFormats() { return static_cast<int>(UserSystem::current().clipboard().data.size()); }

UINT EnumClipboardFormats(UINT format)
{
    ClipboardState& c = UserSystem::current().clipboard();
    if (!isOpener(c))
        return 0;
    // Formats come in key order, the previous one serving as cursor: holding 1 and 8, passing 0
    // gives 1, 1 gives 8, and 8 gives 0.
    auto it = format == 0 ? c.data.begin() : c.data.upper_bound(format);
    return it == c.data.end() ? UINT{0} : it->first;
}

HWND GetClipboardOwner() { return UserSystem::current().clipboard().owner; }

HWND GetOpenClipboardWindow()
{
    ClipboardState& c = UserSystem::current().clipboard();
    return c.open ? c.openWindow : HWND{0};
}
