// The running Word's own state: its documents (the active one is what the
// window shows and what macros act on) and its main window. Lives on the
// Word task's stack for as long as the program runs; every member runs in
// that task (WordControl::inWord brings other callers there).
#pragma once

#include "standins/wordproc/document.h"

#include "platform/kernel/types.h"

#include <memory>
#include <string>
#include <vector>

namespace standin::wordproc {

constexpr const char* kCancelled = "cancelled";

class WordProcessor {
public:
    WordProcessor();

    void setWindow(HWND window);
    HWND window() const { return window_; }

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

    // The window's keyboard: typed characters, Enter, Backspace, the cursor
    // keys, Delete, Ctrl+V and Shift+Insert, F12 (Save As) and Shift+F12
    // (Save).
    void onCharacter(unsigned char c);
    void onKey(BYTE vk);

    // The window's title for the active document.
    std::string title() const;

private:
    // Shows a change: the title and the text are drawn again.
    void changed();

    std::vector<std::unique_ptr<Document>> documents_;
    size_t active_ = 0;
    int documentsMade_ = 0;
    HWND window_ = 0;
};

}  // namespace standin::wordproc
