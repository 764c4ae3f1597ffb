// The windows of a running WordPerfect or Ami Pro: the frame (the
// program's window class and title) and inside it a document window that
// shows the active document with the same view as Word (document_view.h)
// and takes typing, paste (Ctrl+V, Shift+Insert, WM_PASTE) and copy
// (Ctrl+C, WM_COPY, also sent to the frame). The active
// document is the file opened last over DDE, or the empty one the program
// starts with. Lives on the program's stack; every member runs in its task.
#pragma once

#include "standins/wordproc/document.h"
#include "standins/wordproc/document_view.h"

#include "platform/kernel/types.h"

#include <string>

namespace standin::wordproc {

struct MacroProcessorKind;
struct MacroProcessorRun;
class MacroProcessors;

class ProcessorWindows {
public:
    ProcessorWindows(const MacroProcessorKind& kind, MacroProcessors& record);
    ~ProcessorWindows();
    ProcessorWindows(const ProcessorWindows&) = delete;
    ProcessorWindows& operator=(const ProcessorWindows&) = delete;

    // Makes and shows the frame and the document window; false when the
    // windows cannot be made.
    bool create(HINSTANCE instance, int show);
    HWND frame() const { return frame_; }
    HWND documentWindow() const { return document_; }

    Document& active();
    // A document was opened (it is the run's last): it shows.
    void opened();
    void insert(const std::string& text);
    // "" or why nothing was pasted.
    std::string paste();
    // The selection onto the clipboard; "" or why not.
    std::string copy();
    // A new empty document ("Document2", ...) becomes the active one.
    void newDocument();
    // Writes the active document's text to a DOS path; "" or why not.
    std::string save(const std::string& dosPath);

    // The windows' messages.
    LRESULT onFrameMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onDocumentMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    void changed();
    // The menu bar's commands.
    void onCommand(WORD id);
    MacroProcessorRun* run();

    const MacroProcessorKind& kind_;
    MacroProcessors& record_;
    Document untitled_;
    int documentsMade_ = 1;
    HWND frame_ = 0;
    HWND document_ = 0;
    DocumentView view_;
};

}  // namespace standin::wordproc
