// Win16 dialog functions: dialogs from a module's resource templates, the
// dialog manager's keyboard handling, dialog item helpers and message
// boxes.
//
// A modal dialog disables its owner (walked up to its top-level window),
// runs its own message loop (see modal_loop.h) and shows itself once its
// queue first goes empty; EndDialog re-enables the owner. A dialog
// procedure answers TRUE for a message it handled; for messages that carry
// a value it stores the value with SetWindowLong(DWL_MSGRESULT), except
// for WM_INITDIALOG, WM_CTLCOLOR, WM_COMPAREITEM, WM_VKEYTOITEM,
// WM_CHARTOITEM and WM_QUERYDRAGICON, whose value is the return value.
//
// Failures: DialogBoxParam returns -1 and CreateDialogParam 0 when the
// template is missing or a control cannot be made (an unknown class, a
// creation a hook or the control refused); the reason is in
// lastDialogError() and in the machine's event log (kind "error", source
// "dialog").
#pragma once

#include "platform/resources/command_ids.h"
#include "platform/resources/resource_script.h"
#include "platform/resources/style_constants.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/dialogs/dialog_units.h"
#include "platform/user/user_types.h"

#include <string>

using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);

// Dialog window words; DWL_DLGPROC and DWL_USER hold pointer-sized values.
constexpr int DWL_MSGRESULT = 0;
constexpr int DWL_DLGPROC = 4;
constexpr int DWL_USER = 8;
constexpr int DLGWINDOWEXTRA = 30;

// Dialog messages.
constexpr UINT DM_GETDEFID = WM_USER + 0;
constexpr UINT DM_SETDEFID = WM_USER + 1;
constexpr WORD DC_HASDEFID = 0x534B;

// MessageBox styles (the icon styles are in winuser_constants.h).
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONMASK = 0x00F0;
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_DEFMASK = 0x0F00;
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;
constexpr UINT MB_NOFOCUS = 0x8000;

int DialogBoxParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param);
int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc);
HWND CreateDialogParam(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc, LPARAM param);
HWND CreateDialog(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC proc);
// FALSE when the window is not a dialog.
BOOL EndDialog(HWND dialog, int result);
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Handles (translates and dispatches) a message for the dialog or one of
// its controls: Tab, arrows, Enter, Esc and mnemonics. FALSE when the
// message is for another window.
BOOL IsDialogMessage(HWND dialog, MSG* msg);

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text);
int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned);
// Leading blanks, an optional "-" when signed, decimal digits and trailing
// blanks; anything else, or a value beyond 16 bits, gives 0 with
// *translated FALSE.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned);
void CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
void CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
// Dialog units to pixels in the dialog's font.
void MapDialogRect(HWND dialog, RECT* rect);

// The answer (IDOK...), 0 when the box could not be shown. Logged in the
// machine's event log as kind "msgbox" with caption, text, style and answer.
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style);

namespace platform::user {

// Builds a dialog from a template the platform holds itself (message
// boxes, the file dialogs); `filterCode` is what the modal loop tells
// WH_MSGFILTER (MSGF_DIALOGBOX, MSGF_MESSAGEBOX).
int dialogBoxFromTemplate(HINSTANCE instance, const DialogTemplate& tmpl, HWND owner, DLGPROC proc, LPARAM param,
                          int filterCode);
HWND createDialogFromTemplate(HINSTANCE instance, const DialogTemplate& tmpl, HWND owner, DLGPROC proc, LPARAM param);
// Why the last dialog of this machine could not be made ("" when it could).
std::string lastDialogError();
// The template id a dialog was made from (0: none or a named template).
WORD dialogTemplateOf(HWND dialog);
bool isDialog(HWND hwnd);

// The messages whose answer is the dialog procedure's own return value
// rather than DWL_MSGRESULT (WM_INITDIALOG, WM_CTLCOLOR, WM_COMPAREITEM,
// WM_VKEYTOITEM, WM_CHARTOITEM, WM_QUERYDRAGICON).
bool dialogAnswersDirectly(UINT message);

}  // namespace platform::user
