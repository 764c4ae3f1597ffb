/*
 * Registers the six standard control classes with the window layer and works out which siblings of
 * a control form its group. Registration runs through one helper, so the classes differ only in
 * name, window procedure, style bits and cursor. The group search keeps no state: it reads the
 * child list and the WS_GROUP bits anew at each call, so a style change counts from the next call
 * on.
 */
#include "platform/user/controls/control_classes.h"

#include "platform/user/controls/control_constants.h"
#include "platform/user/user_system.h"

namespace platform::user {

namespace {

void addSystemClass(UserSystem& system, const char* name, WNDPROC proc, UINT style, WORD cursor)
{
    auto cls = std::make_shared<WindowClass>();
    cls->name = name;
    cls->style = style;
    cls->proc = proc;
    cls->system = true;
    cls->cursor = system.systemCursor(cursor);
    system.windows().addClass(std::move(cls));
}

}  // namespace

void registerControlClasses(UserSystem& system)
{
    addSystemClass(system, "BUTTON", buttonWindowProc, CS_DBLCLKS | CS_PARENTDC, IDC_ARROW);
    // STATIC goes without CS_DBLCLKS, so a quick second click reaches it as a plain button press,
    // not as a double-click message.
    addSystemClass(system, "STATIC", staticWindowProc, CS_PARENTDC, IDC_ARROW);
    addSystemClass(system, "EDIT", editWindowProc, CS_DBLCLKS | CS_PARENTDC, IDC_IBEAM);
    addSystemClass(system, "LISTBOX", listBoxWindowProc, CS_DBLCLKS | CS_PARENTDC, IDC_ARROW);
    addSystemClass(system, "COMBOBOX", comboBoxWindowProc, CS_DBLCLKS | CS_PARENTDC, IDC_ARROW);
    addSystemClass(system, "SCROLLBAR", scrollBarWindowProc, CS_DBLCLKS | CS_PARENTDC, IDC_ARROW);
}

std::vector<HWND> groupOf(HWND control)
{
    UserSystem& s = UserSystem::current();
    Window* w = s.windows().find(control);
    // A window that is gone or has no parent has no siblings, and the answer is an empty list
    // without even the control itself.
    if (!w || !w->parent)
        return {};
    std::vector<HWND> siblings = s.windows().childrenOf(w->parent);
    size_t at = 0;
    while (at < siblings.size() && siblings[at] != control)
        ++at;
    if (at == siblings.size())
        return {};
    size_t first = at;
    // The walk back starts at the control itself, so a control with WS_GROUP begins its own group.
    // With A (WS_GROUP), B, C (WS_GROUP), D, asking for B gives A, B and asking for C gives C, D.
    while (first > 0) {
        Window* sw = s.windows().find(siblings[first]);
        if (sw && (sw->style & WS_GROUP))
            break;
        --first;
    }
    std::vector<HWND> group{siblings[first]};
    for (size_t i = first + 1; i < siblings.size(); ++i) {
        Window* sw = s.windows().find(siblings[i]);
        if (sw && (sw->style & WS_GROUP))
            break;
        group.push_back(siblings[i]);
    }
    return group;
}

}  // namespace platform::user
