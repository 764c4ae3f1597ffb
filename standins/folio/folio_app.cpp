/*
 * Carries an infobase from a file or a new title to an MDI child window and answers for it
 * afterwards. createWindows comes first, since the later calls work on its handles; open and
 * create then both end in openWindow, which enters the infobase in infobases_ once its windows
 * exist. Menu commands and extension messages arrive in frameMessage, and extensionMessage looks
 * infobases up by window handle and records the outcome. Closing runs the other way: extensions
 * detach, the frame is destroyed, and the child windows remove their entries as they go.
 */
#include "standins/folio/folio_app.h"

#include "standins/folio/folio_control.h"
#include "standins/folio/folio_resource_ids.h"
#include "standins/folio/import.h"
#include "standins/folio/new_infobase_dialog.h"

#include "standins/common/main_window.h"

#include "platform/kernel/crt.h"
#include "platform/kernel/kernel.h"
#include "platform/user/mdi/mdi_api.h"
#include "platform/user/menu_resources.h"
#include "platform/user/user.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>

namespace standin::folio {

namespace {

constexpr WORD kFrameMenu = IDM_FOLIO;
// Zero-based position of the popup handed to the MDI client, which lists its children there: File
// is 0, Edit 1, Window 2.
constexpr int kWindowMenuPosition = 2;
// The MDI client numbers its children upwards from this id and DefFrameProc acts on those
// commands, so other menu ids must stay out of that range.
constexpr UINT kFirstChildId = 0xFF00;
constexpr WPARAM kCommandExit = IDM_FOLIO_EXIT;
constexpr WPARAM kCommandCascade = IDM_FOLIO_CASCADE;
constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;
constexpr const char kInfobaseExtension[] = ".NFO";
constexpr size_t kBaseNameLength = 8;

// Names a message in the record: 1539 becomes "0x603".
std::string hex(UINT message)
{
    std::ostringstream out;
    out << "0x" << std::hex << message;
    return out.str();
}

// Copies at most size - 1 characters and the terminating NUL.
void copyOut(char* buffer, size_t size, const std::string& text)
{
    // size must be at least 1, as size - 1 would wrap at 0. With size 4, "abcdef" gives n = 3 and
    // the buffer holds "abc" and the NUL.
    const size_t n = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

// Mode 0 asks for existence alone, so a read-only file also counts as taken.
bool fileExists(const std::string& path) { return crt::_access(path.c_str(), 0) == 0; }

}  // namespace

// profile and control are kept as references and must outlive the application. What the extension
// host reports goes through record, which reads profile_ and control_; both are declared before
// extensions_ and so are set before it.
FolioApplication::FolioApplication(const ProductProfile& profile, HINSTANCE instance, FolioControl& control)
    : profile_(profile),
      instance_(instance),
      control_(control),
      extensions_([this](FolioEvent event) { record(std::move(event)); })
{}

FolioApplication::~FolioApplication()
{
    // Extensions are detached while the frame and the infobases still exist, and freed after the
    // windows are gone.
    extensions_.detachAll();
    // After an ordinary close WM_DESTROY has already set frame_ to 0, so this destroys the frame
    // just when the program ends some other way. The child windows then call back into
    // infobaseWindowGone, which needs infobases_ still alive.
    if (IsWindow(frame_))
        DestroyWindow(frame_);
    extensions_.freeAll();
}

bool FolioApplication::createWindows()
{
    frame_ = standin::createTopLevelWindow(instance_, {.windowClass = kFrameClass,
                                                       .title = profile_.frameTitle,
                                                       .style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                                                       .width = kFrameWidth,
                                                       .height = kFrameHeight,
                                                       .menu = kFrameMenu});
    if (!frame_)
        return false;
    // Until this is set, applicationOf gives null and frameProc passes the frame's messages to
    // DefFrameProc. It precedes the client so that frameMessage is in charge from here on.
    SetWindowLong(frame_, 0, reinterpret_cast<LONG_PTR>(this));
    CLIENTCREATESTRUCT ccs{GetSubMenu(GetMenu(frame_), kWindowMenuPosition), kFirstChildId};
    client_ = CreateWindow("MDICLIENT", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0, frame_,
                           static_cast<HMENU>(kMdiClientId), instance_, &ccs);
    if (!client_)
        return false;
    // The client was made with no size. frameMessage has no case for WM_SIZE, so this one reaches
    // DefFrameProc together with client_, which must be set by now.
    SendMessage(frame_, WM_SIZE, 0, 0);
    return true;
}

// Needs the frame from createWindows, since the extensions are given its handle.
void FolioApplication::attachExtensions() { extensions_.attachAll(frame_, profile_.iniFile); }

void FolioApplication::show(int how)
{
    ShowWindow(frame_, how);
    UpdateWindow(frame_);
}

void FolioApplication::record(FolioEvent event) { control_.record(profile_.product, std::move(event)); }

// Success and failure both leave an "open" event, with result 0 or 1, so a caller may ignore the
// returned text.
std::string FolioApplication::open(const std::string& dosPath)
{
    auto loaded = loadInfobase(dosPath);
    if (auto* error = std::get_if<std::string>(&loaded)) {
        record({"open", *error, 1});
        return *error;
    }
    auto infobase = std::make_unique<OpenInfobase>();
    infobase->data = std::move(std::get<Infobase>(loaded));
    // Copied now because openWindow takes the infobase over, and the event below still needs the
    // title.
    const std::string title = infobase->data.title;
    HWND window = openWindow(std::move(infobase));
    if (!window) {
        record({"open", dosPath + ": no window", 1});
        return "cannot make a window for " + dosPath;
    }
    record({"open", dosPath + " \"" + title + "\"", 0});
    return {};
}

// Takes ownership. The infobase joins infobases_ only when both its windows exist; on failure it
// is freed here and 0 is returned.
HWND FolioApplication::openWindow(std::unique_ptr<OpenInfobase> infobase)
{
    MDICREATESTRUCT mcs{kInfobaseClass,
                        infobase->data.title.c_str(),
                        instance_,
                        CW_USEDEFAULT,
                        CW_USEDEFAULT,
                        CW_USEDEFAULT,
                        CW_USEDEFAULT,
                        0,
                        0};
    HWND window = static_cast<HWND>(SendMessage(client_, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
    if (!window)
        return 0;
    // The messages sent while the child was being made found no application. Even now find does
    // not know the window until the push_back below.
    SetWindowLong(window, 0, reinterpret_cast<LONG_PTR>(this));
    // The child's first WM_SIZE came before there was a view to resize, so the view is fitted to
    // the client area by hand; later sizes are passed on by infobaseProc.
    RECT area;
    GetClientRect(window, &area);
    HWND view = CreateWindow(kTextViewClass, "", WS_CHILD | WS_VISIBLE, 0, 0, area.right, area.bottom, window,
                             static_cast<HMENU>(1), instance_, nullptr);
    if (!view) {
        // The child's WM_DESTROY calls infobaseWindowGone, which finds no entry and changes
        // nothing.
        SendMessage(client_, WM_MDIDESTROY, window, 0);
        return 0;
    }
    SetWindowLong(view, 0, reinterpret_cast<LONG_PTR>(this));
    infobase->window = window;
    infobase->view = view;
    infobases_.push_back(std::move(infobase));
    // Must follow push_back: activate finds the view to focus through infobases_.
    activate(window);
    return window;
}

// Gives the child window, or a text saying why there is none. Unlike open it records no event
// itself; for the menu command, newInfobaseCommand does that.
std::variant<HWND, std::string> FolioApplication::create(const std::string& title, const std::string& fileName)
{
    if (title.empty() || title.size() > kMaxTitleLength)
        return "a title has 1 to " + std::to_string(kMaxTitleLength) + " characters";
    std::string path = fileName.empty() ? derivedFileName(title) : fileName;
    // A bare name goes to the program's folder, so "NOTES.NFO" in VIEWS becomes
    // "C:\VIEWS\NOTES.NFO". A name with a backslash or a drive colon keeps its own place.
    if (path.find('\\') == std::string::npos && path.find(':') == std::string::npos)
        path = std::string(profile_.programFolder) + "\\" + path;
    // A dot in a folder name is no extension: in "C:\DATA.OLD\NOTES" the last dot is at 7 and the
    // last backslash at 11, so ".NFO" is added.
    if (path.rfind('.') == std::string::npos || path.rfind('.') < path.rfind('\\'))
        path += kInfobaseExtension;
    // An existing file is refused rather than overwritten. derivedFileName has already looked for
    // a free name, so this matters for names the caller gave.
    if (fileExists(path))
        return path + " already exists.";
    auto infobase = std::make_unique<OpenInfobase>();
    infobase->data.title = title;
    infobase->data.path = path;
    infobase->data.writable = true;
    // The file is written before the window is made, so it stays on disk if openWindow then fails.
    if (std::string error = saveInfobase(infobase->data); !error.empty())
        return error;
    HWND window = openWindow(std::move(infobase));
    if (!window)
        return "cannot make a window for " + path;
    return window;
}

// Up to eight letters and digits of the title, numbered when the name is
// taken, in the program's folder.
std::string FolioApplication::derivedFileName(const std::string& title) const
{
    std::string base;
    // The unsigned char keeps characters above 127 from reaching isalnum as negative values.
    // "Annual Report" gives "ANNUALRE".
    for (unsigned char c : title)
        if (std::isalnum(c) && base.size() < kBaseNameLength)
            base += static_cast<char>(std::toupper(c));
    // A title without letters or digits, such as "---", would otherwise leave a file name of just
    // the extension.
    if (base.empty())
        base = "INFOBASE";
    const std::string folder = std::string(profile_.programFolder) + "\\";
    std::string path = folder + base + kInfobaseExtension;
    // The number replaces the tail so that the base stays within eight characters: "ANNUALRE"
    // becomes "ANNUALR1", and at 10 "ANNUAL10", while "TAX" simply becomes "TAX1".
    for (int n = 1; fileExists(path); ++n) {
        const std::string number = std::to_string(n);
        path = folder + base.substr(0, kBaseNameLength - number.size()) + number + kInfobaseExtension;
    }
    return path;
}

// Null when no child is active, and also after WM_DESTROY has cleared client_.
OpenInfobase* FolioApplication::active()
{
    if (!client_)
        return nullptr;
    // The low word of the answer is the child window; the high word tells whether it is maximised
    // and must not get into the handle.
    return find(LOWORD(SendMessage(client_, WM_MDIGETACTIVE, 0, 0)));
}

// Accepts the child window or its text view, so both window procedures can use it. The pointer
// holds until infobaseWindowGone removes the entry; other infobases coming or going do not move
// it, as the vector holds pointers.
OpenInfobase* FolioApplication::find(HWND window)
{
    if (!window)
        return nullptr;
    for (auto& infobase : infobases_)
        if (infobase->window == window || infobase->view == window)
            return infobase.get();
    return nullptr;
}

// The focus goes to the text view, not the child window, because the view is what takes the keys.
void FolioApplication::activate(HWND window)
{
    SendMessage(client_, WM_MDIACTIVATE, window, 0);
    if (OpenInfobase* infobase = find(window))
        SetFocus(infobase->view);
}

bool FolioApplication::runQuery(const std::string& query)
{
    OpenInfobase* infobase = active();
    // Recorded before the check, so a query without an infobase leaves an event too, with result
    // 1.
    record({"query", infobase ? "\"" + query + "\" in \"" + infobase->data.title + "\"" : "no infobase",
            infobase ? 0 : 1});
    if (!infobase)
        return false;
    // The query is stored before the extensions are told, so one that answers the notice with
    // kFolioCurrentQuery reads the new text.
    infobase->data.query = query;
    extensions_.queryRan();
    return true;
}

bool FolioApplication::select(size_t start, size_t length)
{
    OpenInfobase* infobase = active();
    if (!infobase)
        return false;
    infobase->data.select(start, length);
    viewChanged(*infobase);
    return true;
}

// Marks the whole view for repainting with its background erased; the text is drawn when WM_PAINT
// arrives.
void FolioApplication::viewChanged(OpenInfobase& infobase) { InvalidateRect(infobase.view, nullptr, TRUE); }

// Frees the infobase, so pointers to it from find or active are dead after this call. A window
// without an entry is ignored.
void FolioApplication::infobaseWindowGone(HWND window)
{
    std::erase_if(infobases_, [window](const auto& infobase) { return infobase->window == window; });
}

// Called by frameProc while the window is this application's frame. Cases that return have dealt
// with the message; those that break still go to DefFrameProc, which needs them for its MDI work.
LRESULT FolioApplication::frameMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kFolioActiveInfobase:
    case kFolioInfobaseMade:
    case kFolioInfobaseWritable:
    case kFolioCurrentQuery:
    case kFolioInfobaseTitle:
    case kFolioInfobasePath:
    case kFolioImportFile:
    case kFolioExtensionHello: return extensionMessage(message, wParam, lParam);
    case WM_COMMAND:
        if (wParam == kCommandNewInfobase || wParam == kCommandNewInfobaseMenu) {
            newInfobaseCommand(wParam);
            return 0;
        }
        if (wParam == kCommandCopySelection) {
            copySelection();
            return 0;
        }
        if (wParam == kCommandExit) {
            // Posted rather than sent, so the menu command finishes before the frame is taken
            // down.
            PostMessage(frame_, WM_CLOSE, 0, 0);
            return 0;
        }
        if (wParam == kCommandCascade) {
            SendMessage(client_, WM_MDICASCADE, 0, 0);
            return 0;
        }
        // Extensions get the ids the frame did not use. What they decline falls to DefFrameProc,
        // which handles the list of child windows.
        if (extensions_.command(wParam))
            return 0;
        break;
    case WM_INITMENUPOPUP: {
        const HMENU popup = static_cast<HMENU>(wParam);
        // The File menu: the first popup, or the second while a child is
        // maximised and its system menu comes first.
        const bool maximised = HIWORD(SendMessage(client_, WM_MDIGETACTIVE, 0, 0)) != 0;
        // The first command is set each time the menu opens, so allowNewInfobase needs to do no
        // more than store its flag.
        if (popup == GetSubMenu(GetMenu(frame_), maximised ? 1 : 0))
            EnableMenuItem(popup, 0, MF_BYPOSITION | (newInfobaseAllowed_ ? MF_ENABLED : MF_GRAYED));
        extensions_.menuShown(popup);
        break;
    }
    case kIdleProbe: control_.probeTaken(profile_.product); return 0;
    case WM_CLOSE:
        // Comes before DestroyWindow so that extensions let go while the frame can still answer
        // them. The destructor calls detachAll again later.
        extensions_.detachAll();
        DestroyWindow(frame_);
        return 0;
    case WM_DESTROY:
        // With frame_ at 0, frameProc sends the window's remaining messages to DefFrameProc, and
        // the destructor does not destroy the frame twice. With client_ at 0, active answers null
        // while the children go.
        frame_ = 0;
        client_ = 0;
        PostQuitMessage(0);
        return 0;
    default: break;
    }
    return DefFrameProc(frame_, client_, message, wParam, lParam);
}

// A result of 0 means answered and 1 not answered. lParam is mostly a place to write to, and a
// null one leaves the result at 1.
LRESULT FolioApplication::extensionMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    OpenInfobase* current = active();
    std::string detail;
    LRESULT result = 1;
    void* out = reinterpret_cast<void*>(lParam);
    switch (message) {
    case kFolioActiveInfobase:
        // Having no active infobase is an answer here: 0 is written and the result is still 0. The
        // other questions about the active infobase fail in that case.
        if (out) {
            *static_cast<HWND*>(out) = current ? current->window : 0;
            detail = current ? "\"" + current->data.title + "\"" : "none";
            result = 0;
        }
        break;
    case kFolioInfobaseMade: {
        OpenInfobase* made = find(wParam);
        detail = made ? "\"" + made->data.title + "\"" : "unknown window " + std::to_string(wParam);
        result = made ? 0 : 1;
        break;
    }
    case kFolioInfobaseWritable:
        if (out && current) {
            *static_cast<uint16_t*>(out) = current->data.writable ? 1 : 0;
            detail = current->data.writable ? "writable" : "read-only";
            result = 0;
        }
        break;
    case kFolioCurrentQuery:
        if (out && current) {
            // The message carries no buffer size, so the sender must provide kQueryBufferSize
            // bytes; longer text is cut. Title and path work the same way with their own sizes.
            copyOut(static_cast<char*>(out), kQueryBufferSize, current->data.query);
            detail = "\"" + current->data.query + "\"";
            result = 0;
        }
        break;
    case kFolioInfobaseTitle:
        if (out && current) {
            copyOut(static_cast<char*>(out), kTitleBufferSize, current->data.title);
            detail = "\"" + current->data.title + "\"";
            result = 0;
        }
        break;
    case kFolioInfobasePath: {
        // A wParam of 0 asks about the active infobase, another value about that window.
        OpenInfobase* which = wParam ? find(wParam) : current;
        if (out && which) {
            copyOut(static_cast<char*>(out), kPathBufferSize, which->data.path);
            detail = which->data.path;
            result = 0;
        }
        break;
    }
    case kFolioImportFile: {
        OpenInfobase* target = find(wParam);
        const auto* block = reinterpret_cast<const ImportBlock*>(lParam);
        if (!target || !block) {
            detail = target ? "no block" : "unknown window " + std::to_string(wParam);
            break;
        }
        ImportOutcome outcome = importIntoInfobase(target->data, *block, profile_.iniFile);
        detail = outcome.detail;
        result = outcome.imported ? 0 : 1;
        // The view is redrawn whether or not the import succeeded.
        viewChanged(*target);
        // An attempted import is recorded as "import" and returns here, bypassing the event named
        // after the message number. A missing block or unknown window takes that common path
        // instead.
        record({"import", detail, result});
        return result;
    }
    case kFolioExtensionHello:
        detail = std::to_string(wParam) + ", instance " + std::to_string(LOWORD(lParam));
        result = 0;
        break;
    default: break;
    }
    // Reached without a detail when a question got no answer; the text tells a missing infobase
    // from a request that could not be met with one open.
    if (detail.empty())
        detail = current ? "no answer" : "no infobase";
    record({hex(message), detail, result});
    return result;
}

void FolioApplication::newInfobaseCommand(WPARAM id)
{
    // Two command ids lead here, so the event is named after the one that came.
    const std::string what = "command " + std::to_string(id);
    // Checked again although the menu item is greyed, because a command can be sent to the frame
    // without the menu.
    if (!newInfobaseAllowed_) {
        record({what, "new infobase not offered", 1});
        return;
    }
    NewInfobaseChoice choice = runNewInfobaseDialog(*this);
    record({what, choice.made ? "new infobase \"" + choice.title + "\" " + choice.path : "new infobase cancelled",
            choice.made ? 0 : 1});
}

void FolioApplication::copySelection()
{
    OpenInfobase* current = active();
    const std::string text = current ? current->data.selectedText() : std::string();
    // Returns before the clipboard is opened, so its contents survive a copy with nothing
    // selected.
    if (text.empty()) {
        record({"command 202", "nothing selected", 1});
        return;
    }
    bool copied = false;
    if (OpenClipboard(frame_)) {
        EmptyClipboard();
        // CF_TEXT data ends in a NUL, hence one byte more than the text. The clipboard takes
        // moveable memory.
        if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(text.size() + 1))) {
            std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
            GlobalUnlock(block);
            copied = SetClipboardData(CF_TEXT, block) != 0;
            // After a successful SetClipboardData the system owns the block, and freeing it would
            // break the clipboard; after a failed one it is still ours.
            if (!copied)
                GlobalFree(block);
        }
        CloseClipboard();
    }
    record({"command 202", "\"" + text + "\"", copied ? 0 : 1});
}

}  // namespace standin::folio
