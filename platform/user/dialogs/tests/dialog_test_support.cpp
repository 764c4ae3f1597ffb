/*
 * Sets up a machine with two installed libraries and runs a test body as its main task, with
 * scripted users in tasks of their own. The fixture's constructor installs the libraries and the
 * bitmap files; run() loads DLGTEST, calls the body, waits for the users and unloads; TearDown()
 * then checks that nothing was left behind. While a dialog is open, recordingDialogProc writes
 * into the DialogLog of the task it runs in, so a test sets watched, codes or handler on that log
 * before it opens the dialog and reads lines afterwards.
 */
#include "platform/user/dialogs/tests/dialog_test_support.h"

#include <algorithm>
#include <sstream>

namespace dialogtest {

namespace {

// The script is plain text and shares nothing with the C++ constants: the three defines and the
// literal numbers 400 to 450 must be kept equal to the IDD_ constants in the header by hand.
constexpr const char* kScript = R"rc(
#define IDD_FORM 100
#define IDD_NOTES 200
#define IDD_LISTS 300

IDD_FORM DIALOG 10, 10, 200, 120
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Form"
FONT 8, "MS Sans Serif"
BEGIN
    LTEXT           "&Name:", 201, 8, 8, 40, 8
    EDITTEXT        101, 50, 6, 100, 12, ES_AUTOHSCROLL
    AUTOCHECKBOX    "&Fish", 102, 8, 24, 60, 10
    PUSHBUTTON      "&Go", 103, 8, 40, 40, 14
    DEFPUSHBUTTON   "OK", IDOK, 100, 100, 40, 14
    PUSHBUTTON      "Cancel", IDCANCEL, 150, 100, 40, 14
END

IDD_NOTES DIALOG 10, 10, 220, 140
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Notes"
BEGIN
    EDITTEXT        301, 8, 8, 200, 30, ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL
    EDITTEXT        302, 8, 44, 200, 30, ES_MULTILINE | ES_AUTOVSCROLL
    AUTORADIOBUTTON "&Red", 311, 8, 80, 50, 10, WS_GROUP | WS_TABSTOP
    AUTORADIOBUTTON "Gr&een", 312, 60, 80, 50, 10
    AUTORADIOBUTTON "&Blue", 313, 112, 80, 50, 10
    EDITTEXT        314, 8, 96, 40, 12, WS_GROUP
    DEFPUSHBUTTON   "OK", IDOK, 120, 120, 40, 14, WS_GROUP
    PUSHBUTTON      "Cancel", IDCANCEL, 170, 120, 40, 14
END

IDD_LISTS DIALOG 10, 10, 300, 160
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Lists"
BEGIN
    LISTBOX         401, 8, 8, 90, 60, LBS_SORT | LBS_NOTIFY | LBS_USETABSTOPS | WS_VSCROLL | WS_TABSTOP
    LISTBOX         402, 104, 8, 90, 60, LBS_MULTIPLESEL | LBS_NOTIFY | WS_VSCROLL | WS_TABSTOP
    LISTBOX         403, 200, 8, 90, 40, WS_VSCROLL | WS_TABSTOP
    COMBOBOX        404, 8, 80, 90, 60, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP
    SCROLLBAR       405, 104, 80, 10, 30, SBS_VERT
    CONTROL         "", 406, "COMBOBOX", CBS_DROPDOWN | CBS_SORT | WS_VSCROLL | WS_TABSTOP, 120, 80, 90, 60
    DEFPUSHBUTTON   "OK", IDOK, 200, 140, 40, 14
    PUSHBUTTON      "Cancel", IDCANCEL, 250, 140, 40, 14
END

400 DIALOG 10, 10, 160, 80
STYLE WS_POPUP | WS_CAPTION
CAPTION "Chatty"
BEGIN
    CONTROL         "", 501, "Chatty", WS_TABSTOP, 8, 8, 60, 12
    EDITTEXT        502, 8, 24, 60, 12
    CONTROL         "", 503, "chatty", 0, 8, 40, 60, 12
    PUSHBUTTON      "Cancel", IDCANCEL, 100, 60, 40, 14
END

410 DIALOG 10, 10, 160, 80
STYLE WS_POPUP | WS_CAPTION
CAPTION "Unknown"
BEGIN
    EDITTEXT        601, 8, 8, 60, 12
    CONTROL         "", 602, "NoSuchClass", WS_TABSTOP, 8, 24, 60, 12
END

420 DIALOG 10, 10, 160, 80
STYLE WS_POPUP | WS_CAPTION
CAPTION "Private"
BEGIN
    CONTROL         "", 603, "ChattyPrivate", WS_TABSTOP, 8, 24, 60, 12
END

430 DIALOG 10, 10, 160, 80
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION
CAPTION "States"
BEGIN
    PUSHBUTTON      "Off", 701, 8, 8, 40, 14, WS_DISABLED
    PUSHBUTTON      "Away", 702, 8, 28, 40, 14, NOT WS_VISIBLE
    PUSHBUTTON      "On", 703, 8, 48, 40, 14
    DEFPUSHBUTTON   "OK", IDOK, 100, 60, 40, 14
    PUSHBUTTON      "Cancel", IDCANCEL, 100, 40, 40, 14
END

440 DIALOG 30, 30, 160, 80
STYLE WS_POPUP | WS_CAPTION | WS_VISIBLE
CAPTION "Modeless"
BEGIN
    EDITTEXT        801, 8, 8, 60, 12
    DEFPUSHBUTTON   "OK", IDOK, 100, 40, 40, 14
    PUSHBUTTON      "Cancel", IDCANCEL, 100, 60, 40, 14
END

450 DIALOG 10, 10, 100, 60
STYLE WS_POPUP | WS_CAPTION
CAPTION "Pictures"
BEGIN
    ICON            QuiraIcon, 901, 8, 8, 18, 20
    ICON            NoSuchIcon, 902, 40, 8, 18, 20
END

ABOUTU BITMAP "aboutu.bmp"
201 BITMAP "missing.bmp"
202 BITMAP "broken.bmp"
QuiraIcon ICON "quira.ico"

1 MENU
BEGIN
    POPUP "&File"
    BEGIN
        MENUITEM "&Open...", 10
        MENUITEM "&Save", 11, GRAYED
        MENUITEM SEPARATOR
        MENUITEM "E&xit", 12
    END
    POPUP "&Research"
    BEGIN
        MENUITEM "&Citation...", 20
        MENUITEM "Open QU&IRA-MERVA", 21
    END
END
)rc";

// A custom control that tells its parent it is there while it is made,
// as the tab switcher asks its dialog for its settings.
LRESULT chattyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The control's id is already set when WM_CREATE arrives, so the parent learns which control
    // is speaking before CreateWindow has returned a handle for it.
    if (message == WM_CREATE)
        SendMessage(GetParent(hwnd), kChattyHello, static_cast<WPARAM>(GetDlgCtrlID(hwnd)), 0);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

BOOL registerChatty(HINSTANCE instance)
{
    // CS_GLOBALCLASS lets a dialog of another module, here DLGTEST, create a "Chatty" control.
    // "ChattyPrivate" is registered from the same structure with the style cleared, so it belongs
    // to the CHATTY module alone and template 420 names a class that its own module does not have.
    WNDCLASS wc{};
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = chattyProc;
    wc.hInstance = instance;
    wc.lpszClassName = "Chatty";
    if (!RegisterClass(&wc))
        return FALSE;
    wc.style = 0;
    wc.lpszClassName = "ChattyPrivate";
    return RegisterClass(&wc) ? TRUE : FALSE;
}

// A 2 x 1 bitmap file: a red and a blue pixel, 24 bits, rows padded to four bytes.
std::string twoPixelBitmap()
{
    // The file size is 14 + 40 + 8 = 62 and the pixels start at 14 + 40 = 54. Two pixels of three
    // bytes make 6, which the row padding brings to 8. Changing the width or the depth means
    // changing these sums and the image size below.
    std::string b;
    // Appends the low bytes of v, lowest first, as the file format wants them: 62 in four bytes
    // becomes 3E 00 00 00.
    auto le = [&b](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    b += "BM";
    le(14 + 40 + 8, 4);
    le(0, 4);
    le(14 + 40, 4);
    le(40, 4);
    le(2, 4);
    le(1, 4);
    le(1, 2);
    le(24, 2);
    le(0, 4);
    le(8, 4);
    le(0, 4);
    le(0, 4);
    le(0, 4);
    le(0, 4);
    // The length is given because the data starts with a zero byte, at which a string built from
    // the bare literal would end.
    b += std::string("\x00\x00\xff\xff\x00\x00\x00\x00", 8);
    return b;
}

}  // namespace

// The log hangs on the running task, so a call from a scripted user's task does not reach the log
// of the task that runs the dialog.
DialogLog& logOfThisTask() { return platform::Task::current()->data<DialogLog>(); }

std::string joined(const std::vector<std::string>& v)
{
    std::string out;
    for (auto& s : v)
        out += (out.empty() ? "" : " ") + s;
    return out;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

BOOL recordingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    DialogLog& log = logOfThisTask();
    // The notification code is in the high word of lParam and is tested for WM_COMMAND alone. With
    // the default codes a click on OK is recorded as "command(1,0)", while an edit control's
    // change notice is left out until a test adds its code.
    bool codeWatched =
        message != WM_COMMAND || std::find(log.codes.begin(), log.codes.end(), HIWORD(lParam)) != log.codes.end();
    // The loop does not stop at a match, so a message listed twice in watched is recorded twice.
    for (UINT w : log.watched)
        if (w == message && codeWatched) {
            // Messages without a case of their own are written by number in hex, so WM_CLOSE would
            // read "0x10".
            std::ostringstream line;
            switch (message) {
            case WM_INITDIALOG: line << "init(" << GetDlgCtrlID(static_cast<HWND>(wParam)) << ")"; break;
            case WM_COMMAND: line << "command(" << wParam << "," << HIWORD(lParam) << ")"; break;
            case kChattyHello: line << "hello(" << wParam << ")"; break;
            default: line << "0x" << std::hex << message; break;
            }
            log.lines.push_back(line.str());
        }
    // Stored before the handler is called, so the handler can already use log.dialog during
    // WM_INITDIALOG. A second dialog with this procedure in the same task replaces the handle.
    if (message == WM_INITDIALOG)
        log.dialog = dialog;
    // An empty optional lets the message go on to the handling below. A value ends it here, even
    // FALSE, so a handler that answers IDOK itself also keeps the dialog from being ended.
    if (log.handler)
        if (auto answer = log.handler(dialog, message, wParam, lParam))
            return *answer;
    // TRUE leaves the first focus to the dialog manager; FALSE tells it that the procedure has set
    // the focus itself.
    if (message == WM_INITDIALOG)
        return log.initAnswer;
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
        EndDialog(dialog, static_cast<int>(wParam));
        return TRUE;
    }
    return FALSE;
}

DialogTest::DialogTest()
{
    dialogs_.name = "DLGTEST";
    dialogs_.moduleName = "DLGTEST";
    dialogs_.resourceScript = kScript;
    dialogs_.resourceFile = "dlgtest.rc";
    chatty_.name = "CHATTY";
    chatty_.moduleName = "CHATTY";
    chatty_.libMain = registerChatty;
    // Both images must be filled in before they are entered here, and install() comes last, once
    // the manifest is complete. The script also names missing.bmp, which is not put on the drive,
    // and broken.bmp, which holds plain text, so that loading can be seen to fail in both ways.
    platform::Manifest manifest = platform::kernelManifest();
    manifest.module("C:\\WINDOWS\\SYSTEM\\DLGTEST.DLL", dialogs_);
    manifest.module("C:\\WINDOWS\\SYSTEM\\CHATTY.DLL", chatty_);
    bitmapFile_ = twoPixelBitmap();
    manifest.text("C:\\WINDOWS\\SYSTEM\\aboutu.bmp", bitmapFile_);
    manifest.text("C:\\WINDOWS\\SYSTEM\\broken.bmp", "not a bitmap");
    platform::install(machine, manifest);
}

void DialogTest::TearDown()
{
    // These are EXPECT checks, so one kind of leftover does not hide the next. A test body has to
    // destroy its windows and menus and give back its device contexts before it returns.
    EXPECT_EQ(platform::user::leftovers(machine), "");
    EXPECT_EQ(machine.accounting().live(platform::Counted::Global), 0) << "global blocks left";
    EXPECT_EQ(machine.accounting().live(platform::Counted::GdiObject), 0) << "fonts or other drawing objects left";
    EXPECT_EQ(machine.accounting().live(platform::Counted::DeviceContext), 0) << "device contexts left";
}

void DialogTest::run(const std::function<void(HINSTANCE)>& body)
{
    machine.run("main", [&] {
        // LoadLibrary reports failure with a value below 32. The assertion leaves just this
        // lambda, so the body is skipped and the main task ends normally.
        HINSTANCE module = LoadLibrary("DLGTEST.DLL");
        ASSERT_GE(module, 32) << "the test dialogs did not load";
        body(module);
        // The users may still be sending keys to windows of the module, so they must end before
        // the library is freed.
        finishUsers();
        FreeLibrary(module);
    });
}

std::string DialogTest::runFailing(const std::function<void(HINSTANCE)>& body)
{
    try {
        run(body);
    } catch (const std::exception& e) {
        // An exception out of run() skips finishUsers() and FreeLibrary(), so the tasks still
        // alive are ended here, before TearDown() counts what is left.
        machine.scheduler().terminateAll();
        return e.what();
    }
    return "";
}

void DialogTest::user(std::function<void(platform::user::ScriptedUser&, platform::user::DialogSteps&)> fn)
{
    // The handle is kept for finishUsers(). run() waits for the users after the body has returned,
    // so a function that captures locals of the body by reference must be done with them by then,
    // or the body must call finishUsers() itself.
    users_.push_back(platform::user::startUser(machine, [fn = std::move(fn)](platform::user::ScriptedUser& u) {
                         platform::user::DialogSteps steps(u);
                         fn(u, steps);
                     }).handle());
}

void DialogTest::finishUsers()
{
    platform::user::pumpUntilEnded(users_);
    // Emptied so that a test may call this early and run() can call it again without waiting for
    // tasks that have ended.
    users_.clear();
}

}  // namespace dialogtest
