// The running Word's own state: its documents (the active one is what the
// window shows and what macros act on), its main window with the menu bar
// and the document view, and its macro folder. Lives on the Word task's
// stack for as long as the program runs; every member runs in that task
// (WordControl::inWord brings other callers there).
#pragma once

#include "standins/wordproc/document.h"
#include "standins/wordproc/document_view.h"

#include "platform/kernel/types.h"

#include <memory>
#include <string>
#include <vector>

namespace standin::wordproc {

constexpr const char* kCancelled = "cancelled";

class WordProcessor {
public:
    // `macroFolder` is the DOS folder of Word's macros ("C:\WINWORD\MACROS").
    explicit WordProcessor(std::string macroFolder = {});

    // The main window: it gets the menu bar and the view's scroll bar.
    void setWindow(HWND window);
    HWND window() const { return window_; }
    DocumentView& view() { return view_; }
    const std::string& macroFolder() const { return macroFolder_; }

    Document& active() { return *documents_[active_]; }
    const std::vector<std::unique_ptr<Document>>& documents() const { return documents_; }
    // A new empty document ("Document2", ...) becomes the active one.
    void newDocument();

    void insert(const std::string& text);
    // Inserts the clipboard's text at the cursor; "" or why it could not.
    std::string paste();
    // Writes the active document's text to a DOS path; it takes the file's
    // name. "" or why it could not.
    std::string save(const std::string& dosPath);
    // Opens a DOS file as a new document, which becomes the active one and
    // takes the file's name; "" or why it could not.
    std::string openFile(const std::string& dosPath);
    // File Save As as a person meets it: the Save As dialog (owned by
    // Word's window; it asks itself before it replaces a file), then the
    // save. "" when saved, kCancelled when the person cancelled.
    std::string saveAs();
    // File Save: to the document's own file once it has one, else Save As.
    std::string saveDocument();
    // File Open: the Open dialog, then the file; "" when opened, kCancelled
    // when the person cancelled.
    std::string openWithDialog();
    // File Close: a changed document asks whether to save it first; the
    // last document closed leaves a new empty one. kCancelled when the
    // person kept it open.
    std::string closeDocument();

    // Edit: the selected text onto the clipboard (Cut takes it out too).
    // "" or why not.
    std::string copy();
    std::string cut();
    void selectAll();

    // Runs a macro of Word's macro folder in Word's task, as the macro
    // language runs it; a macro that cannot run or fails is reported in a
    // message box. "" when it ran to its end, else why not.
    std::string runMacro(const std::string& name, const std::vector<std::string>& args);

    // The menu bar's commands (WM_COMMAND) and the popups' state as they
    // open (Cut and Copy need a selection; the face is checked).
    void onCommand(WORD id);
    void onInitMenuPopup(HMENU popup);

    // The window's keyboard: typed characters, Enter, Backspace, the cursor
    // keys (with Shift they select), Delete, Ctrl+X, Ctrl+C, Ctrl+V,
    // Ctrl+A, Shift+Insert, F12 (Save As) and Shift+F12 (Save).
    void onCharacter(unsigned char c);
    void onKey(BYTE vk);

    // The window's title for the active document.
    std::string title() const;

private:
    // Shows a change: the title and the text are drawn again.
    void changed();

    void attachMenuBar();
    enum class FileDialog { Open, SaveAs };
    // The Open or Save As dialog, starting from `dosPath`, which takes the
    // chosen name; "" when chosen, kCancelled or why the dialog failed.
    std::string askFileName(FileDialog which, std::string& dosPath);

    std::vector<std::unique_ptr<Document>> documents_;
    size_t active_ = 0;
    int documentsMade_ = 0;
    HWND window_ = 0;
    DocumentView view_;
    std::string macroFolder_;
};

}  // namespace standin::wordproc
