/*
 * Turns Win16 arguments and results into calls on the current UserSystem, which holds the key and
 * cursor state. Injected keys and cursor moves go in there, and the state queries read from the
 * same object. ShowCursor keeps its own count with the Machine, and MessageBeep leaves just an
 * event record.
 */
#include "platform/user/input_api.h"

#include "platform/kernel/machine.h"
#include "platform/user/keyboard_layout.h"
#include "platform/user/module_images.h"
#include "platform/user/user_system.h"

#include <cstring>

using platform::Machine;
using platform::user::RawInput;
using platform::user::UserSystem;

namespace {
struct CursorCount {
    explicit CursorCount(Machine&) {}
    int shown = 0;
};
}  // namespace

void keybd_event(BYTE vk, BYTE scan, DWORD flags, DWORD)
{
    RawInput e;
    e.kind = RawInput::Kind::Key;
    e.vk = vk;
    e.scan = scan;
    e.up = (flags & (KEYEVENTF_KEYUP | KEYEVENTF_WIN16_KEYUP)) != 0;
    e.extended = (flags & KEYEVENTF_EXTENDEDKEY) != 0;
    UserSystem::current().inject(e);
}

// The cast turns the layout's 0xFFFF, for no key, into -1.
int16_t VkKeyScan(char ch) { return static_cast<int16_t>(platform::user::vkKeyScan(ch)); }

UINT MapVirtualKey(UINT code, UINT mapType) { return platform::user::mapVirtualKey(code, mapType); }

int16_t GetKeyState(int vk) { return UserSystem::current().keyState(static_cast<BYTE>(vk)); }

int16_t GetAsyncKeyState(int vk) { return UserSystem::current().asyncKeyState(static_cast<BYTE>(vk)); }

void GetKeyboardState(BYTE* state)
{
    if (!state)
        return;
    UserSystem& s = UserSystem::current();
    for (int i = 0; i < 256; ++i) {
        // Moves the down bit from 0x8000 to 0x80 and keeps the toggle in bit 0, so 0x8001 is
        // stored as 0x81.
        auto v = static_cast<uint16_t>(s.keyState(static_cast<BYTE>(i)));
        state[i] = static_cast<BYTE>((v & 0x8000 ? 0x80 : 0) | (v & 1));
    }
}

void GetCursorPos(POINT* p)
{
    if (p)
        *p = UserSystem::current().cursorPos();
}

void SetCursorPos(int x, int y)
{
    // Coordinates keep their low 16 bits as a signed value: 65535 becomes -1.
    UserSystem::current().setCursorPos(POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)});
}

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name)
{
    if (instance != 0 || !IS_INTRESOURCE(name))
        return 0;  // cursor resources of modules are not part of the platform
    return UserSystem::current().systemCursor(static_cast<WORD>(reinterpret_cast<uintptr_t>(name)));
}

HCURSOR SetCursor(HCURSOR cursor) { return UserSystem::current().setCursor(cursor); }
HCURSOR GetCursor() { return UserSystem::current().cursor(); }

int ShowCursor(BOOL show)
{
    auto& c = Machine::current().service<CursorCount>();
    // The count starts at 0 and has no limits here, so a first hide returns -1 and each further
    // hide takes another show to undo.
    c.shown += show ? 1 : -1;
    return c.shown;
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name)
{
    if (instance != 0)
        return platform::user::moduleIcon(instance, name);
    if (!IS_INTRESOURCE(name))
        return 0;
    return UserSystem::current().systemIcon(static_cast<WORD>(reinterpret_cast<uintptr_t>(name)));
}

void MessageBeep(UINT type)
{
    Machine& m = Machine::current();
    // The 16-bit cast records 0xFFFF as -1.
    m.events().record({"beep", {{"type", std::to_string(static_cast<int16_t>(type))}}});
}
