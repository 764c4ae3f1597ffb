/*
 * Builds the picture of the screen from what the windows have already drawn, without sending them
 * messages. composeScreen lays down the layers in order: background, windows from the bottom up,
 * caret, open menus, cursor. Each layer covers the earlier ones, so the order of the steps is the
 * stacking order. pasteOpenMenus also serves snapshots of a single window, for which it shifts the
 * popups by that window's origin.
 */
#include "platform/user/screen_image.h"

#include "platform/gdi/gdi.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_service.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/machine.h"
#include "platform/user/caret_api.h"
#include "platform/user/menu_display.h"
#include "platform/user/user_system.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace platform::user {

namespace {

// 'X' black, '.' white, anything else leaves the screen as it is.
struct CursorShape {
    std::string_view name;
    // The pattern's pixel that lands exactly on the mouse position, counted from its top-left
    // corner.
    POINT hotSpot;
    // Rows may differ in length, and a shape with fewer than 22 leaves the rest empty, which draws
    // nothing.
    std::array<std::string_view, 22> rows;
};

// The arrow must stay first: drawCursor falls back on entry 0 for a name it does not find.
constexpr CursorShape kCursors[] = {
    {"arrow",
     {0, 0},
     {"X", "XX", "X.X", "X..X", "X...X", "X....X", "X.....X", "X......X", "X.......X", "X........X", "X.....XXXXX",
      "X..X..X", "X.X X..X", "XX  X..X", "X    X..X", "     X..X", "      X..X", "      X..X", "       XX"}},
    {"wait", {6, 10}, {"XXXXXXXXXXXXX", "X...........X", "XXXXXXXXXXXXX", " X.........X",  " X.........X",
                       " X.X.X.X.X.X",  "  X.X.X.X.X",   "   X.X.X.X",    "    X.X.X",     "     X.X",
                       "     X.X",      "    X...X",     "   X..X..X",    "  X...X...X",   " X...X.X...X",
                       " X..X.X.X..X",  " X.X.X.X.X.X",  " X.........X",  "XXXXXXXXXXXXX", "X...........X",
                       "XXXXXXXXXXXXX"}},
    {"ibeam",
     {3, 8},
     {"XXX XXX", "   X", "   X", "   X", "   X", "   X", "   X", "   X", "   X", "   X", "   X", "   X", "   X", "   X",
      "   X", "XXX XXX"}},
    {"cross",
     {7, 7},
     {"       X", "       X", "       X", "       X", "       X", "       X", "", "XXXXXX   XXXXXX", "", "       X",
      "       X", "       X", "       X", "       X", "       X"}},
    {"sizewe",
     {9, 4},
     {"   X         X", "  XX         XX", " X.XXXXXXXXXXX.X", "X...............X", " X.XXXXXXXXXXX.X",
      "  XX         XX", "   X         X"}},
    {"sizens",
     {4, 9},
     {"    X", "   X.X", "  X...X", " X.....X", "XXXX.XXXX", "   X.X", "   X.X", "   X.X", "   X.X", "   X.X", "   X.X",
      "   X.X", "   X.X", "XXXX.XXXX", " X.....X", "  X...X", "   X.X", "    X"}},
};

// A minimised window as Windows shows it: its icon (a framed page in the
// caption's colour here, for every class) and its title beneath.
void drawIcon(Machine& machine, gdi::Surface& out, const Window& w)
{
    gdi::Gdi& gdi = machine.service<gdi::Gdi>();
    const int x = w.rect.left, y = w.rect.top;
    for (int dy = 0; dy < kIconSize; ++dy)
        for (int dx = 0; dx < kIconSize; ++dx) {
            // The one-pixel edge wins over the page, which is 16 pixels wide and 22 high (8 to 23
            // across, 5 to 26 down).
            bool frame = dx == 0 || dy == 0 || dx == kIconSize - 1 || dy == kIconSize - 1;
            bool page = dx >= 8 && dx < 24 && dy >= 5 && dy < 27;
            COLORREF c = frame  ? gdi::Surface::kBlack
                         : page ? gdi::Surface::kWhite
                                : gdi.colors().get(COLOR_ACTIVECAPTION);
            out.set(x + dx, y + dy, c);
        }
    if (w.text.empty())
        return;
    const int width = 110, height = 28;  // two lines of the title at most
    // The title is drawn on a small surface of its own, because DrawText needs a DC. Its fill is
    // the desktop's colour, so it blends with the background.
    auto label =
        std::make_shared<gdi::Surface>(width, height, gdi::PixelFormat::Color, gdi.colors().get(COLOR_BACKGROUND));
    HDC dc = gdi.openWindowDc(gdi::DrawingTarget{label, 0, 0, gdi::Region(gdi::Box{0, 0, width, height})});
    // Without a DC the icon simply stays untitled.
    if (!dc)
        return;
    RECT r{0, 0, width, height};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(dc, GetStockObject(ANSI_VAR_FONT));
    DrawText(dc, w.text.c_str(), -1, &r, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    gdi.closeDc(dc);
    // Centres the label under the icon: with a kIconSize of 32 and x at 100, it starts at 100 + 16
    // - 55 = 61.
    out.paste(*label, x + kIconSize / 2 - width / 2, y + kIconSize + 2);
}

}  // namespace

void drawCursor(gdi::Surface& out, const std::string& name, POINT at)
{
    const CursorShape* shape = &kCursors[0];
    for (const CursorShape& c : kCursors)
        if (c.name == name)
            shape = &c;
    for (size_t y = 0; y < shape->rows.size(); ++y)
        for (size_t x = 0; x < shape->rows[y].size(); ++x) {
            // Other characters, such as the spaces that indent a row, let the screen show through.
            // The hot spot is subtracted, so the ibeam (3,8) shown at (100,50) has its top-left
            // corner at (97,42).
            char pixel = shape->rows[y][x];
            if (pixel == 'X' || pixel == '.')
                out.set(at.x - shape->hotSpot.x + static_cast<int>(x), at.y - shape->hotSpot.y + static_cast<int>(y),
                        pixel == 'X' ? gdi::Surface::kBlack : gdi::Surface::kWhite);
        }
}

// A `topLevel` of 0 takes the popups of every window. A popup at (130,90) on a window at (100,50)
// is pasted at (30,40).
void pasteOpenMenus(Machine& machine, HWND topLevel, gdi::Surface& picture, POINT origin)
{
    const MenuDisplay* display = machine.madeService<MenuDisplay>();
    if (!display)
        return;
    UserSystem& s = UserSystem::of(machine);
    for (const MenuDisplay::Open& p : display->popups())
        if (topLevel == 0 || s.windows().topLevelOf(p.owner) == topLevel)
            picture.paste(*p.surface, p.rect.left - origin.x, p.rect.top - origin.y);
}

void composeScreen(Machine& machine, gdi::Surface& out, bool withCursor)
{
    UserSystem& s = UserSystem::of(machine);
    out.fill(machine.service<gdi::Gdi>().colors().get(COLOR_BACKGROUND));
    const Window* desktop = s.windows().find(s.windows().desktopHandle());
    // The desktop's children are listed topmost first, so they are walked backwards and the
    // topmost is pasted last.
    if (desktop)
        for (auto it = desktop->children.rbegin(); it != desktop->children.rend(); ++it) {
            const Window* w = s.windows().find(*it);
            if (!w || !(w->style & WS_VISIBLE))
                continue;
            // The minimised state is tested first, since such a window may still hold a surface. A
            // window that has not drawn yet has none and is left out.
            if (w->style & WS_MINIMIZE)
                drawIcon(machine, out, *w);
            else if (w->surface)
                out.paste(*w->surface, w->rect.left, w->rect.top);
        }
    RECT bar{};
    // The bar is clamped to the picture, since the caret may reach past its edge. The XOR flips
    // the three colour bytes, turning white to black and black to white.
    if (caretShownAt(machine, bar))
        for (int y = std::max<int>(0, bar.top); y < std::min<int>(out.height(), bar.bottom); ++y)
            for (int x = std::max<int>(0, bar.left); x < std::min<int>(out.width(), bar.right); ++x)
                out.put(x, y, out.at(x, y) ^ 0x00FFFFFF);
    pasteOpenMenus(machine, 0, out, POINT{0, 0});
    // No cursor is drawn while none is set, even if the caller asked for one.
    if (withCursor && s.cursor())
        drawCursor(out, s.cursorName(s.cursor()), s.cursorPos());
}

}  // namespace platform::user
