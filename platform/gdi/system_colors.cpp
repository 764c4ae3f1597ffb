#include "platform/gdi/system_colors.h"

namespace platform::gdi {

namespace {

// The "Windows Default" scheme of Windows 3.1 on a VGA-class display.
constexpr std::array<COLORREF, kSystemColorCount> kWindowsDefaults{
    RGB(192, 192, 192),  // COLOR_SCROLLBAR
    RGB(192, 192, 192),  // COLOR_BACKGROUND
    RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
    RGB(255, 255, 255),  // COLOR_INACTIVECAPTION
    RGB(255, 255, 255),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
    RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
    RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
    RGB(255, 255, 255),  // COLOR_APPWORKSPACE
    RGB(0, 0, 128),      // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(192, 192, 192),  // COLOR_BTNFACE
    RGB(128, 128, 128),  // COLOR_BTNSHADOW
    RGB(128, 128, 128),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(0, 0, 0),        // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
};

bool known(int index) { return index >= 0 && index < kSystemColorCount; }

}  // namespace

SystemColors::SystemColors() : colors_(kWindowsDefaults) {}

COLORREF SystemColors::get(int index) const { return known(index) ? colors_[static_cast<size_t>(index)] : 0; }

void SystemColors::set(int index, COLORREF color)
{
    if (known(index))
        colors_[static_cast<size_t>(index)] = color & 0x00FFFFFF;
}

COLORREF SystemColors::windowsDefault(int index)
{
    return known(index) ? kWindowsDefaults[static_cast<size_t>(index)] : 0;
}

}  // namespace platform::gdi
