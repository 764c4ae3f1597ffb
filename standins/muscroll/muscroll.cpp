/*
 * Implements a two-arrow control as a window class that is registered when the library loads and
 * removed when it unloads. The window procedure keeps no state of its own beyond the partner's
 * handle, which sits in the window's extra bytes: the associate message writes it and a mouse
 * click reads it back. Painting and clicking split the client area at the same height, so the
 * arrow that is hit is the one that is seen.
 */
#include "standins/muscroll/muscroll.h"

#include "platform/gdi/gdi.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/controls/paint/control_look.h"
#include "platform/user/paint_api.h"
#include "platform/user/user.h"

namespace standin::muscroll {

namespace {

// The partner edit is kept in the window's extra word.
constexpr int kAssociateWord = 0;
// Room for one WORD at offset 0. Without it the partner's handle would have nowhere to be stored.
constexpr int kExtraBytes = 2;

// Gives 0 until a partner is set, since Windows clears the extra bytes of a new window.
HWND associateOf(HWND self) { return static_cast<HWND>(GetWindowWord(self, kAssociateWord)); }

void paintArrows(HWND self, HDC hdc)
{
    RECT client;
    GetClientRect(self, &client);
    // An odd height gives the spare pixel to the lower half: with 21 rows, the upper has 10 and
    // the lower 11. stepPartner must keep the same division.
    const int half = client.bottom / 2;
    const RECT upper = platform::user::rectOf(0, 0, client.right, half);
    const RECT lower = platform::user::rectOf(0, half, client.right, client.bottom);
    for (const RECT* part : {&upper, &lower}) {
        platform::user::fillWithSystemColor(hdc, *part, COLOR_BTNFACE);
        platform::user::buttonFace(hdc, *part, false, false, 1);
    }
    // Just under half the width, but at least 2: a width of 11 gives 4, a width of 5 gives 2.
    const int glyph = client.right / 2 > 2 ? client.right / 2 - 1 : 2;
    const int colour = IsWindowEnabled(self) ? COLOR_BTNTEXT : COLOR_GRAYTEXT;
    platform::user::arrowGlyph(hdc, client.right / 2, half / 2, glyph, platform::user::Direction::Up, colour);
    platform::user::arrowGlyph(hdc, client.right / 2, half + (client.bottom - half) / 2, glyph,
                               platform::user::Direction::Down, colour);
}

void stepPartner(HWND self, int y)
{
    const HWND partner = associateOf(self);
    // The stored handle is not cleared when the partner is destroyed, so it is checked at each
    // click.
    if (!partner || !IsWindow(partner))
        return;
    RECT client;
    GetClientRect(self, &client);
    const WPARAM code = y < client.bottom / 2 ? SB_LINEUP : SB_LINEDOWN;
    SendMessage(partner, WM_VSCROLL, code, MAKELONG(0, self));
}

LRESULT microScrollProc(HWND self, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kSetAssociate: SetWindowWord(self, kAssociateWord, static_cast<WORD>(wParam)); return 0;
    // The cast keeps the sign of the coordinate, so a negative y counts as the upper half.
    case WM_LBUTTONDOWN: stepPartner(self, static_cast<int16_t>(HIWORD(lParam))); return 0;
    case WM_PAINT: platform::user::paintInPaintCycle(self, paintArrows); return 0;
    default: return DefWindowProc(self, message, wParam, lParam);
    }
}

BOOL startLibrary(HINSTANCE instance)
{
    WNDCLASS wc{};
    // Without this style, other modules could not create windows of the class.
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = microScrollProc;
    wc.cbWndExtra = kExtraBytes;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(0, MAKEINTRESOURCE(IDC_ARROW));
    wc.lpszClassName = kClassName;
    // FALSE makes the load of the library fail.
    return RegisterClass(&wc) != 0 ? TRUE : FALSE;
}

// The unload routine is given no instance, so the handle the class was registered under is looked
// up by module name.
void stopLibrary() { UnregisterClass(kClassName, GetModuleHandle(kModuleName)); }

}  // namespace

const platform::Image& muscrollImage()
{
    static const platform::Image image = [] {
        platform::Image i = platform::libraryImage(kModuleName, kModuleName);
        i.libMain = startLibrary;
        i.wep = stopLibrary;
        return i;
    }();
    return image;
}

platform::Manifest muscrollManifest() { return platform::moduleManifest(kLibraryPath, muscrollImage()); }

}  // namespace standin::muscroll
