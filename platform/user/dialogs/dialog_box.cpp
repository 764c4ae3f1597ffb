// Making dialogs from templates: DialogBoxParam and CreateDialogParam.
//
// In order: a modal dialog disables its owner; the dialog window is made
// (hidden), then each control in template order, each told the dialog
// font; then WM_INITDIALOG with the first tab stop; a modeless dialog with
// WS_VISIBLE is shown at once, a modal one by its loop.
//
// A template's x and y are relative to the owner's client area (to the
// screen with DS_ABSALIGN or without an owner); the dialog is kept on the
// screen.
#include "platform/gdi/objects_api.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/resources_api.h"
#include "platform/user/dialogs/dialog_manager.h"
#include "platform/user/dialogs/modal_loop.h"
#include "platform/user/geometry.h"
#include "platform/user/menu_api.h"
#include "platform/user/menu_resources.h"
#include "platform/user/message_api.h"
#include "platform/user/user_system.h"
#include "platform/user/window_api.h"

#include <algorithm>

namespace platform::user {

namespace {

// Builds the opening of the error texts: the template id and, when the module's image names one,
// its resource file in brackets.
std::string describeTemplate(HINSTANCE instance, const DialogTemplate& t)
{
    std::string where = "dialog " + t.id.toString();
    if (Module* m = Machine::current().modules().moduleOf(instance))
        if (m->image && !m->image->resourceFile.empty())
            where += " (" + m->image->resourceFile + ")";
    return where;
}

// The id is shown as signed 16 bits, so 65535 reads as the familiar -1. The line number is added
// only when it is above 0.
std::string describeControl(const DialogControl& c)
{
    std::string s = "control " + std::to_string(static_cast<int16_t>(c.id));
    if (c.line > 0)
        s += " at line " + std::to_string(c.line);
    return s;
}

// The window rectangle around a client area of `client` for a style.
RECT windowAround(const RECT& client, DWORD style, DWORD exStyle, bool menuBar)
{
    // Measures the frame by asking for the client area of a large trial window. If that came back
    // as {4, 24, 996, 996}, the margins would be 4, 24, 4 and 4, and a client area of {100, 100,
    // 300, 200} would need the window {96, 76, 304, 204}.
    const RECT probe{0, 0, 1000, 1000};
    RECT inner = clientRectOf(probe, FrameShape{style, exStyle, menuBar, false});
    return RECT{static_cast<int16_t>(client.left - inner.left), static_cast<int16_t>(client.top - inner.top),
                static_cast<int16_t>(client.right + (probe.right - inner.right)),
                static_cast<int16_t>(client.bottom + (probe.bottom - inner.bottom))};
}

// Moves the rectangle without changing its size. For a dialog larger than the screen the upper
// bound would fall below 0, which std::clamp does not allow; std::max holds it at 0, so the top
// left corner stays visible and the rest runs over the edge.
RECT keptOnScreen(RECT r)
{
    int w = r.right - r.left, h = r.bottom - r.top;
    int x = std::clamp<int>(r.left, 0, std::max(0, kScreenWidth - w));
    int y = std::clamp<int>(r.top, 0, std::max(0, kScreenHeight - h));
    return RECT{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x + w),
                static_cast<int16_t>(y + h)};
}

// The final styles and outer window rectangle, ready for CreateWindowEx.
struct Placement {
    DWORD style = 0;
    DWORD exStyle = 0;
    RECT rect{};
};

Placement placeDialog(const DialogTemplate& t, const DialogUnits& units, HWND owner, bool menuBar)
{
    Placement p;
    // The window starts hidden, so its controls and WM_INITDIALOG are done before it appears.
    // Whoever shows it later must look at the template's style, not this one.
    p.style = t.style & ~WS_VISIBLE;
    p.exStyle = t.exStyle;
    if (t.style & DS_MODALFRAME)
        p.exStyle |= WS_EX_DLGMODALFRAME;
    int x = units.toPixelsX(t.rect.x), y = units.toPixelsY(t.rect.y);
    bool child = (t.style & WS_CHILD) != 0;
    // A child dialog's position is already relative to its parent and stays so; a top-level one
    // needs screen coordinates, hence the owner's client origin is added.
    if (!child && owner && !(t.style & DS_ABSALIGN)) {
        POINT origin{0, 0};
        ClientToScreen(owner, &origin);
        x += origin.x;
        y += origin.y;
    }
    RECT client{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(x + units.toPixelsX(t.rect.cx)),
                static_cast<int16_t>(y + units.toPixelsY(t.rect.cy))};
    // An overlapped dialog gets a caption whether its template asks or not.
    DWORD effective = (p.style & (WS_POPUP | WS_CHILD)) ? p.style : p.style | WS_CAPTION;
    // The template gives the client size, so the frame is added around it. The added caption bit
    // serves this measurement only and does not go into p.style.
    p.rect = windowAround(client, effective, p.exStyle, menuBar);
    if (!child)
        p.rect = keptOnScreen(p.rect);
    return p;
}

// Stops at the first control that fails, with the reason recorded. Controls made before it are
// left for the caller, which destroys them with the dialog.
bool makeControls(HWND dialog, HINSTANCE instance, const DialogTemplate& t, DialogInfo& info, const std::string& where)
{
    UserSystem& s = UserSystem::current();
    for (const DialogControl& c : t.controls) {
        // Checked ahead of creation so that the error can name the missing class instead of
        // reporting a general refusal.
        if (!s.windows().findClass(c.className, instance)) {
            dialogManager().fail(where + ": " + describeControl(c) + " names the window class \"" + c.className +
                                 "\", which no module has registered");
            return false;
        }
        const DialogUnits& u = info.units;
        // Template coordinates are dialog units and depend on the dialog's font. For a child
        // window the menu argument carries the control id.
        HWND h =
            CreateWindowEx(c.exStyle | WS_EX_NOPARENTNOTIFY, c.className.c_str(), c.text.c_str(), c.style | WS_CHILD,
                           u.toPixelsX(c.rect.x), u.toPixelsY(c.rect.y), u.toPixelsX(c.rect.cx), u.toPixelsY(c.rect.cy),
                           dialog, static_cast<HMENU>(c.id), instance, nullptr);
        // Creating a control runs its window procedure and hooks, and these may destroy the
        // dialog. This test comes before the one on the control handle, so the error names the
        // real cause.
        if (!IsWindow(dialog)) {
            dialogManager().fail(where + ": the dialog was destroyed while its controls were made");
            return false;
        }
        if (!h) {
            dialogManager().fail(where + ": " + describeControl(c) + " of class \"" + c.className +
                                 "\" could not be created (its procedure or a hook refused it)");
            return false;
        }
        if (t.style & DS_SETFONT)
            SendMessage(h, WM_SETFONT, info.font, FALSE);
        // The first control that reports itself as the default push button sets the default id.
        // Later ones are not asked, so a second default button changes nothing.
        if (!info.hasDefaultId && (SendMessage(h, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)) {
            info.hasDefaultId = true;
            info.defaultId = c.id;
        }
    }
    return true;
}

// Makes the dialog and its controls and runs WM_INITDIALOG; 0 on failure.
HWND buildDialog(HINSTANCE instance, const DialogTemplate& t, HWND owner, DLGPROC proc, LPARAM param, bool modal,
                 HWND disabledOwner)
{
    // The menu and font come before the window because its size depends on both: the menu bar adds
    // height and the font fixes the dialog units. Until the window exists, each early exit has to
    // release what was already made.
    UserSystem& s = UserSystem::current();
    DialogManager& dm = dialogManager();
    dm.clearError();
    std::string where = describeTemplate(instance, t);
    // An owner that no longer exists counts as none, which also makes the template's position
    // relative to the screen.
    if (owner && !IsWindow(owner))
        owner = 0;
    std::string className = t.className.empty() ? kDialogClassName : t.className;
    if (!s.windows().findClass(className, instance)) {
        dm.fail(where + ": the dialog class \"" + className + "\" is not registered");
        return 0;
    }
    HMENU menu = 0;
    // A child dialog ignores the template's menu, since a child window has no menu bar.
    if (t.menu && !(t.style & WS_CHILD)) {
        menu = t.menu->isNumber() ? LoadMenu(instance, MAKEINTRESOURCE(t.menu->number()))
                                  : LoadMenu(instance, t.menu->name().c_str());
        if (!menu) {
            dm.fail(where + ": its menu " + t.menu->toString() + " is not in the module's resources");
            return 0;
        }
    }
    HFONT font = (t.style & DS_SETFONT) && t.font ? createDialogFont(t.font->pointSize, t.font->face) : HFONT{0};
    DialogUnits units{fontMetricsFor(font)};
    Placement p = placeDialog(t, units, owner, menu != 0);
    HWND dialog =
        CreateWindowEx(p.exStyle, className.c_str(), t.caption.c_str(), p.style, p.rect.left, p.rect.top,
                       p.rect.right - p.rect.left, p.rect.bottom - p.rect.top, owner, menu, instance, nullptr);
    // No window took over the menu or the font, so both are freed here. Once the dialog is
    // registered, ownsFont marks a created font as the dialog's own.
    if (!dialog) {
        if (menu)
            DestroyMenu(menu);
        if (font)
            DeleteObject(font);
        dm.fail(where + ": the dialog window could not be created (a hook or its class refused it)");
        return 0;
    }
    // The record is filled in before anything else is sent to the dialog, so message handling can
    // already find its font, units and owner.
    DialogInfo& info = dm.add(dialog);
    info.templateId = t.id.isNumber() ? t.id.number() : WORD{0};
    info.units = units;
    info.font = font;
    info.ownsFont = font != 0;
    info.modal = modal;
    info.disabledOwner = disabledOwner;
    if (Window* w = s.windows().find(dialog))
        w->dialogTemplate = info.templateId;
    // Stored only after CreateWindowEx has returned, so the procedure is not yet set while the
    // creation messages run. WM_SETFONT, sent next when the template has a font, is the first
    // message sent here with it in place.
    SetWindowLong(dialog, DWL_DLGPROC, reinterpret_cast<LONG_PTR>(proc));
    if (t.style & DS_SETFONT)
        SendMessage(dialog, WM_SETFONT, info.font, FALSE);
    // WM_SETFONT may already have destroyed the dialog. The record is looked up again below for
    // the same reason, instead of using the earlier reference.
    if (!IsWindow(dialog) || !makeControls(dialog, instance, t, info, where)) {
        if (IsWindow(dialog)) {
            if (DialogInfo* still = dm.find(dialog))
                still->disabledOwner = 0;  // the caller enables it again
            DestroyWindow(dialog);
        }
        return 0;
    }
    HWND first = GetNextDlgTabItem(dialog, 0, FALSE);
    LRESULT focusFirst = SendMessage(dialog, WM_INITDIALOG, first, param);
    // The dialog may be destroyed during WM_INITDIALOG, and its record with it. The fresh lookup
    // by handle detects this, and the caller sees a failed creation.
    DialogInfo* after = dm.find(dialog);
    if (!after)
        return 0;
    // A nonzero answer leaves the focus to the dialog manager; with 0 the procedure has placed it
    // itself, and the branch below records where it went.
    if (focusFirst && first && IsWindow(first)) {
        // Controls that accept EM_SETSEL, such as edit fields, get their whole text selected, so
        // typing replaces it. Win16 packs both ends into lParam: start 0, end 0xFFFF.
        if (SendMessage(first, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL)
            SendMessage(first, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
        // Recorded even when the dialog is not the active window; in that case the focus itself is
        // left where it is.
        after->savedFocus = first;
        if (GetActiveWindow() == dialog)
            SetFocus(first);
    } else if (HWND f = GetFocus(); f && IsChild(dialog, f)) {
        after->savedFocus = f;
    }
    return dialog;
}

// Finds the template in the module's resources. Every null result comes with a recorded reason, so
// the callers only have to return their own failure value.
const DialogTemplate* findTemplate(HINSTANCE instance, LPCSTR name)
{
    DialogManager& dm = dialogManager();
    // buildDialog clears the error too, but it is not reached when the lookup fails, and an old
    // reason must not survive until then.
    dm.clearError();
    ResourceId id = ResourceId::fromApiName(name);
    if (!name) {
        dm.fail("a dialog was asked for without a template name");
        return nullptr;
    }
    const ResourceScript* script = nullptr;
    // A reading error becomes a recorded reason and a null result, so this exception does not
    // reach the program that asked for the dialog.
    try {
        script = resourceScriptOf(instance);
    } catch (const std::exception& e) {
        dm.fail(std::string("the resources of the module could not be read: ") + e.what());
        return nullptr;
    }
    const DialogTemplate* t = script ? script->findDialog(id) : nullptr;
    if (!t) {
        Module* m = Machine::current().modules().moduleOf(instance);
        // Without a loaded image there is no module name, and the instance number stands in for
        // it.
        std::string module = m && m->image ? m->image->moduleName : "instance " + std::to_string(instance);
        dm.fail("module " + module + " has no dialog template " + id.toString());
    }
    return t;
}

}  // namespace

// Disables the owner, builds the dialog, runs its loop and cleans up. The result is what the loop
// returns, or -1 when the dialog could not be built.
int dialogBoxFromTemplate(HINSTANCE instance, const DialogTemplate& t, HWND owner, DLGPROC proc, LPARAM param,
                          int filterCode)
{
    HWND top = owner && IsWindow(owner) ? UserSystem::current().windows().topLevelOf(owner) : HWND{0};
    HWND disabled = 0;
    // Only an owner that was enabled is disabled and remembered. If an outer dialog has already
    // disabled it, it must stay disabled when this one closes.
    if (top && IsWindowEnabled(top)) {
        EnableWindow(top, FALSE);
        disabled = top;
    }
    HWND dialog = buildDialog(instance, t, owner, proc, param, true, disabled);
    if (!dialog) {
        // buildDialog leaves the owner to this function on failure. The owner may itself have been
        // destroyed meanwhile, hence the check.
        if (disabled && IsWindow(disabled))
            EnableWindow(disabled, TRUE);
        return -1;
    }
    ModalLoop loop(dialog, filterCode);
    int result = loop.run();
    // A record that still names a disabled owner means it has yet to be enabled. The field is
    // cleared first so that the destruction below finds nothing left to enable, and the owner is
    // usable again before the dialog goes.
    if (DialogInfo* info = dialogManager().find(dialog); info && info->disabledOwner) {
        info->disabledOwner = 0;
        if (IsWindow(disabled))
            EnableWindow(disabled, TRUE);
    }
    if (IsWindow(dialog))
        DestroyWindow(dialog);
    return result;
}

// A modeless dialog disables no owner and runs no loop, so the caller's own message loop has to
// serve it.
HWND createDialogFromTemplate(HINSTANCE instance, const DialogTemplate& t, HWND owner, DLGPROC proc, LPARAM param)
{
    HWND dialog = buildDialog(instance, t, owner, proc, param, false, 0);
    if (dialog && (t.style & WS_VISIBLE)) {
        DialogInfo* info = dialogManager().find(dialog);
        // WM_INITDIALOG may already have ended the dialog; showing it then would bring up a dialog
        // that is finished.
        if (info && !info->ended)
            ShowWindow(dialog, SW_SHOWNORMAL);
    }
    return dialog;
}

}  // namespace platform::user

int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param)
{
    const DialogTemplate* t = platform::user::findTemplate(instance, templateName);
    if (!t)
        return -1;
    return platform::user::dialogBoxFromTemplate(instance, *t, owner, proc, param, MSGF_DIALOGBOX);
}

// WM_INITDIALOG then receives 0 as its lParam.
int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc)
{
    return DialogBoxParam(instance, templateName, owner, proc, 0);
}

// Failure gives 0 here, not -1, because the result is a window handle.
HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param)
{
    const DialogTemplate* t = platform::user::findTemplate(instance, templateName);
    if (!t)
        return 0;
    return platform::user::createDialogFromTemplate(instance, *t, owner, proc, param);
}

HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc)
{
    return CreateDialogParam(instance, templateName, owner, proc, 0);
}
