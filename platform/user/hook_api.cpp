/*
 * Forwards each call to the hook table of the current UserSystem and turns its answers into Win16
 * return values.
 */
#include "platform/user/hook_api.h"

#include "platform/user/user_system.h"

using platform::user::UserSystem;

HHOOK SetWindowsHookEx(int type, HOOKPROC proc, HINSTANCE module, HTASK task)
{
    return UserSystem::current().hooks().add(type, proc, module, task);
}

BOOL UnhookWindowsHookEx(HHOOK hook) { return UserSystem::current().hooks().remove(hook) ? TRUE : FALSE; }

LRESULT CallNextHookEx(HHOOK hook, int16_t code, WPARAM wParam, LPARAM lParam)
{
    return UserSystem::current().hooks().callNext(hook, code, wParam, lParam);
}

BOOL CallMsgFilter(MSG* msg, int16_t code)
{
    auto& hooks = UserSystem::current().hooks();
    // A non-zero answer ends the call here, so the WH_MSGFILTER chain does not see a message the
    // system-wide filter took.
    if (hooks.call(WH_SYSMSGFILTER, code, 0, reinterpret_cast<LPARAM>(msg)) != 0)
        return TRUE;
    return hooks.call(WH_MSGFILTER, code, 0, reinterpret_cast<LPARAM>(msg)) != 0 ? TRUE : FALSE;
}
