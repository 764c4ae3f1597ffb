// How the standard controls look: one dialog holding every kind of control,
// in the Windows 3.1 look and in the three-dimensional one, as golden
// images a person has looked at; and disabled controls writing grey text.
#include "platform/gdi/gdi.h"
#include "platform/gdi/golden_image.h"
#include "platform/gdi/surface.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/shell/ctl3d.h"
#include "platform/user/controls/scroll_api.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/leftovers.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

constexpr int IDD_EVERY_CONTROL = 100;
constexpr int kDisabledCheck = 116;
constexpr int kDisabledText = 123;
constexpr int kDisabledButton = 170;

constexpr const char* kScript = R"rc(
100 DIALOG 10, 10, 272, 172
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Every control"
FONT 8, "MS Sans Serif"
BEGIN
    GROUPBOX        "&Options", 110, 6, 4, 122, 54
    AUTOCHECKBOX    "&Checked", 111, 12, 16, 58, 10
    AUTOCHECKBOX    "&Unchecked", 112, 12, 28, 58, 10
    CONTROL         "&Mixed", 113, "BUTTON", BS_AUTO3STATE | WS_TABSTOP, 12, 40, 58, 10
    AUTORADIOBUTTON "&Red", 114, 76, 16, 46, 10, WS_GROUP
    AUTORADIOBUTTON "&Blue", 115, 76, 28, 46, 10
    AUTOCHECKBOX    "&Off", 116, 76, 40, 46, 10, WS_DISABLED
    LTEXT           "&Left text", 120, 134, 6, 60, 8
    CTEXT           "Centred", 121, 134, 16, 60, 8
    RTEXT           "Right", 122, 134, 26, 60, 8
    LTEXT           "Disabled", 123, 200, 6, 64, 8, WS_DISABLED
    CONTROL         "", 124, "STATIC", SS_BLACKFRAME, 200, 18, 18, 16
    CONTROL         "", 125, "STATIC", SS_GRAYRECT, 222, 18, 18, 16
    CONTROL         "", 126, "STATIC", SS_GRAYFRAME, 244, 18, 18, 16
    EDITTEXT        130, 134, 40, 130, 12, ES_AUTOHSCROLL
    EDITTEXT        131, 6, 64, 122, 34, ES_MULTILINE | WS_VSCROLL
    LISTBOX         140, 134, 58, 82, 50, LBS_USETABSTOPS | WS_VSCROLL | WS_TABSTOP
    LISTBOX         141, 6, 124, 80, 22, WS_VSCROLL | WS_TABSTOP
    SCROLLBAR       160, 222, 58, 44, 10
    SCROLLBAR       161, 254, 72, 10, 48, SBS_VERT
    COMBOBOX        150, 6, 106, 80, 60, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP
    CONTROL         "", 151, "COMBOBOX", CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 92, 106, 80, 60
    PUSHBUTTON      "&Disabled", 170, 96, 150, 50, 14, WS_DISABLED
    DEFPUSHBUTTON   "OK", IDOK, 154, 150, 50, 14
    PUSHBUTTON      "&Cancel", IDCANCEL, 212, 150, 50, 14
END
)rc";

BOOL quietDialogProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG ? TRUE : FALSE; }

void pumpMessages()
{
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE | PM_NOYIELD)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

// The dialog's controls given the states worth seeing: checked, mixed and
// unchecked boxes, a chosen radio button, a selection in a focused edit,
// more list entries than fit and fewer, chosen combo entries, moved scroll bars.
void fillIn(HWND dialog)
{
    CheckDlgButton(dialog, 111, BST_CHECKED);
    CheckDlgButton(dialog, 113, BST_INDETERMINATE);
    CheckDlgButton(dialog, 114, BST_CHECKED);
    SetDlgItemText(dialog, 131, "First line\r\nSecond line\r\nThird line\r\nFourth line");
    HWND list = GetDlgItem(dialog, 140);
    for (const char* entry :
         {"Alpha\t1", "Beta\t22", "Gamma\t333", "Delta\t4", "Epsilon\t5", "Zeta\t6", "Eta\t7", "Theta\t8"})
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    int16_t stop = 36;
    SendMessage(list, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
    SendMessage(list, LB_SETCURSEL, 1, 0);
    for (const char* entry : {"Fits", "Without a bar"})
        SendDlgItemMessage(dialog, 141, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    for (int id : {150, 151})
        for (const char* entry : {"Fish", "Chips", "Peas"})
            SendDlgItemMessage(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    SendDlgItemMessage(dialog, 150, CB_SETCURSEL, 1, 0);
    SetDlgItemText(dialog, 151, "Mushy peas");
    for (int id : {160, 161}) {
        SetScrollRange(GetDlgItem(dialog, id), SB_CTL, 0, 10, FALSE);
        SetScrollPos(GetDlgItem(dialog, id), SB_CTL, 3, TRUE);
    }
    HWND edit = GetDlgItem(dialog, 130);
    SetWindowText(edit, "Selected words");
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 8));
    pumpMessages();
}

class ControlPaintTest : public ::testing::Test {
protected:
    ControlPaintTest()
    {
        image_.name = "PAINTDLG";
        image_.moduleName = "PAINTDLG";
        image_.resourceScript = kScript;
        image_.resourceFile = "paintdlg.rc";
        platform::Manifest manifest = platform::kernelManifest();
        manifest.module("C:\\WINDOWS\\SYSTEM\\PAINTDLG.DLL", image_);
        platform::install(machine_, manifest);
    }
    void TearDown() override { EXPECT_EQ(platform::user::leftovers(machine_), ""); }

    // Runs body with the test dialog open and filled in; the look is the
    // three-dimensional one when asked for.
    void withDialog(bool threeDimensional, const std::function<void(HWND)>& body)
    {
        machine_.run("main", [&] {
            HINSTANCE module = LoadLibrary("PAINTDLG.DLL");
            ASSERT_GE(module, 32);
            if (threeDimensional) {
                ASSERT_TRUE(Ctl3dRegister(module));
            }
            HWND dialog = CreateDialog(module, MAKEINTRESOURCE(IDD_EVERY_CONTROL), 0, quietDialogProc);
            ASSERT_NE(dialog, 0);
            if (threeDimensional) {
                ASSERT_TRUE(Ctl3dSubclassDlg(dialog, CTL3D_ALL));
            }
            ShowWindow(dialog, SW_SHOW);
            fillIn(dialog);
            body(dialog);
            DestroyWindow(dialog);
            if (threeDimensional)
                Ctl3dUnregister(module);
            FreeLibrary(module);
        });
    }

    platform::Image image_;
    platform::Machine machine_;
};

void expectGolden(HWND dialog, const std::string& name)
{
    auto shot = platform::user::snapshotWindow(dialog);
    ASSERT_NE(shot, nullptr);
    auto result = platform::gdi::compareWithGolden(
        *shot, platform::gdi::sourceTreePath("platform/user/controls/tests/golden/" + name));
    EXPECT_TRUE(result.matches) << result.message;
}

// Push buttons with their bevel (the default one with the thick border),
// boxes and circles checked, mixed and not, a group box's frame under its
// title, aligned texts and the black and grey shapes, an edit's selection,
// a multi-line edit and a list with their bars (a list whose entries fit
// shows none), tabbed list entries with the chosen one highlighted, both kinds of drop-down combo, scroll bars.
TEST_F(ControlPaintTest, EveryControlInTheWindows31Look)
{
    withDialog(false, [](HWND dialog) { expectGolden(dialog, "every-control-3.1.png"); });
}

// The same dialog after CTL3DV2 subclassed it: the button face behind the
// dialog and its statics and buttons, sunken edits, lists, combo fields
// and check boxes, etched group frames.
TEST_F(ControlPaintTest, EveryControlInTheThreeDimensionalLook)
{
    withDialog(true, [](HWND dialog) { expectGolden(dialog, "every-control-3d.png"); });
}

struct InkCount {
    int gray = 0;
    int black = 0;
};

// The text pixels of a control's area in the dialog's picture (`skipLeft`
// leaves a check box's box out; `inset` the frame of a push button).
InkCount inkOf(HWND dialog, int id, int skipLeft, int inset)
{
    auto shot = platform::user::snapshotWindow(dialog);
    RECT d{}, c{};
    GetWindowRect(dialog, &d);
    GetWindowRect(GetDlgItem(dialog, id), &c);
    InkCount ink;
    COLORREF gray = GetSysColor(COLOR_GRAYTEXT);
    COLORREF black = GetSysColor(COLOR_WINDOWTEXT);
    for (int y = c.top - d.top + inset; y < c.bottom - d.top - inset; ++y)
        for (int x = c.left - d.left + skipLeft + inset; x < c.right - d.left - inset; ++x) {
            COLORREF p = shot->at(x, y);
            ink.gray += p == gray;
            ink.black += p == black;
        }
    return ink;
}

// Disabled, a static, a check box and a push button write their text in
// COLOR_GRAYTEXT and nothing in the text colour; enabled again, in the text
// colour and nothing grey.
TEST_F(ControlPaintTest, DisabledControlsWriteGreyText)
{
    struct Row {
        const char* what;
        int id;
        int skipLeft;
        int inset;
    };
    const Row rows[] = {
        {"static text", kDisabledText, 0, 0},
        {"check box", kDisabledCheck, 16, 0},
        {"push button", kDisabledButton, 0, 4},
    };
    withDialog(false, [&](HWND dialog) {
        for (const Row& row : rows) {
            InkCount disabled = inkOf(dialog, row.id, row.skipLeft, row.inset);
            EXPECT_GT(disabled.gray, 0) << row.what << ": no grey text";
            EXPECT_EQ(disabled.black, 0) << row.what << ": black pixels while disabled";
            EnableWindow(GetDlgItem(dialog, row.id), TRUE);
            InkCount enabled = inkOf(dialog, row.id, row.skipLeft, row.inset);
            EXPECT_EQ(enabled.gray, 0) << row.what << ": grey pixels while enabled";
            EXPECT_GT(enabled.black, 0) << row.what << ": no black text while enabled";
        }
    });
}

}  // namespace
