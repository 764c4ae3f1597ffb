// The application framework: dialogs with handler tables and data
// exchange, control subclasses, the application object, the file dialog.
#include "platform/afx/application.h"
#include "platform/afx/control_subclass.h"
#include "platform/afx/dialog.h"
#include "platform/afx/file_dialog.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/kernel.h"
#include "platform/kernel/machine.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/dialogs/dialog_steps.h"
#include "platform/user/leftovers.h"
#include "platform/user/user.h"

#include <gtest/gtest.h>

#include <filesystem>

using platform::user::DialogSteps;
using platform::user::MessageBoxSeen;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

namespace {

// Sent by the Talker control to its dialog while the control is still being created, which is
// before WM_INITDIALOG.
constexpr UINT kTalkerHello = WM_USER + 60;

// WS_GROUP on 104 and again on 106 bounds the radio group to 104 and 105. Dialog 200 needs
// WS_VISIBLE because a modeless dialog is not shown by itself, while a modal one such as 100 is.
constexpr const char* kScript = R"rc(
100 DIALOG 10, 10, 200, 120
STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Afx"
BEGIN
    CONTROL         "", 50, "Talker", 0, 8, 100, 20, 10
    EDITTEXT        101, 50, 6, 100, 12, ES_AUTOHSCROLL
    EDITTEXT        102, 50, 22, 40, 12
    AUTOCHECKBOX    "&Fish", 103, 8, 40, 60, 10
    AUTORADIOBUTTON "&One", 104, 8, 54, 40, 10, WS_GROUP | WS_TABSTOP
    AUTORADIOBUTTON "&Two", 105, 50, 54, 40, 10
    COMBOBOX        106, 8, 70, 80, 60, CBS_DROPDOWNLIST | WS_TABSTOP | WS_GROUP
    PUSHBUTTON      "&Count", 107, 100, 70, 40, 14, WS_GROUP
    DEFPUSHBUTTON   "OK", IDOK, 100, 100, 40, 14
    PUSHBUTTON      "Cancel", IDCANCEL, 150, 100, 40, 14
END

200 DIALOG 30, 30, 120, 50
STYLE WS_POPUP | WS_CAPTION | WS_VISIBLE
CAPTION "Tool"
BEGIN
    EDITTEXT        201, 8, 8, 60, 12
    PUSHBUTTON      "Cancel", IDCANCEL, 70, 30, 40, 14
END
)rc";

// Speaks up during WM_CREATE, the earliest point at which a control can reach its parent with its
// own id.
LRESULT talkerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        SendMessage(GetParent(hwnd), kTalkerHello, static_cast<WPARAM>(GetDlgCtrlID(hwnd)), 0);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// The fields of the test dialog.
struct Form {
    std::string name = "Ada";
    int copies = 3;
    int fish = 1;
    // Position 1 is the second button of the group, control 105.
    int choice = 1;
    // "Word" is also the beginning of "WordPerfect"; the exchange picks "Word" because that entry
    // is added to the list first.
    std::string application = "Word";
};

// Records what its handlers hear and in which order, and exchanges its controls with a Form owned
// by the test, which has to outlive it.
class FormDialog : public afx::Dialog {
public:
    FormDialog(HINSTANCE instance, Form& form) : Dialog(instance, 100), form_(form)
    {
        onMessage(kTalkerHello, [this](WPARAM id, LPARAM) {
            // The " unjoined" mark would show that the handler ran before the object knew its
            // window.
            heard.push_back("hello(" + std::to_string(id) + ")" + (hwnd() ? "" : " unjoined"));
            return LRESULT{77};
        });
        onCommand(107, [this] { ++counted; });
        // Loading the field can count as a change too, not only the user's typing.
        onNotify(101, EN_CHANGE, [this] { ++nameChanges; });
    }

    std::vector<std::string> heard;
    int counted = 0;
    int nameChanges = 0;

protected:
    BOOL onInitDialog() override
    {
        heard.push_back("init");
        for (const char* app : {"Ami Pro", "Word", "WordPerfect"})
            SendDlgItemMessage(hwnd(), 106, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(app));
        // The entries have to be in the combo box before this call, which loads the fields;
        // otherwise there would be no "Word" to select.
        return Dialog::onInitDialog();
    }
    void exchange(afx::DataExchange& dx) override
    {
        dx.text(101, form_.name, 8);
        // An entry outside 1 to 9 stops the saving here: the name is already stored, while the
        // check box, the radio group and the combo box are not read.
        dx.number(102, form_.copies, 1, 9);
        dx.check(103, form_.fish);
        dx.radio(104, form_.choice);
        dx.selectionText(106, form_.application);
    }

private:
    Form& form_;
};

// An edit that takes digits only, as a numeric field does.
class DigitsOnly : public afx::ControlSubclass {
public:
    int refused = 0;

protected:
    LRESULT windowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Characters below the space, such as Backspace, pass through so that editing still works.
        if (message == WM_CHAR && wParam >= ' ' && (wParam < '0' || wParam > '9')) {
            ++refused;
            return 0;
        }
        return callPrevious(message, wParam, lParam);
    }
};

// A program whose only window is a modeless dialog: the dialog is made in initInstance, its end
// posts the quit message, and exitInstance supplies the exit code.
class ToolApplication : public afx::Application {
public:
    explicit ToolApplication(std::string& typed) : typed_(typed) {}
    bool initInstance() override
    {
        dialog_ = std::make_unique<ToolDialog>(instance(), typed_);
        if (!dialog_->create())
            return false;
        // Without this the message loop would not offer keys to IsDialogMessage, and Tab and Esc
        // would not work as dialog keys.
        addModeless(dialog_->hwnd());
        return true;
    }
    int exitInstance() override
    {
        dialog_.reset();
        // Not zero, so that it replaces the quit code 0 in runProgram's result.
        return 5;
    }

private:
    class ToolDialog : public afx::Dialog {
    public:
        ToolDialog(HINSTANCE instance, std::string& typed) : Dialog(instance, 200), typed_(typed) {}

    protected:
        void onCancel() override
        {
            char buffer[32] = {};
            // The text has to be read before destroy(), since the edit goes with the dialog.
            GetDlgItemText(hwnd(), 201, buffer, sizeof buffer);
            typed_ = buffer;
            destroy();
        }
        // Ends the application's message loop, which would otherwise go on waiting once the window
        // is gone.
        void afterDestroy() override { PostQuitMessage(0); }

    private:
        std::string& typed_;
    };
    std::string& typed_;
    std::unique_ptr<ToolDialog> dialog_;
};

class AfxTest : public ::testing::Test {
protected:
    AfxTest()
    {
        image_.name = "AFXTEST";
        image_.moduleName = "AFXTEST";
        image_.resourceScript = kScript;
        image_.resourceFile = "afxtest.rc";
        platform::Manifest manifest = platform::kernelManifest();
        manifest.module("C:\\WINDOWS\\SYSTEM\\AFXTEST.DLL", image_);
        platform::install(machine, manifest);
    }
    // A test also fails when leftovers() reports anything, so what a body creates has to be gone
    // by its end.
    void TearDown() override { EXPECT_EQ(platform::user::leftovers(machine), ""); }

    void run(const std::function<void(HINSTANCE)>& body, std::function<void(ScriptedUser&, DialogSteps&)> act)
    {
        machine.run("main", [&] {
            HINSTANCE module = LoadLibrary("AFXTEST.DLL");
            ASSERT_GE(module, 32);
            WNDCLASS wc{};
            wc.style = CS_GLOBALCLASS;
            wc.lpfnWndProc = talkerProc;
            wc.hInstance = module;
            wc.lpszClassName = "Talker";
            RegisterClass(&wc);
            HTASK user = platform::user::startUser(machine, [act](ScriptedUser& u) {
                             DialogSteps steps(u);
                             act(u, steps);
                         }).handle();
            body(module);
            while (IsTask(user)) {
                MSG msg;
                if (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
                    TranslateMessage(&msg);
                    DispatchMessage(&msg);
                }
            }
            UnregisterClass("Talker", module);
            FreeLibrary(module);
        });
    }

    platform::Image image_;
    platform::Machine machine;
};

}  // namespace

TEST_F(AfxTest, ADialogsHandlerTableHearsItsControlsBeforeInitAndItsCommandsAfter)
{
    Form form;
    int result = 0;
    std::vector<std::string> heard;
    int counted = 0, nameChanges = 0;
    std::vector<std::string> shown;
    run(
        [&](HINSTANCE module) {
            FormDialog dialog(module, form);
            result = dialog.doModal();
            // The results are copied out because the dialog object ends with this body.
            heard = dialog.heard;
            counted = dialog.counted;
            nameChanges = dialog.nameChanges;
        },
        [&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse("[DIALOG:100]"));
            // Read before the user changes anything. Control 105 is expected to be checked because
            // choice starts at 1.
            shown = {steps.text(d, 101), steps.text(d, 102), std::to_string(steps.checkState(d, 103)),
                     std::to_string(steps.checkState(d, 105)), steps.selection(d, 106)};
            steps.click(d, 107);
            steps.click(d, 107);
            steps.typeInto(d, 101, "Grace Hopper");  // the field takes 8 characters
            steps.check(d, 103, false);
            steps.click(d, 104);
            steps.chooseEntry(d, 106, "Ami");
            steps.click(d, IDOK);
        });
    EXPECT_EQ(result, IDOK);
    // The greeting comes before "init" and without the unjoined mark, so the object was bound by a
    // message earlier than WM_INITDIALOG.
    EXPECT_EQ(heard, (std::vector<std::string>{"hello(50)", "init"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"Ada", "3", "1", "1", "Word"})) << "the fields went into the controls";
    EXPECT_EQ(counted, 2);
    // Each of the 8 characters kept is a change; loading or clearing the field may add more, so
    // the count is only a lower bound.
    EXPECT_GE(nameChanges, 8);
    // The edit drops the last four of the twelve characters typed.
    EXPECT_EQ(form.name, "Grace Ho");
    EXPECT_EQ(form.fish, 0);
    EXPECT_EQ(form.choice, 0);
    EXPECT_EQ(form.application, "Ami Pro");
}

// The first OK reads 12, which is over the limit 9, so updateData returns false and endDialog is
// not called. The second OK reads 7 and closes the dialog with IDOK.
TEST_F(AfxTest, AFailedCheckKeepsTheDialogOpenWithTheFocusOnTheField)
{
    Form form;
    int result = 0;
    MessageBoxSeen told;
    int focusAfter = 0;
    run(
        [&](HINSTANCE module) {
            FormDialog dialog(module, form);
            result = dialog.doModal();
        },
        [&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse("[DIALOG:100]"));
            steps.typeInto(d, 102, "12");
            steps.click(d, IDOK);
            told = steps.answerMessageBox("OK");
            focusAfter = steps.focusedControl(d);
            steps.typeInto(d, 102, "7");
            steps.click(d, IDOK);
        });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(told.text, "Enter a whole number from 1 to 9.");
    // fail takes the caption from the dialog's own title.
    EXPECT_EQ(told.caption, "Afx");
    EXPECT_EQ(focusAfter, 102);
    EXPECT_EQ(form.copies, 7);
}

TEST_F(AfxTest, AControlSubclassSeesTheControlsMessagesFirst)
{
    int refused = 0;
    std::string typed;
    bool restored = false;
    run(
        [&](HINSTANCE module) {
            Form form;
            FormDialog dialog(module, form);
            DigitsOnly digits;
            // The controls exist by the time WM_INITDIALOG arrives, so the edit can be attached
            // here; the 0 returned is not used.
            dialog.onMessage(WM_INITDIALOG, [&](WPARAM, LPARAM) {
                digits.attach(dialog.hwnd(), 102);
                return LRESULT{0};
            });
            // Registering 107 again replaces the counting handler set in FormDialog's constructor.
            dialog.onCommand(107, [&] {
                char buffer[16] = {};
                GetDlgItemText(dialog.hwnd(), 102, buffer, sizeof buffer);
                typed = buffer;
                HWND edit = dialog.item(102);
                digits.detach();
                // Compared while the edit still exists, which shows that detach itself took the
                // shared procedure out, not the end of the window.
                restored = reinterpret_cast<WNDPROC>(GetWindowLong(edit, GWL_WNDPROC)) != afx::subclassProcedure;
            });
            dialog.doModal();
            refused = digits.refused;
        },
        [&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitActive(WindowQuery::parse("[DIALOG:100]"));
            steps.typeInto(d, 102, "4x2!");
            steps.click(d, 107);
            // Cancel skips the saving, so 42 in a field limited to 1 to 9 brings up no message
            // box.
            steps.click(d, IDCANCEL);
        });
    EXPECT_EQ(typed, "42");
    // Of "4x2!" the x and the exclamation mark are refused, leaving "42".
    EXPECT_EQ(refused, 2);
    EXPECT_TRUE(restored);
}

TEST_F(AfxTest, TheApplicationRunsItsLoopForAModelessDialogAndExits)
{
    std::string typed;
    int code = 0;
    run(
        [&](HINSTANCE module) {
            ToolApplication app(typed);
            code = app.runProgram(module, const_cast<LPSTR>("/x"), SW_SHOWNORMAL);
            EXPECT_EQ(app.commandLine(), "/x");
        },
        [&](ScriptedUser& u, DialogSteps&) {
            u.waitActive(WindowQuery::parse("[DIALOG:200]"));
            // Tab leaves the edit and Shift+Tab comes back with its text selected, so "ok"
            // replaces "tab". Esc then arrives as IDCANCEL, and onCancel stores the text and
            // closes the window.
            u.send("tab{TAB}+{TAB}ok{ESC}");
        });
    EXPECT_EQ(typed, "ok") << "Tab and Shift+Tab went through IsDialogMessage and selected the text";
    // The loop ends with 0 from PostQuitMessage, and exitInstance's 5 takes its place.
    EXPECT_EQ(code, 5);
}

TEST_F(AfxTest, TheFileDialogTakesBarSeparatedFilters)
{
    // The folder has to exist on the machine's drive C before the dialog is asked to start in it.
    std::filesystem::create_directories(machine.root() / "c" / "DOCS");
    int result = 0;
    std::string path, name;
    run(
        [&](HINSTANCE) {
            afx::FileDialog save(false, "", "", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                                 "WordPerfect 6 Documents (*.wpd)|*.wpd|All Files (*.*)|*.*||");
            save.title = "Enter Filename for CASE";
            save.initialDirectory = "C:\\DOCS";
            result = save.doModal();
            path = save.pathName();
            name = save.fileName();
        },
        [&](ScriptedUser& u, DialogSteps& steps) {
            HWND d = u.waitWindow(WindowQuery::parse("[CLASS:#32770; TITLE:Enter Filename for CASE]"));
            // The list shows the descriptions only, and the closing "||" adds no empty third
            // entry.
            EXPECT_EQ(steps.entries(d, kFileTypeCombo),
                      (std::vector<std::string>{"WordPerfect 6 Documents (*.wpd)", "All Files (*.*)"}));
            // The name is typed without a folder; the full path in the result comes from the
            // initial directory.
            steps.enterFileName("case1.wpd");
        });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(path, "C:\\DOCS\\case1.wpd");
    EXPECT_EQ(name, "case1.wpd");
    // The length 7 is given because the text contains NULs: A, NUL, the four characters' worth of
    // pattern and end mark "*.a" plus NUL, and one closing NUL. Built without a length, the string
    // would stop after the A.
    EXPECT_EQ(afx::fileFilter("A|*.a||"), std::string("A\0*.a\0\0", 7));
}
