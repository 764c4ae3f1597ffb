/*
 * Holds Word's open documents and carries out what menus, keyboard, macros and DDE ask of the
 * active one. Editing methods change that document and then call changed, which refreshes the
 * title, brings the cursor into view and repaints. Operations that can fail return an empty string
 * for success and a reason otherwise, and hand the reason on, as from save through saveAs and
 * saveDocument to closeDocument. Between calls the document list is never empty, which active()
 * relies on.
 */
#include "standins/wordproc/word_processor.h"

#include "standins/wordproc/clipboard_text.h"
#include "standins/wordproc/document_file.h"
#include "standins/wordproc/macro_dialog.h"
#include "standins/wordproc/word_resource_ids.h"
#include "standins/wordproc/wordproc_program.h"
#include "standins/wordproc/quira_menu.h"

#include "standins/common/macro_language.h"

#include "platform/kernel/crt.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/machine.h"
#include "platform/shell/commdlg.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/menu_resources.h"
#include "platform/user/user.h"

#include <algorithm>
#include <cctype>

namespace standin::wordproc {

namespace {

// Ctrl with a letter arrives as a character whose code is the letter's place in the alphabet: C is
// 3, V is 22 (0x16), X is 24 (0x18).
constexpr unsigned char kCtrlA = 0x01;
constexpr unsigned char kCtrlC = 0x03;
constexpr unsigned char kCtrlV = 0x16;
constexpr unsigned char kCtrlX = 0x18;

// The menu bar of word.rc and its commands.
constexpr WORD kWordMenu = IDM_WORD;
enum Command : WORD {
    kFileNew = IDM_FILE_NEW,
    kFileOpen = IDM_FILE_OPEN,
    kFileClose = IDM_FILE_CLOSE,
    kFileSave = IDM_FILE_SAVE,
    kFileSaveAs = IDM_FILE_SAVE_AS,
    kFileExit = IDM_FILE_EXIT,
    kEditCut = IDM_EDIT_CUT,
    kEditCopy = IDM_EDIT_COPY,
    kEditPaste = IDM_EDIT_PASTE,
    kEditSelectAll = IDM_EDIT_SELECT_ALL,
    kFormatFixedPitch = IDM_FORMAT_FIXED_PITCH,
    kToolsMacro = IDM_TOOLS_MACRO,
    // The QUIRA-MERVA items: this plus the row of the template's table.
    kQuiraMenuFirst = 500,
};
constexpr const char* kWordCaption = "Microsoft Word";
// The Save As dialog's file types: pairs of a name and its pattern.
constexpr const char kDocumentFilter[] = "Word Document (*.doc)\0*.doc\0Text Only (*.txt)\0*.txt\0"
                                         "All Files (*.*)\0*.*\0";

}  // namespace

// The first document is made before there is a window; changed returns at once while window_ is 0.
WordProcessor::WordProcessor(std::string macroFolder) : macroFolder_(std::move(macroFolder)) { newDocument(); }

// Also called with 0 when the window is destroyed. From then on changed draws nothing, and
// mainWindowProc no longer matches the window to this processor.
void WordProcessor::setWindow(HWND window)
{
    window_ = window;
    if (window_) {
        attachMenuBar();
        view_.attach(window_);
    }
    changed();
}

void WordProcessor::attachMenuBar()
{
    // The instance is read from the window, so the menu comes from whichever program file created
    // it.
    HINSTANCE instance = static_cast<HINSTANCE>(GetWindowWord(window_, GWW_HINSTANCE));
    HMENU bar = LoadMenu(instance, MAKEINTRESOURCE(kWordMenu));
    if (!bar)
        return;
    // The template's menu, as it adds itself to the bar when Word loads it.
    HMENU quira = CreatePopupMenu();
    auto items = quiraMenuItems();
    // Separators use up a row number too, so ids and table rows stay in step: row 3 has id 503
    // even when row 2 is a separator. onCommand subtracts the same base to get back to the row.
    for (size_t row = 0; row < items.size(); ++row) {
        if (!items[row].macro)
            AppendMenu(quira, MF_SEPARATOR, 0, nullptr);
        else
            AppendMenu(quira, MF_STRING, static_cast<UINT>(kQuiraMenuFirst + row), items[row].text);
    }
    AppendMenu(bar, MF_POPUP | MF_STRING, quira, kQuiraMenuTitle);
    // A menu set on a window is destroyed along with it, popups included, so no handle is kept for
    // freeing.
    SetMenu(window_, bar);
}

void WordProcessor::newDocument()
{
    // The number only goes up: once Document1 is closed the next new document is still Document2.
    // Documents made by openFile take no number.
    documents_.push_back(std::make_unique<Document>("Document" + std::to_string(++documentsMade_)));
    active_ = documents_.size() - 1;
    changed();
}

std::string WordProcessor::title() const { return kTitlePrefix + documents_[active_]->name(); }

void WordProcessor::changed()
{
    if (!window_)
        return;
    std::string t = title();
    char shown[256] = {};
    GetWindowText(window_, shown, sizeof shown);
    // changed runs for typed characters too; the comparison keeps an unchanged caption from being
    // set again each time.
    if (t != shown)
        SetWindowText(window_, t.c_str());
    view_.revealCursor(active());
    InvalidateRect(window_, nullptr, TRUE);
}

void WordProcessor::insert(const std::string& text)
{
    active().insert(text);
    changed();
}

std::string WordProcessor::paste()
{
    std::string text;
    std::string failure = readClipboardText(window_, text);
    if (!failure.empty())
        return failure;
    insert(text);
    return {};
}

std::string WordProcessor::save(const std::string& dosPath)
{
    Document& doc = active();
    std::string failure = writeTextFile(dosPath, doc.text());
    if (!failure.empty())
        return failure;
    // Name, path and saved mark change only after the write succeeded, so a failed save leaves the
    // document tied to its former file.
    doc.rename(fileNameOf(dosPath));
    doc.setPath(dosPath);
    doc.markSaved();
    changed();
    return {};
}

std::string WordProcessor::openFile(const std::string& dosPath)
{
    std::string text;
    // The file is read before a document is made, so a failure leaves the list and the active
    // document as they were.
    std::string failure = readTextFile(dosPath, text);
    if (!failure.empty())
        return failure;
    auto doc = std::make_unique<Document>(fileNameOf(dosPath));
    doc->insert(text);
    doc->moveDocumentStart();
    doc->setPath(dosPath);
    // This must follow the insert, so that the loaded text does not count as an unsaved change
    // when closeDocument asks.
    doc->markSaved();
    documents_.push_back(std::move(doc));
    active_ = documents_.size() - 1;
    changed();
    return {};
}

std::string WordProcessor::askFileName(FileDialog which, std::string& dosPath)
{
    char file[260] = {};
    // std::string::copy writes no terminator. The zeroed buffer and the limit of 259 characters
    // keep the name terminated.
    dosPath.copy(file, sizeof file - 1);
    OPENFILENAME ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = window_;
    // The dialog reads pairs until it meets an empty string, which the filter's last \0 and the
    // literal's own terminator form together.
    ofn.lpstrFilter = kDocumentFilter;
    // Filters are counted from 1, so this picks the *.doc entry.
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof file;
    const bool saving = which == FileDialog::SaveAs;
    ofn.lpstrTitle = saving ? "Save As" : "Open";
    ofn.lpstrDefExt = saving ? "doc" : nullptr;
    ofn.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | (saving ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    if (!(saving ? GetSaveFileName(&ofn) : GetOpenFileName(&ofn))) {
        // The dialogs return false both for a cancel and for a failure; only a cancel leaves the
        // extended error at 0.
        DWORD error = CommDlgExtendedError();
        return error == 0 ? std::string(kCancelled)
                          : "the " + std::string(ofn.lpstrTitle) + " dialog failed (" + std::to_string(error) + ")";
    }
    dosPath = file;
    return {};
}

std::string WordProcessor::saveAs()
{
    // A document without a file is offered under its title, such as Document1.DOC, and one with a
    // file under its full path.
    std::string file = active().path().empty() ? active().name() + ".DOC" : active().path();
    std::string asked = askFileName(FileDialog::SaveAs, file);
    return asked.empty() ? save(file) : asked;
}

std::string WordProcessor::saveDocument() { return active().path().empty() ? saveAs() : save(active().path()); }

std::string WordProcessor::openWithDialog()
{
    std::string file;
    std::string asked = askFileName(FileDialog::Open, file);
    return asked.empty() ? openFile(file) : asked;
}

std::string WordProcessor::closeDocument()
{
    if (active().modified()) {
        std::string question = "Do you want to save changes to " + active().name() + "?";
        int answer = MessageBox(window_, question.c_str(), kWordCaption, MB_YESNOCANCEL | MB_ICONEXCLAMATION);
        if (answer == IDCANCEL)
            return kCancelled;
        // The answer No passes both tests and the changes are dropped. After Yes, a failed or
        // cancelled save ends the close, so the document stays open with its text.
        if (answer == IDYES) {
            std::string saved = saveDocument();
            if (!saved.empty())
                return saved;
        }
    }
    documents_.erase(documents_.begin() + static_cast<std::ptrdiff_t>(active_));
    // After the erase active_ may lie past the end, so nothing may call active() until it is set
    // again. newDocument sets it for an empty list; otherwise the last document takes over, so
    // closing one of three leaves index 1 active.
    if (documents_.empty()) {
        newDocument();
        return {};
    }
    active_ = documents_.size() - 1;
    changed();
    return {};
}

std::string WordProcessor::copy()
{
    Document& doc = active();
    if (!doc.hasSelection())
        return "nothing is selected";
    return writeClipboardText(window_, doc.selectedText());
}

std::string WordProcessor::cut()
{
    std::string copied = copy();
    if (!copied.empty())
        return copied;
    // The text is taken out only once the clipboard holds it; a failed copy has returned above.
    active().deleteSelection();
    changed();
    return {};
}

void WordProcessor::selectAll()
{
    active().selectAll();
    changed();
}

std::string WordProcessor::runMacro(const std::string& name, const std::vector<std::string>& args)
{
    std::string failure =
        standin::MacroLanguage::of(platform::Machine::current()).runFromFolder(macroFolder_, name, args);
    // Without a window the message box is skipped, and the caller still gets the reason.
    if (!failure.empty() && window_) {
        std::string text = "The macro " + name + " stopped: " + failure;
        MessageBox(window_, text.c_str(), kWordCaption, MB_OK | MB_ICONEXCLAMATION);
    }
    return failure;
}

void WordProcessor::onCommand(WORD id)
{
    auto items = quiraMenuItems();
    // The template's ids are matched by range before the fixed commands: with six rows, 500 to 505
    // index the table and 506 goes on to the switch.
    if (id >= kQuiraMenuFirst && id < kQuiraMenuFirst + items.size()) {
        const QuiraMenuItem& item = items[id - kQuiraMenuFirst];
        if (item.macro)
            runMacro(item.macro, item.args);
        return;
    }
    switch (id) {
    case kFileNew: newDocument(); break;
    case kFileOpen: openWithDialog(); break;
    case kFileClose: closeDocument(); break;
    case kFileSave: saveDocument(); break;
    case kFileSaveAs: saveAs(); break;
    // Posting lets this command return before the window starts to close.
    case kFileExit: PostMessage(window_, WM_CLOSE, 0, 0); break;
    case kEditCut: cut(); break;
    case kEditCopy: copy(); break;
    case kEditPaste: paste(); break;
    case kEditSelectAll: selectAll(); break;
    case kFormatFixedPitch:
        view_.setFace(view_.face() == Face::FixedPitch ? Face::Proportional : Face::FixedPitch);
        changed();
        break;
    case kToolsMacro: {
        HINSTANCE instance = static_cast<HINSTANCE>(GetWindowWord(window_, GWW_HINSTANCE));
        // An empty result means that no macro was chosen, and nothing runs.
        if (auto chosen = chooseMacro(instance, window_, macroFolder_))
            runMacro(*chosen, {});
        break;
    }
    default: break;
    }
}

// Runs for whichever popup opens. In one that lacks these ids the calls find no such command and
// change nothing.
void WordProcessor::onInitMenuPopup(HMENU popup)
{
    UINT selection = active().hasSelection() ? MF_ENABLED : MF_GRAYED;
    EnableMenuItem(popup, kEditCut, MF_BYCOMMAND | selection);
    EnableMenuItem(popup, kEditCopy, MF_BYCOMMAND | selection);
    CheckMenuItem(popup, kFormatFixedPitch,
                  MF_BYCOMMAND | (view_.face() == Face::FixedPitch ? MF_CHECKED : MF_UNCHECKED));
}

void WordProcessor::onCharacter(unsigned char c)
{
    // The shortcuts return here, so their control codes do not reach the view as typed text.
    switch (c) {
    case kCtrlV: paste(); return;
    case kCtrlC: copy(); return;
    case kCtrlX: cut(); return;
    case kCtrlA: selectAll(); return;
    default: break;
    }
    if (view_.onCharacter(active(), c))
        changed();
}

void WordProcessor::onKey(BYTE vk)
{
    // GetKeyState sets the high bit while a key is down, which makes its signed result negative.
    bool ctrl = GetKeyState(VK_CONTROL) < 0;
    bool shift = GetKeyState(VK_SHIFT) < 0;
    switch (vk) {
    case VK_INSERT:
        if (shift)
            paste();
        // Insert without Shift ends here as well and does not reach the view.
        return;
    case VK_F12: shift ? saveDocument() : saveAs(); return;
    default: break;
    }
    if (view_.onKey(active(), vk, shift, ctrl))
        changed();
}

}  // namespace standin::wordproc
