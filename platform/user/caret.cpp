#include "platform/user/caret_api.h"

#include "platform/kernel/machine.h"
#include "platform/user/user_system.h"
#include "platform/user/window_api.h"

#include <algorithm>

namespace platform::user {

namespace {

constexpr UINT kDefaultBlinkMs = 530;

struct CaretState {
    explicit CaretState(Machine&) {}
    HWND owner = 0;
    POINT pos{};
    int width = 1, height = 1;
    int hidden = 1;  // HideCaret calls not yet undone; made hidden
    UINT blinkMs = kDefaultBlinkMs;
};

CaretState& caret() { return Machine::current().service<CaretState>(); }

bool ownsCaret(const CaretState& c, HWND hwnd) { return c.owner && (hwnd == 0 || hwnd == c.owner); }

}  // namespace

bool caretShownAt(Machine& machine, RECT& screen)
{
    const CaretState* c = machine.madeService<CaretState>();
    if (!c || !c->owner || c->hidden > 0)
        return false;
    UserSystem& s = UserSystem::of(machine);
    const Window* w = s.windows().find(c->owner);
    if (!w || !s.windows().isVisible(c->owner))
        return false;
    if ((machine.clock().elapsed() / std::max<UINT>(1, c->blinkMs)) % 2 != 0)
        return false;
    RECT client = s.clientRectScreen(*w);
    screen = RECT{static_cast<int16_t>(client.left + c->pos.x), static_cast<int16_t>(client.top + c->pos.y),
                  static_cast<int16_t>(client.left + c->pos.x + c->width),
                  static_cast<int16_t>(client.top + c->pos.y + c->height)};
    // Only the part inside the owner's client area shows.
    screen.left = std::max(screen.left, client.left);
    screen.top = std::max(screen.top, client.top);
    screen.right = std::min(screen.right, client.right);
    screen.bottom = std::min(screen.bottom, client.bottom);
    return screen.left < screen.right && screen.top < screen.bottom;
}

}  // namespace platform::user

using platform::user::caret;

void CreateCaret(HWND hwnd, HBITMAP, int width, int height)
{
    if (!IsWindow(hwnd))
        return;
    auto& c = caret();
    c.owner = hwnd;
    c.pos = POINT{0, 0};
    c.width = width > 0 ? width : 1;  // 0: the width of a window border
    c.height = height > 0 ? height : 1;
    c.hidden = 1;
}

void DestroyCaret() { caret().owner = 0; }

void HideCaret(HWND hwnd)
{
    auto& c = caret();
    if (platform::user::ownsCaret(c, hwnd))
        ++c.hidden;
}

void ShowCaret(HWND hwnd)
{
    auto& c = caret();
    if (platform::user::ownsCaret(c, hwnd) && c.hidden > 0)
        --c.hidden;
}

void SetCaretPos(int x, int y)
{
    auto& c = caret();
    if (c.owner)
        c.pos = POINT{static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

void GetCaretPos(POINT* point)
{
    if (point)
        *point = caret().pos;
}

void SetCaretBlinkTime(UINT ms) { caret().blinkMs = ms ? ms : 1; }
UINT GetCaretBlinkTime() { return caret().blinkMs; }
