/*
 * Turns the messages of a frame and its child document window into edits of the active document.
 * The window procedures look up the ProcessorWindows object attached for the task that owns the
 * window, and pass a message on only when the object already holds that window's handle; other
 * messages get default handling. Edits go through active(), which reads the run's record afresh,
 * and then changed() scrolls to the cursor and requests a repaint. The object must therefore be
 * attached in MacroProcessors for its task before its windows can react to input.
 */
#include "standins/wordproc/processor_windows.h"

#include "standins/wordproc/clipboard_text.h"
#include "standins/wordproc/document_file.h"
#include "standins/wordproc/macro_dialog.h"
#include "standins/wordproc/macro_processors.h"
#include "standins/wordproc/word_resource_ids.h"

#include "standins/common/macro_language.h"
#include "standins/common/main_window.h"

#include "platform/gdi/gdi.h"
#include "platform/kernel/machine.h"
#include "platform/kernel/task.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/menu_resources.h"
#include "platform/user/user.h"

namespace standin::wordproc {

namespace {

constexpr int kFrameWidth = 700;
constexpr int kFrameHeight = 480;
constexpr WORD kProcessorMenu = IDM_PROCESSOR;
enum Command : WORD {
    kFileExit = IDM_FILE_EXIT,
    kEditCopy = IDM_EDIT_COPY,
    kEditPaste = IDM_EDIT_PASTE,
    kToolsMacro = IDM_TOOLS_MACRO
};
// Ctrl with a letter arrives in WM_CHAR as the letter's place in the alphabet: C is 3 and V is 22,
// which is 0x16.
constexpr unsigned char kCtrlC = 0x03;
constexpr unsigned char kCtrlV = 0x16;

std::string documentClassOf(const MacroProcessorKind& kind) { return std::string(kind.windowClass) + "Document"; }

// Null when no machine is current, so both window procedures test the result before using it.
ProcessorWindows* windowsOf(HWND hwnd)
{
    platform::Machine* m = platform::Machine::currentOrNull();
    return m ? MacroProcessors::of(*m).windowsOf(GetWindowTask(hwnd)) : nullptr;
}

LRESULT frameProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // While the window is being created, messages arrive before frame_ is assigned; the handles
    // differ then, and the default procedure answers.
    if (ProcessorWindows* w = windowsOf(hwnd); w && w->frame() == hwnd)
        return w->onFrameMessage(hwnd, message, wParam, lParam);
    // A frame without a matching object still has to end its program's message loop.
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

LRESULT documentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (ProcessorWindows* w = windowsOf(hwnd); w && w->documentWindow() == hwnd)
        return w->onDocumentMessage(hwnd, message, wParam, lParam);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

// The first document takes number 1 and documentsMade_ starts at 1, so the first newDocument()
// counts up to 2.
ProcessorWindows::ProcessorWindows(const MacroProcessorKind& kind, MacroProcessors& record)
    : kind_(kind), record_(record), untitled_("Document1")
{}

ProcessorWindows::~ProcessorWindows()
{
    // After WM_DESTROY the handle is 0 and IsWindow fails, so a frame closed earlier is not
    // destroyed again.
    if (IsWindow(frame_))
        DestroyWindow(frame_);
}

MacroProcessorRun* ProcessorWindows::run() { return record_.lastRun(kind_.moduleName); }

// The reference points into the run's vector or at untitled_. Adding a document can move the
// vector's elements, so fetch it again after anything that opens or makes one.
Document& ProcessorWindows::active()
{
    MacroProcessorRun* r = run();
    return r && !r->documents.empty() ? r->documents.back() : untitled_;
}

bool ProcessorWindows::create(HINSTANCE instance, int show)
{
    std::string documentClass = documentClassOf(kind_);
    if (!standin::registerWindowClass(
            instance, {.name = kind_.windowClass, .proc = frameProc, .cursor = MAKEINTRESOURCE(IDC_ARROW)}) ||
        !standin::registerWindowClass(
            instance, {.name = documentClass.c_str(), .proc = documentProc, .cursor = MAKEINTRESOURCE(IDC_IBEAM)}))
        return false;
    // WS_CLIPCHILDREN keeps the frame's own painting out of the document window's area.
    frame_ = standin::createTopLevelWindow(instance, {.windowClass = kind_.windowClass,
                                                      .title = kind_.title,
                                                      .style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                                      .width = kFrameWidth,
                                                      .height = kFrameHeight});
    if (!frame_)
        return false;
    // A menu that cannot be loaded is no failure: the program then runs without a bar. The bar is
    // set before the client area is measured, because it takes height from it.
    if (HMENU bar = LoadMenu(instance, MAKEINTRESOURCE(kProcessorMenu)))
        SetMenu(frame_, bar);
    RECT client;
    GetClientRect(frame_, &client);
    document_ = CreateWindow(documentClass.c_str(), "", WS_CHILD | WS_VISIBLE | WS_BORDER, 0, 0, client.right,
                             client.bottom, frame_, 0, instance, nullptr);
    if (!document_)
        return false;
    // The view needs its window before ShowWindow and UpdateWindow below bring on painting.
    view_.attach(document_);
    ShowWindow(frame_, show);
    SetFocus(document_);
    UpdateWindow(frame_);
    return true;
}

// Without a document window, before create() or after the frame is destroyed, the edit stands and
// there is nothing to redraw.
void ProcessorWindows::changed()
{
    if (!document_)
        return;
    view_.revealCursor(active());
    InvalidateRect(document_, nullptr, TRUE);
}

void ProcessorWindows::opened() { changed(); }

void ProcessorWindows::insert(const std::string& text)
{
    active().insert(text);
    changed();
}

std::string ProcessorWindows::paste()
{
    std::string text;
    std::string failure = readClipboardText(frame_, text);
    // A failed read leaves the document and its selection as they were; on success insert()
    // replaces the selection.
    if (failure.empty())
        insert(text);
    return failure;
}

std::string ProcessorWindows::copy()
{
    Document& doc = active();
    // Leaving here keeps the clipboard's present contents when there is nothing to copy.
    if (!doc.hasSelection())
        return "nothing is selected";
    return writeClipboardText(frame_, doc.selectedText());
}

void ProcessorWindows::newDocument()
{
    // With no run on record no document is made and the number is not used up.
    if (MacroProcessorRun* r = run())
        r->documents.emplace_back("Document" + std::to_string(++documentsMade_));
    changed();
}

std::string ProcessorWindows::save(const std::string& dosPath)
{
    Document& doc = active();
    // The path and the saved mark change only after the write succeeds, so a failed save leaves
    // the document still modified under its former path.
    std::string failure = writeTextFile(dosPath, doc.text());
    if (!failure.empty())
        return failure;
    doc.setPath(dosPath);
    doc.markSaved();
    return {};
}

void ProcessorWindows::onCommand(WORD id)
{
    switch (id) {
    // Posted, so the command returns before the window goes. Default handling of WM_CLOSE destroys
    // the frame, and WM_DESTROY then posts the quit message.
    case kFileExit: PostMessage(frame_, WM_CLOSE, 0, 0); break;
    case kEditCopy: copy(); break;
    case kEditPaste: paste(); break;
    case kToolsMacro: {
        HINSTANCE instance = static_cast<HINSTANCE>(GetWindowWord(frame_, GWW_HINSTANCE));
        if (auto chosen = chooseMacro(instance, frame_, macroFolderOf(kind_))) {
            std::string failure =
                MacroLanguage::of(platform::Machine::current()).runFromFolder(macroFolderOf(kind_), *chosen, {});
            if (!failure.empty()) {
                std::string text = "The macro " + *chosen + " stopped: " + failure;
                // Takes the title up to the first " - ": "Name - Document1" gives "Name". Without
                // that separator find() returns npos and substr keeps the whole title.
                std::string caption = std::string(kind_.title).substr(0, std::string(kind_.title).find(" - "));
                MessageBox(frame_, text.c_str(), caption.c_str(), MB_OK | MB_ICONEXCLAMATION);
            }
        }
        break;
    }
    default: break;
    }
}

LRESULT ProcessorWindows::onFrameMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        // The frame can be resized while document_ is still 0, as when create() sets the menu.
        if (document_)
            MoveWindow(document_, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    case WM_SETFOCUS:
        if (document_)
            SetFocus(document_);
        return 0;
    case WM_COPY: copy(); return 0;
    case WM_COMMAND:
        // In 16-bit messages the low word of lParam is the control's window, and 0 for a menu
        // command; notifications from controls are ignored.
        if (LOWORD(lParam) == 0)
            onCommand(static_cast<WORD>(wParam));
        return 0;
    case WM_DESTROY:
        // The frame gets this message before its child is destroyed. Clearing both handles sends
        // the child's last messages to the default procedure and stops changed() from touching a
        // dead window.
        frame_ = document_ = 0;
        PostQuitMessage(0);
        return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

LRESULT ProcessorWindows::onDocumentMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    Document& doc = active();
    switch (message) {
    case WM_PAINT: view_.paint(doc); return 0;
    case WM_SIZE: view_.onSize(); return 0;
    case WM_CHAR:
        // The two control characters are tested first, so they never reach the view as typed text.
        if (wParam == kCtrlV)
            paste();
        else if (wParam == kCtrlC)
            copy();
        else if (view_.onCharacter(doc, static_cast<unsigned char>(wParam)))
            changed();
        return 0;
    case WM_KEYDOWN: {
        // GetKeyState sets the high bit for a key that is down, which makes the result negative.
        bool shift = GetKeyState(VK_SHIFT) < 0, ctrl = GetKeyState(VK_CONTROL) < 0;
        if (wParam == VK_INSERT && shift)
            paste();
        else if (view_.onKey(doc, static_cast<BYTE>(wParam), shift, ctrl))
            changed();
        return 0;
    }
    case WM_PASTE: paste(); return 0;
    case WM_COPY: copy(); return 0;
    case WM_VSCROLL:
        // Only repaints: changed() would scroll back to the cursor and undo the user's scrolling.
        if (view_.onScroll(doc, static_cast<WORD>(wParam), static_cast<int16_t>(LOWORD(lParam))))
            InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_LBUTTONDOWN:
        view_.onButtonDown(doc, static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam)),
                           (wParam & MK_SHIFT) != 0);
        return 0;
    case WM_MOUSEMOVE:
        // The coordinates are signed, since a captured mouse can be left of or above the window:
        // 0xFFFF has to read as -1, not 65535.
        view_.onMouseMove(doc, static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam)));
        return 0;
    case WM_LBUTTONUP: view_.onButtonUp(); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace standin::wordproc
