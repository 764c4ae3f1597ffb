// What the standard controls share: their per-window state objects, the
// notifications they send their parent, and the one place where a state
// change asks for a repaint (the drawing layer paints each control from its
// state later: one paint per control, called from WM_PAINT and snapshots).
//
// A control's state lives in the machine's ControlStates, keyed by its
// window: made at WM_NCCREATE, gone at WM_NCDESTROY (and with the machine,
// for windows dropped while a task was being stopped).
#pragma once

#include "platform/user/controls/control_constants.h"
#include "platform/user/user_types.h"

#include <map>
#include <memory>

namespace platform {
class Machine;
}

namespace platform::user {

struct Window;

// The button click a mnemonic, an arrow key in a radio group or the
// scripted user asks of a button; a private message of the platform in a
// range Win16 leaves unused.
constexpr UINT kClickButtonMessage = 0x00F5;

struct ControlState {
    virtual ~ControlState() = default;
    HFONT font = 0;
};

class ControlStates {
public:
    explicit ControlStates(Machine&) {}

    template <typename T>
    T& make(HWND hwnd)
    {
        auto state = std::make_unique<T>();
        T& ref = *state;
        states_[hwnd] = std::move(state);
        return ref;
    }
    template <typename T>
    T* find(HWND hwnd)
    {
        auto it = states_.find(hwnd);
        return it == states_.end() ? nullptr : dynamic_cast<T*>(it->second.get());
    }
    void drop(HWND hwnd) { states_.erase(hwnd); }

private:
    std::map<HWND, std::unique_ptr<ControlState>> states_;
};

ControlStates& controlStates();
template <typename T>
T* stateOf(HWND hwnd)
{
    return controlStates().find<T>(hwnd);
}

// WM_COMMAND to the control's parent: wParam the control id, lParam the
// control's window in the low word and the code in the high word.
void notifyParent(HWND control, WORD code);
// The record behind a window (null when it is gone).
Window* recordOf(HWND hwnd);
DWORD styleOf(HWND hwnd);
// A control's look changed: its client area is painted again.
void repaint(HWND hwnd);
// The width of a text in the control's font, for layouts.
int textWidth(HFONT font, size_t characters);
int lineHeightOf(HFONT font);

// WM_SETFONT/WM_GETFONT handling every control shares; true when handled.
bool handleFontMessage(ControlState& state, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

}  // namespace platform::user
