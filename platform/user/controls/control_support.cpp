/*
 * Gives the standard controls their common services: reaching the state store of the current
 * machine, reading window records and styles, notifying the parent, measuring text and handling
 * the font messages.
 */
#include "platform/user/controls/control_support.h"

#include "platform/kernel/machine.h"
#include "platform/user/dialogs/dialog_units.h"
#include "platform/user/message_api.h"
#include "platform/user/user_system.h"
#include "platform/user/window_api.h"

namespace platform::user {

ControlStates& controlStates() { return Machine::current().service<ControlStates>(); }

void notifyParent(HWND control, WORD code)
{
    Window* w = recordOf(control);
    if (!w || !w->parent)
        return;
    // SendMessage runs the parent's handler before it returns, so the control may have changed or
    // gone by the time the caller goes on.
    SendMessage(w->parent, WM_COMMAND, w->id, MAKELPARAM(control, code));
}

Window* recordOf(HWND hwnd) { return UserSystem::current().windows().find(hwnd); }

DWORD styleOf(HWND hwnd)
{
    Window* w = recordOf(hwnd);
    // A window that is gone reads as having no style bits set.
    return w ? w->style : 0;
}

void repaint(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

int textWidth(HFONT font, size_t characters)
{
    // Each character counts as average width, so ten characters in a font averaging 7 pixels
    // measure 70 whatever they are.
    return static_cast<int>(characters) * fontMetricsFor(font).averageWidth;
}

int lineHeightOf(HFONT font) { return fontMetricsFor(font).height; }

bool handleFontMessage(ControlState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (message == WM_SETFONT) {
        state.font = static_cast<HFONT>(wParam);
        // A nonzero low word of lParam asks for an immediate redraw.
        if (LOWORD(lParam))
            repaint(hwnd);
        result = 0;
        return true;
    }
    if (message == WM_GETFONT) {
        result = state.font;
        return true;
    }
    return false;
}

}  // namespace platform::user
