/*
 * Keeps the dialog records of the current machine and registers the window classes the platform
 * supplies. Each record is stored under its window number together with the window layer's own
 * record of that window, and find compares the two before it hands anything out. The free
 * functions at the end answer from the same find, so a stale record counts as no dialog.
 */
#include "platform/user/dialogs/dialog_manager.h"

#include "platform/kernel/machine.h"
#include "platform/user/controls/control_classes.h"
#include "platform/user/mdi/mdi_api.h"
#include "platform/user/user_system.h"

namespace platform::user {

void registerPlatformClasses(UserSystem& system)
{
    registerControlClasses(system);
    registerDialogClass(system);
    registerMdiClass(system);
}

DialogManager& dialogManager() { return Machine::current().service<DialogManager>(); }

DialogInfo& DialogManager::add(HWND hwnd)
{
    auto info = std::make_unique<DialogInfo>();
    info->hwnd = hwnd;
    info->record = UserSystem::of(machine_).windows().find(hwnd);
    DialogInfo& ref = *info;
    // Moving the pointer leaves the DialogInfo where it is, so ref stays valid. A record already
    // stored under this number is destroyed here.
    dialogs_[hwnd] = std::move(info);
    return ref;
}

DialogInfo* DialogManager::find(HWND hwnd)
{
    auto it = dialogs_.find(hwnd);
    if (it == dialogs_.end())
        return nullptr;
    // A window number a vanished dialog left behind may belong to another
    // window by now.
    if (UserSystem::of(machine_).windows().find(hwnd) != it->second->record) {
        dialogs_.erase(it);
        return nullptr;
    }
    return it->second.get();
}

void DialogManager::fail(const std::string& why)
{
    lastError_ = why;
    machine_.events().record({"error", {{"source", "dialog"}, {"text", why}}});
}

}  // namespace platform::user

namespace platform::user {

std::string lastDialogError() { return dialogManager().lastError(); }

WORD dialogTemplateOf(HWND dialog)
{
    DialogInfo* info = dialogManager().find(dialog);
    return info ? info->templateId : WORD{0};
}

bool isDialog(HWND hwnd) { return dialogManager().find(hwnd) != nullptr; }

}  // namespace platform::user
