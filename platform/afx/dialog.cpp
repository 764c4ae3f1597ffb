#include "platform/afx/dialog.h"

#include "platform/kernel/machine.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/message_api.h"
#include "platform/user/window_api.h"

#include <map>

namespace afx {

namespace {

// A task's framework dialogs: the one being made (joined to the first new
// window its procedure hears from) and those joined to their windows.
struct DialogWindows {
    Dialog* pending = nullptr;
    std::map<HWND, Dialog*> byWindow;
};

DialogWindows& windows() { return platform::Task::current()->data<DialogWindows>(); }

}  // namespace

Dialog::Dialog(HINSTANCE instance, WORD templateId, HWND parent)
    : instance_(instance), templateId_(templateId), parent_(parent)
{}

Dialog::~Dialog()
{
    // The derived part is already gone here, so WM_NCDESTROY reaches the base's empty
    // afterDestroy. A dialog that relies on its own afterDestroy has to be closed with destroy()
    // before it is deleted.
    if (hwnd_ && IsWindow(hwnd_) && !modal_)
        DestroyWindow(hwnd_);
    unbind();
    if (platform::Task::current()) {
        auto& w = windows();
        if (w.pending == this)
            w.pending = nullptr;
    }
}

void Dialog::bind(HWND hwnd)
{
    hwnd_ = hwnd;
    windows().byWindow[hwnd] = this;
}

void Dialog::unbind()
{
    if (hwnd_ && platform::Task::current()) {
        auto& w = windows();
        auto it = w.byWindow.find(hwnd_);
        if (it != w.byWindow.end() && it->second == this)
            w.byWindow.erase(it);
    }
    hwnd_ = 0;
}

int Dialog::doModal()
{
    modal_ = true;
    windows().pending = this;
    int result = DialogBoxParam(instance_, MAKEINTRESOURCE(templateId_), parent_, dialogProcedure,
                                reinterpret_cast<LPARAM>(this));
    // The slot is still taken only when no message reached the procedure. Left in place, it would
    // join this object to the next dialog's window.
    if (windows().pending == this)
        windows().pending = nullptr;
    unbind();
    return result;
}

bool Dialog::create()
{
    modal_ = false;
    windows().pending = this;
    HWND h = CreateDialogParam(instance_, MAKEINTRESOURCE(templateId_), parent_, dialogProcedure,
                               reinterpret_cast<LPARAM>(this));
    if (windows().pending == this)
        windows().pending = nullptr;
    return h != 0;
}

void Dialog::destroy()
{
    if (hwnd_ && IsWindow(hwnd_))
        DestroyWindow(hwnd_);
}

HWND Dialog::item(int id) const { return GetDlgItem(hwnd_, id); }

void Dialog::endDialog(int result)
{
    if (modal_)
        EndDialog(hwnd_, result);
    else
        destroy();
}

bool Dialog::updateData(bool saving)
{
    DataExchange dx(hwnd_, saving);
    exchange(dx);
    return !dx.failed();
}

void Dialog::onCommand(WORD id, CommandHandler handler) { commands_[id] = std::move(handler); }
void Dialog::onNotify(WORD id, WORD code, CommandHandler handler) { notifications_[{id, code}] = std::move(handler); }
void Dialog::onMessage(UINT message, MessageHandler handler) { messages_[message] = std::move(handler); }

BOOL Dialog::onInitDialog()
{
    updateData(false);
    return TRUE;
}

void Dialog::onOK()
{
    if (updateData(true))
        endDialog(IDOK);
}

void Dialog::onCancel() { endDialog(IDCANCEL); }

BOOL Dialog::dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto it = messages_.find(message);
        if (it != messages_.end())
            it->second(wParam, lParam);
        return onInitDialog();
    }
    if (message == WM_COMMAND) {
        WORD id = static_cast<WORD>(wParam);
        WORD code = HIWORD(lParam);
        if (auto it = notifications_.find({id, code}); it != notifications_.end()) {
            it->second();
            return TRUE;
        }
        if (code == BN_CLICKED)
            if (auto it = commands_.find(id); it != commands_.end()) {
                it->second();
                return TRUE;
            }
        if (code == BN_CLICKED && id == IDOK) {
            onOK();
            return TRUE;
        }
        if (code == BN_CLICKED && id == IDCANCEL) {
            onCancel();
            return TRUE;
        }
    }
    auto it = messages_.find(message);
    if (it == messages_.end())
        return FALSE;
    HWND self = hwnd_;
    LRESULT result = it->second(wParam, lParam);
    if (platform::user::dialogAnswersDirectly(message))
        return static_cast<BOOL>(result);
    if (IsWindow(self))
        SetWindowLong(self, DWL_MSGRESULT, result);
    return TRUE;
}

BOOL dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto& w = windows();
    Dialog* d = nullptr;
    if (auto it = w.byWindow.find(dialog); it != w.byWindow.end())
        d = it->second;
    if (!d && message == WM_INITDIALOG)
        d = reinterpret_cast<Dialog*>(lParam);
    // Messages before WM_INITDIALOG do not carry the object's address, so the pending slot is the
    // only link to it.
    if (!d && w.pending)
        d = w.pending;
    if (!d)
        return FALSE;
    if (d->hwnd_ != dialog) {
        // The slot is freed before any handler runs, because a handler may open another dialog
        // that needs it.
        if (w.pending == d)
            w.pending = nullptr;
        d->bind(dialog);
    }
    if (message == WM_NCDESTROY) {
        bool modeless = !d->modal_;
        // Unbinding comes first, so afterDestroy finds hwnd() at 0.
        d->unbind();
        if (modeless)
            d->afterDestroy();
        return FALSE;
    }
    return d->dispatch(message, wParam, lParam);
}

}  // namespace afx
