#include "platform/user/keyboard_layout.h"

#include "platform/user/winuser_constants.h"

#include <array>
#include <cstring>

namespace platform::user {

namespace {

struct KeyChars {
    BYTE vk;
    char plain;
    char shifted;
};

// Keys that give characters other than letters.
constexpr std::array<KeyChars, 22> kSymbolKeys{{
    {'1', '1', '!'},          {'2', '2', '@'},          {'3', '3', '#'},           {'4', '4', '$'},
    {'5', '5', '%'},          {'6', '6', '^'},          {'7', '7', '&'},           {'8', '8', '*'},
    {'9', '9', '('},          {'0', '0', ')'},          {VK_OEM_1, ';', ':'},      {VK_OEM_PLUS, '=', '+'},
    {VK_OEM_COMMA, ',', '<'}, {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},
    {VK_OEM_3, '`', '~'},     {VK_OEM_4, '[', '{'},     {VK_OEM_5, '\\', '|'},     {VK_OEM_6, ']', '}'},
    {VK_OEM_7, '\'', '"'},    {VK_SPACE, ' ', ' '},
}};

// A scan code may appear in several rows, and the first row then answers scan code to virtual key.
// 0x46 is listed for VK_SCROLL and later for VK_CANCEL, so it maps back to VK_SCROLL.
struct ScanCode {
    BYTE vk;
    BYTE scan;
};

// Set 1 scan codes of the US keyboard.
constexpr ScanCode kScanCodes[] = {
    {VK_ESCAPE, 0x01},    {'1', 0x02},           {'2', 0x03},         {'3', 0x04},         {'4', 0x05},
    {'5', 0x06},          {'6', 0x07},           {'7', 0x08},         {'8', 0x09},         {'9', 0x0A},
    {'0', 0x0B},          {VK_OEM_MINUS, 0x0C},  {VK_OEM_PLUS, 0x0D}, {VK_BACK, 0x0E},     {VK_TAB, 0x0F},
    {'Q', 0x10},          {'W', 0x11},           {'E', 0x12},         {'R', 0x13},         {'T', 0x14},
    {'Y', 0x15},          {'U', 0x16},           {'I', 0x17},         {'O', 0x18},         {'P', 0x19},
    {VK_OEM_4, 0x1A},     {VK_OEM_6, 0x1B},      {VK_RETURN, 0x1C},   {VK_CONTROL, 0x1D},  {'A', 0x1E},
    {'S', 0x1F},          {'D', 0x20},           {'F', 0x21},         {'G', 0x22},         {'H', 0x23},
    {'J', 0x24},          {'K', 0x25},           {'L', 0x26},         {VK_OEM_1, 0x27},    {VK_OEM_7, 0x28},
    {VK_OEM_3, 0x29},     {VK_SHIFT, 0x2A},      {VK_OEM_5, 0x2B},    {'Z', 0x2C},         {'X', 0x2D},
    {'C', 0x2E},          {'V', 0x2F},           {'B', 0x30},         {'N', 0x31},         {'M', 0x32},
    {VK_OEM_COMMA, 0x33}, {VK_OEM_PERIOD, 0x34}, {VK_OEM_2, 0x35},    {VK_MULTIPLY, 0x37}, {VK_MENU, 0x38},
    {VK_SPACE, 0x39},     {VK_CAPITAL, 0x3A},    {0x70, 0x3B},        {0x71, 0x3C},        {0x72, 0x3D},
    {0x73, 0x3E},         {0x74, 0x3F},          {0x75, 0x40},        {0x76, 0x41},        {0x77, 0x42},
    {0x78, 0x43},         {0x79, 0x44},          {VK_NUMLOCK, 0x45},  {VK_SCROLL, 0x46},   {VK_HOME, 0x47},
    {VK_UP, 0x48},        {VK_PRIOR, 0x49},      {VK_SUBTRACT, 0x4A}, {VK_LEFT, 0x4B},     {VK_CLEAR, 0x4C},
    {VK_RIGHT, 0x4D},     {VK_ADD, 0x4E},        {VK_END, 0x4F},      {VK_DOWN, 0x50},     {VK_NEXT, 0x51},
    {VK_INSERT, 0x52},    {VK_DELETE, 0x53},     {0x7A, 0x57},        {0x7B, 0x58},        {VK_SNAPSHOT, 0x54},
    {VK_CANCEL, 0x46},    {VK_PAUSE, 0x45},
};

}  // namespace

WORD vkKeyScan(char c)
{
    auto ch = static_cast<unsigned char>(c);
    if (ch >= 'a' && ch <= 'z')
        return static_cast<WORD>(ch - 'a' + 'A');
    // A letter key's code is the ASCII code of its capital, so 'a' gives 0x41 and 'A' gives 0x141.
    if (ch >= 'A' && ch <= 'Z')
        return static_cast<WORD>(0x100 | ch);
    for (auto& k : kSymbolKeys) {
        // The plain character is tested before the shifted one, so the space, which is in both
        // columns, needs no Shift.
        if (k.plain == c)
            return k.vk;
        if (k.shifted == c)
            return static_cast<WORD>(0x100 | k.vk);
    }
    // Control characters with a key of their own must be matched before the range below, or
    // backspace (8) would come out as Ctrl+H and tab (9) as Ctrl+I.
    switch (ch) {
    case '\b': return VK_BACK;
    case '\t': return VK_TAB;
    case '\r': return VK_RETURN;
    case '\n': return static_cast<WORD>(0x200 | VK_RETURN);
    case 0x1B: return VK_ESCAPE;
    case 0x03: return static_cast<WORD>(0x200 | VK_CANCEL);
    default: break;
    }
    // The remaining codes up to 26 are Ctrl with a letter: 1 gives 0x241. What is left, such as 0
    // and characters above 0x7E, has no key.
    if (ch >= 1 && ch <= 26)
        return static_cast<WORD>(0x200 | (ch - 1 + 'A'));
    return 0xFFFF;
}

UINT mapVirtualKey(UINT code, UINT mapType)
{
    switch (mapType) {
    case 0:  // virtual key to scan code
        for (auto& s : kScanCodes)
            if (s.vk == code)
                return s.scan;
        if (code >= VK_NUMPAD0 && code <= VK_NUMPAD9) {
            static constexpr BYTE pad[] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
            return pad[code - VK_NUMPAD0];
        }
        return 0;
    case 1:  // scan code to virtual key
        for (auto& s : kScanCodes)
            if (s.scan == code)
                return s.vk;
        return 0;
    case 2:  // virtual key to its unshifted character
        if (code >= 'A' && code <= 'Z')
            return code;
        for (auto& k : kSymbolKeys)
            if (k.vk == code)
                return static_cast<unsigned char>(k.plain);
        return 0;
    default: return 0;
    }
}

std::optional<char> characterOf(BYTE vk, const Modifiers& m)
{
    if (vk >= 'A' && vk <= 'Z') {
        // With Alt also down, Ctrl is ignored and the key gives its ordinary character. Ctrl alone
        // turns C into 3.
        if (m.ctrl && !m.alt)
            return static_cast<char>(vk - 'A' + 1);
        // Shift and Caps Lock cancel each other: both on gives a small letter.
        bool upper = m.shift != m.capsLock;
        return static_cast<char>(upper ? vk : vk - 'A' + 'a');
    }
    // Keys outside this list give nothing under Ctrl, so Ctrl+1 does not type a "1".
    if (m.ctrl && !m.alt) {
        switch (vk) {
        case VK_RETURN: return '\n';
        case VK_BACK: return static_cast<char>(0x7F);
        case VK_OEM_4: return static_cast<char>(0x1B);
        case VK_OEM_5: return static_cast<char>(0x1C);
        case VK_OEM_6: return static_cast<char>(0x1D);
        case VK_CANCEL: return static_cast<char>(0x03);
        case VK_SPACE: return ' ';
        default: return std::nullopt;
        }
    }
    // Caps Lock has no effect on these keys.
    for (auto& k : kSymbolKeys)
        if (k.vk == vk)
            return m.shift ? k.shifted : k.plain;
    switch (vk) {
    case VK_BACK: return '\b';
    case VK_TAB: return '\t';
    case VK_RETURN: return '\r';
    case VK_ESCAPE: return static_cast<char>(0x1B);
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DIVIDE: return '/';
    case VK_DECIMAL: return '.';
    default: break;
    }
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return static_cast<char>('0' + (vk - VK_NUMPAD0));
    return std::nullopt;
}

bool isExtendedKey(BYTE vk)
{
    switch (vk) {
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_INSERT:
    case VK_DELETE:
    case VK_DIVIDE:
    case VK_NUMLOCK: return true;
    default: return false;
    }
}

}  // namespace platform::user
