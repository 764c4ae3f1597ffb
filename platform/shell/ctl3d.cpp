/*
 * Gives dialogs and their controls the look by replacing their window procedures with one shared
 * procedure, which passes on to the earlier one what it does not answer itself. The earlier
 * procedures and the set of dialogs live in a per-machine service, filled by the subclass calls
 * and emptied window by window on WM_NCDESTROY. A registration must come first, since it gates new
 * subclassing; windows already subclassed keep the look after the last unregistration.
 */
#include "platform/shell/ctl3d.h"

#include "platform/kernel/ansi/charset.h"
#include "platform/kernel/machine.h"
#include "platform/resources/style_constants.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/gdi_service.h"
#include "platform/user/controls/paint/control_look.h"
#include "platform/user/message_api.h"
#include "platform/user/window_api.h"

#include <map>
#include <optional>
#include <set>

namespace platform::shell {

namespace {

constexpr WORD kVersion = 0x0231;

// The registrations and the windows with the look, per machine.
struct ThreeDimensionalLook {
    explicit ThreeDimensionalLook(Machine&) {}
    std::map<HINSTANCE, int> registrations;
    std::map<HWND, WNDPROC> previous;  // the subclassed windows and their previous procedures
    std::set<HWND> dialogs;            // those subclassed as dialogs
};

ThreeDimensionalLook& look() { return Machine::current().service<ThreeDimensionalLook>(); }

// A dialog with the look has the button face for its background and for
// the backgrounds of its statics and buttons, unless its own procedure
// chose colours; edits and lists keep the window colour.
std::optional<LRESULT> dialogLook(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    using namespace platform::user;
    auto hdc = static_cast<HDC>(wParam);
    auto& gdi = platform::gdi::Gdi::current();
    if (message == WM_ERASEBKGND) {
        RECT client{};
        GetClientRect(dialog, &client);
        FillRect(hdc, &client, gdi.systemColorBrush(COLOR_BTNFACE));
        return 1;
    }
    if (message != WM_CTLCOLOR)
        return std::nullopt;
    WORD kind = HIWORD(lParam);
    if (kind == CTLCOLOR_EDIT || kind == CTLCOLOR_LISTBOX || kind == CTLCOLOR_SCROLLBAR)
        return std::nullopt;
    // The previous procedure is asked first and a brush it returns wins; only a zero result gets
    // the button face. This call already forwards the message, so the caller must not pass it on
    // again.
    LRESULT own = CallWindowProc(look().previous.at(dialog), dialog, message, wParam, lParam);
    if (own)
        return own;
    SetBkColor(hdc, GetSysColor(COLOR_BTNFACE));
    SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
    return static_cast<LRESULT>(gdi.systemColorBrush(COLOR_BTNFACE));
}

LRESULT threeDimensionalProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto& l = look();
    auto it = l.previous.find(hwnd);
    if (it == l.previous.end())
        return DefWindowProc(hwnd, message, wParam, lParam);
    // Copied out because WM_NCDESTROY erases the map entry, yet that message must still reach this
    // procedure below.
    WNDPROC previous = it->second;
    if (message == WM_NCDESTROY) {
        SetWindowLong(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
        l.previous.erase(it);
        // Goes together with the entry in previous: dialogLook fetches that entry with at(), which
        // throws when it is missing.
        l.dialogs.erase(hwnd);
        platform::user::markThreeDimensional(hwnd, false);
    }
    if (l.dialogs.count(hwnd))
        if (auto answer = dialogLook(hwnd, message, wParam, lParam))
            return *answer;
    return CallWindowProc(previous, hwnd, message, wParam, lParam);
}

bool subclass(HWND hwnd)
{
    auto& l = look();
    if (!IsWindow(hwnd))
        return false;
    // A second pass would store threeDimensionalProc as its own predecessor, and CallWindowProc
    // would then recurse without end.
    if (l.previous.count(hwnd))
        return true;
    auto previous = reinterpret_cast<WNDPROC>(GetWindowLong(hwnd, GWL_WNDPROC));
    // Stored before the switch, because threeDimensionalProc answers a window without an entry
    // through DefWindowProc alone.
    l.previous[hwnd] = previous;
    SetWindowLong(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(threeDimensionalProc));
    platform::user::markThreeDimensional(hwnd, true);
    return true;
}

WORD kindOf(HWND control)
{
    char name[32] = {};
    GetClassName(control, name, sizeof name);
    std::string cls = ansi::toUpperCopy(name);
    DWORD style = static_cast<DWORD>(GetWindowLong(control, GWL_STYLE));
    if (cls == "BUTTON")
        return CTL3D_BUTTONS;
    if (cls == "LISTBOX")
        return CTL3D_LISTBOXES;
    if (cls == "EDIT")
        return CTL3D_EDITS;
    if (cls == "COMBOBOX")
        return CTL3D_COMBOS;
    if (cls == "STATIC") {
        // The low four bits hold the static's type: SS_BLACKFRAME, 7, lies between SS_BLACKRECT,
        // 4, and SS_WHITEFRAME, 9, and counts as a frame, while SS_LEFT, 0, and SS_ICON, 3, count
        // as text.
        DWORD type = style & 0x0F;
        return (type >= SS_BLACKRECT && type <= SS_WHITEFRAME) ? CTL3D_STATICFRAMES : CTL3D_STATICTEXTS;
    }
    // Zero shares no bit with a mask, so other classes are left alone even under CTL3D_ALL.
    return 0;
}

bool registered() { return !look().registrations.empty(); }

}  // namespace

bool hasThreeDimensionalLook(HWND hwnd) { return IsWindow(hwnd) && look().previous.count(hwnd) != 0; }

}  // namespace platform::shell

using namespace platform::shell;

BOOL Ctl3dRegister(HINSTANCE instance)
{
    ++look().registrations[instance];
    return TRUE;
}

BOOL Ctl3dUnregister(HINSTANCE instance)
{
    auto& r = look().registrations;
    auto it = r.find(instance);
    if (it == r.end())
        return FALSE;
    // Registrations are counted, so two calls need two unregistrations. The entry must go at zero
    // because registered() only tests whether the map is empty.
    if (--it->second == 0)
        r.erase(it);
    return TRUE;
}

BOOL Ctl3dAutoSubclass(HINSTANCE instance) { return look().registrations.count(instance) ? TRUE : FALSE; }

BOOL Ctl3dSubclassDlgEx(HWND dialog, DWORD kinds)
{
    if (!registered() || !IsWindow(dialog))
        return FALSE;
    subclass(dialog);
    look().dialogs.insert(dialog);
    // Repeating the call with other kinds adds those controls; windows that already have the look
    // are skipped by subclass.
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (kindOf(child) & kinds)
            subclass(child);
    return TRUE;
}

BOOL Ctl3dSubclassDlg(HWND dialog, WORD kinds) { return Ctl3dSubclassDlgEx(dialog, kinds); }

BOOL Ctl3dSubclassCtl(HWND control)
{
    if (!registered())
        return FALSE;
    return subclass(control) ? TRUE : FALSE;
}

BOOL Ctl3dEnabled() { return registered() ? TRUE : FALSE; }
// No colour is kept here: dialogLook asks for the system colours at each message, so nothing needs
// refreshing.
BOOL Ctl3dColorChange() { return registered() ? TRUE : FALSE; }
WORD Ctl3dGetVer() { return kVersion; }
