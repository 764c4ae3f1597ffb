// A dialog of the framework (in place of the MFC 2.x dialog class): made
// from a template of the module's resources, modal (doModal) or modeless
// (create), with a handler table for commands, notifications and any other
// message, OnInitDialog, OnOK and OnCancel, and data exchange between the
// controls and the object's fields.
//
// The object is joined to its window from the dialog's first message, so
// the handler table also hears what the dialog's controls send it while
// they are made, before WM_INITDIALOG (a tab switcher asking for its tabs,
// a spin control's buddy). A handler that answers a value returns it; the
// framework hands it back through DWL_MSGRESULT.
//
// The object must outlive its window; a modeless dialog's window is
// destroyed with the object at the latest.
#pragma once

#include "platform/afx/data_exchange.h"
#include "platform/user/user_types.h"

#include <functional>
#include <map>
#include <utility>

namespace afx {

class Dialog {
public:
    Dialog(HINSTANCE instance, WORD templateId, HWND parent = 0);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // The dialog's result (EndDialog's value), -1 when it could not be made.
    int doModal();
    // A modeless dialog; false when it could not be made.
    bool create();
    void destroy();

    HWND hwnd() const { return hwnd_; }
    HWND parent() const { return parent_; }
    HWND item(int id) const;
    void endDialog(int result);
    // Controls to fields (saving) or fields to controls; false when a
    // field's check failed (the check has told the user).
    bool updateData(bool saving);

    // Handlers, registered by the derived dialog (usually in its constructor).
    using CommandHandler = std::function<void()>;
    using MessageHandler = std::function<LRESULT(WPARAM, LPARAM)>;
    // WM_COMMAND from a control or menu with this id and BN_CLICKED (0).
    void onCommand(WORD id, CommandHandler handler);
    // WM_COMMAND from control `id` with this notification code.
    void onNotify(WORD id, WORD code, CommandHandler handler);
    // Any other message; the handler's value is the message's answer.
    void onMessage(UINT message, MessageHandler handler);

protected:
    // TRUE puts the focus on the first tab stop. The default exchanges the
    // fields into the controls.
    virtual BOOL onInitDialog();
    // The defaults end the dialog: OK after saving the fields (a failed
    // check keeps it open), Cancel at once.
    virtual void onOK();
    virtual void onCancel();
    virtual void exchange(DataExchange& dx) { (void)dx; }
    // After the window of a modeless dialog is gone.
    virtual void afterDestroy() {}

private:
    friend BOOL dialogProcedure(HWND, UINT, WPARAM, LPARAM);
    BOOL dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void bind(HWND hwnd);
    void unbind();

    HINSTANCE instance_;
    WORD templateId_;
    HWND parent_;
    HWND hwnd_ = 0;
    bool modal_ = false;
    std::map<WORD, CommandHandler> commands_;
    std::map<std::pair<WORD, WORD>, CommandHandler> notifications_;
    std::map<UINT, MessageHandler> messages_;
};

// The dialog procedure of every framework dialog.
BOOL dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace afx
