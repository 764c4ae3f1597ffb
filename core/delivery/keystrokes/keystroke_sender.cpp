#include "core/delivery/keystrokes/keystroke_sender.h"

#include "core/session/library_state.h"
#include "platform/kernel/kernel.h"
#include "platform/user/hook_api.h"
#include "platform/user/input_api.h"
#include "platform/user/message_api.h"
#include "platform/user/message_pump.h"

namespace core::keys {

namespace {

constexpr UINT kVirtualKeyToScanCode = 0;
constexpr BYTE kReleaseFlag = 0x80;  // in keybd_event's flags byte

KeystrokeSender& sender() { return libraryState().delivery.keystrokes; }

void removeHook(KeystrokeSender& s)
{
    if (s.hook != 0)
        UnhookWindowsHookEx(s.hook);
    s.hook = 0;
}

UINT messageOf(const KeyEvent& e)
{
    if (e.system)
        return e.up ? WM_SYSKEYUP : WM_SYSKEYDOWN;
    return e.up ? WM_KEYUP : WM_KEYDOWN;
}

LRESULT playbackHook(int16_t code, WPARAM wParam, LPARAM lParam)
{
    KeystrokeSender& s = sender();
    const HHOOK hook = s.hook;
    switch (code) {
    case HC_GETNEXT: {
        auto* event = reinterpret_cast<EVENTMSG*>(lParam);
        const auto& current = s.playback.current();
        if (!current || !event) {
            removeHook(s);
            return 0;
        }
        event->message = messageOf(*current);
        event->paramL = MapVirtualKey(current->key, kVirtualKeyToScanCode) * 256 + current->key;
        event->paramH = 1;
        event->time = GetTickCount();
        return 0;  // no delay
    }
    case HC_SKIP:
        if (!s.playback.advance())
            removeHook(s);
        return 0;
    case HC_SYSMODALON:
        // A system-modal box takes the keyboard: the rest of the list is dropped.
        removeHook(s);
        return CallNextHookEx(hook, code, wParam, lParam);
    default: return CallNextHookEx(hook, code, wParam, lParam);
    }
}

// Keeps the caller's windows alive until the hook has gone.
void dispatchWhilePlaying(const KeystrokeSender& s)
{
    platform::user::MessagePump pump;
    while (s.hook != 0)
        pump.dispatchOne();
}

}  // namespace

}  // namespace core::keys

extern "C" int16_t SENDKEYS(const char* keys)
{
    using namespace core::keys;
    KeystrokeSender& s = sender();
    // One playback at a time: a call from inside a running one would
    // overwrite the list being played.
    if (s.hook != 0)
        return kPlaybackNotInstalled;
    if (SendKeysResult r = parseKeyText(keys, s.list); r != kKeysPlayed)
        return r;
    if (!s.playback.start(s.list))
        return kKeysPlayed;
    s.hook = SetWindowsHookEx(WH_JOURNALPLAYBACK, &playbackHook, core::libraryState().module, 0);
    if (s.hook == 0)
        return kPlaybackNotInstalled;
    dispatchWhilePlaying(s);
    return kKeysPlayed;
}

extern "C" void POSTVIRTUALKEYEVENT(int16_t virtualKey, int16_t keyUp)
{
    const auto key = static_cast<BYTE>(virtualKey & 0xFF);
    const auto scan = static_cast<BYTE>(MapVirtualKey(key, core::keys::kVirtualKeyToScanCode));
    keybd_event(key, scan, keyUp != 0 ? core::keys::kReleaseFlag : 0, 0);
}
