// A control whose window procedure an object takes over (in place of the
// MFC 2.x way of subclassing a dialog item): attach puts the object's
// procedure in front of the control's own, windowProc sees every message
// first and passes on what it leaves to callPrevious. The control goes back
// to its own procedure when the object detaches, or when the window goes.
//
// The control's messages run in the task that owns it, the task that
// attached the object.
#pragma once

#include "platform/user/user_types.h"

namespace afx {

class ControlSubclass {
public:
    ControlSubclass() = default;
    virtual ~ControlSubclass();
    ControlSubclass(const ControlSubclass&) = delete;
    ControlSubclass& operator=(const ControlSubclass&) = delete;

    // The dialog's control `id`; false when there is none or it is taken.
    bool attach(HWND dialog, int id);
    bool attachWindow(HWND control);
    void detach();

    HWND hwnd() const { return hwnd_; }

protected:
    virtual LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT callPrevious(UINT message, WPARAM wParam, LPARAM lParam);

private:
    friend LRESULT subclassProcedure(HWND, UINT, WPARAM, LPARAM);
    HWND hwnd_ = 0;
    WNDPROC previous_ = nullptr;
};

LRESULT subclassProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace afx
