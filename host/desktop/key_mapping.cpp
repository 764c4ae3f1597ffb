/*
 * Looks a key up in two stages: the table of extended keys first, then, for a key not found there,
 * the ranges and the switch of plainKey. The scan code is then derived from the virtual key found.
 * A key in neither place has no mapping, and the desktop session drops it.
 */
#include "host/desktop/key_mapping.h"

#include "platform/user/keyboard_layout.h"
#include "platform/user/winuser_constants.h"

namespace host {

namespace {

struct Extended {
    SDL_Scancode code;
    uint8_t vk;
};

// The enhanced keyboard's duplicates of other keys: the same virtual key
// with the extended flag.
constexpr Extended kExtended[] = {
    {SDL_SCANCODE_INSERT, VK_INSERT},   {SDL_SCANCODE_DELETE, VK_DELETE},    {SDL_SCANCODE_HOME, VK_HOME},
    {SDL_SCANCODE_END, VK_END},         {SDL_SCANCODE_PAGEUP, VK_PRIOR},     {SDL_SCANCODE_PAGEDOWN, VK_NEXT},
    {SDL_SCANCODE_LEFT, VK_LEFT},       {SDL_SCANCODE_RIGHT, VK_RIGHT},      {SDL_SCANCODE_UP, VK_UP},
    {SDL_SCANCODE_DOWN, VK_DOWN},       {SDL_SCANCODE_RCTRL, VK_CONTROL},    {SDL_SCANCODE_RALT, VK_MENU},
    {SDL_SCANCODE_KP_ENTER, VK_RETURN}, {SDL_SCANCODE_KP_DIVIDE, VK_DIVIDE},
};

// SDL numbers letters, function keys and the digits 1 to 9 of both blocks in unbroken runs, so an
// offset is enough: SDL_SCANCODE_C is A + 2 and gives 'C'. Zero follows 9 in SDL but precedes 1 in
// the virtual keys, so both zeros are in the switch.
std::optional<uint8_t> plainKey(SDL_Scancode c)
{
    if (c >= SDL_SCANCODE_A && c <= SDL_SCANCODE_Z)
        return static_cast<uint8_t>('A' + (c - SDL_SCANCODE_A));
    if (c >= SDL_SCANCODE_1 && c <= SDL_SCANCODE_9)
        return static_cast<uint8_t>('1' + (c - SDL_SCANCODE_1));
    if (c >= SDL_SCANCODE_F1 && c <= SDL_SCANCODE_F12)
        return static_cast<uint8_t>(VK_F1 + (c - SDL_SCANCODE_F1));
    // Keypad keys map to the digits whatever Num Lock says; its state is not looked at here.
    if (c >= SDL_SCANCODE_KP_1 && c <= SDL_SCANCODE_KP_9)
        return static_cast<uint8_t>(VK_NUMPAD0 + 1 + (c - SDL_SCANCODE_KP_1));
    switch (c) {
    case SDL_SCANCODE_0: return '0';
    case SDL_SCANCODE_RETURN: return VK_RETURN;
    case SDL_SCANCODE_ESCAPE: return VK_ESCAPE;
    case SDL_SCANCODE_BACKSPACE: return VK_BACK;
    case SDL_SCANCODE_TAB: return VK_TAB;
    case SDL_SCANCODE_SPACE: return VK_SPACE;
    case SDL_SCANCODE_MINUS: return VK_OEM_MINUS;
    // The key that types "=" and, with Shift, "+"; its virtual key is named after the latter.
    case SDL_SCANCODE_EQUALS: return VK_OEM_PLUS;
    case SDL_SCANCODE_LEFTBRACKET: return VK_OEM_4;
    case SDL_SCANCODE_RIGHTBRACKET: return VK_OEM_6;
    case SDL_SCANCODE_BACKSLASH: return VK_OEM_5;
    case SDL_SCANCODE_SEMICOLON: return VK_OEM_1;
    case SDL_SCANCODE_APOSTROPHE: return VK_OEM_7;
    case SDL_SCANCODE_GRAVE: return VK_OEM_3;
    case SDL_SCANCODE_COMMA: return VK_OEM_COMMA;
    case SDL_SCANCODE_PERIOD: return VK_OEM_PERIOD;
    case SDL_SCANCODE_SLASH: return VK_OEM_2;
    case SDL_SCANCODE_CAPSLOCK: return VK_CAPITAL;
    // Both Shifts share a virtual key, and mapKey tells them apart by scan code. Right Ctrl and
    // Alt are in the table instead, as they differ by the extended flag.
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT: return VK_SHIFT;
    case SDL_SCANCODE_LCTRL: return VK_CONTROL;
    case SDL_SCANCODE_LALT: return VK_MENU;
    case SDL_SCANCODE_KP_0: return VK_NUMPAD0;
    case SDL_SCANCODE_KP_PERIOD: return VK_DECIMAL;
    case SDL_SCANCODE_KP_MULTIPLY: return VK_MULTIPLY;
    case SDL_SCANCODE_KP_MINUS: return VK_SUBTRACT;
    case SDL_SCANCODE_KP_PLUS: return VK_ADD;
    case SDL_SCANCODE_NUMLOCKCLEAR: return VK_NUMLOCK;
    case SDL_SCANCODE_SCROLLLOCK: return VK_SCROLL;
    case SDL_SCANCODE_PAUSE: return VK_PAUSE;
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<MappedKey> mapKey(SDL_Scancode code)
{
    MappedKey key;
    for (const Extended& e : kExtended)
        if (e.code == code) {
            key.vk = e.vk;
            key.extended = true;
        }
    // `extended` doubles as the sign that the table had the key.
    if (!key.extended) {
        std::optional<uint8_t> vk = plainKey(code);
        if (!vk)
            return std::nullopt;
        key.vk = *vk;
    }
    // The right Shift has a scan code of its own; the rest come from the
    // emulated keyboard's table.
    key.scan = code == SDL_SCANCODE_RSHIFT ? 0x36 : static_cast<uint8_t>(platform::user::mapVirtualKey(key.vk, 0));
    return key;
}

}  // namespace host
