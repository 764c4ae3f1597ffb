#include "platform/afx/control_subclass.h"

#include "platform/kernel/machine.h"
#include "platform/user/message_api.h"
#include "platform/user/window_api.h"

#include <map>

namespace afx {

namespace {

struct SubclassedControls {
    std::map<HWND, ControlSubclass*> byWindow;
};

SubclassedControls& controls() { return platform::Task::current()->data<SubclassedControls>(); }

}  // namespace

ControlSubclass::~ControlSubclass()
{
    // Without a current task there is no map to reach, so a late destructor leaves everything as
    // it is.
    if (platform::Task::current())
        detach();
}

bool ControlSubclass::attach(HWND dialog, int id) { return attachWindow(GetDlgItem(dialog, id)); }

bool ControlSubclass::attachWindow(HWND control)
{
    if (!control || !IsWindow(control) || hwnd_ || controls().byWindow.count(control))
        return false;
    hwnd_ = control;
    previous_ =
        reinterpret_cast<WNDPROC>(SetWindowLong(control, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(subclassProcedure)));
    controls().byWindow[control] = this;
    return true;
}

void ControlSubclass::detach()
{
    if (!hwnd_)
        return;
    // Only a procedure still in front can step back; a later subclass keeps the chain.
    if (IsWindow(hwnd_) && reinterpret_cast<WNDPROC>(GetWindowLong(hwnd_, GWL_WNDPROC)) == subclassProcedure)
        SetWindowLong(hwnd_, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
    controls().byWindow.erase(hwnd_);
    hwnd_ = 0;
}

LRESULT ControlSubclass::windowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return callPrevious(message, wParam, lParam);
}

LRESULT ControlSubclass::callPrevious(UINT message, WPARAM wParam, LPARAM lParam)
{
    return previous_ ? CallWindowProc(previous_, hwnd_, message, wParam, lParam)
                     : DefWindowProc(hwnd_, message, wParam, lParam);
}

LRESULT subclassProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto& c = controls();
    auto it = c.byWindow.find(hwnd);
    if (it == c.byWindow.end())
        return DefWindowProc(hwnd, message, wParam, lParam);
    ControlSubclass* object = it->second;
    if (message == WM_NCDESTROY) {
        WNDPROC previous = object->previous_;
        object->detach();
        return previous ? CallWindowProc(previous, hwnd, message, wParam, lParam)
                        : DefWindowProc(hwnd, message, wParam, lParam);
    }
    return object->windowProc(message, wParam, lParam);
}

}  // namespace afx
