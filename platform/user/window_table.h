// The machine's windows and window classes: the records behind HWND handle
// numbers and class names, Z order, and the window words.
//
// Top-level windows are the children of the desktop window (a record the
// machine makes itself, never seen by a CBT hook and not counted); child
// lists are kept in Z order, topmost first. A new top-level window goes to
// the top, a new child to the bottom, so a dialog's controls list in
// creation order (its tab order).
//
// Extra bytes hold 32-bit longs as on Win16, but a long stored there may be
// a pointer (a subclassed control's saved procedure, a far pointer): the
// full pointer-sized value is kept beside the bytes and returned while its
// four bytes are unchanged.
#pragma once

#include "platform/resources/style_constants.h"
#include "platform/user/user_types.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Machine;
}
namespace platform::gdi {
class Surface;
}

namespace platform::user {

struct WindowClass {
    std::string name;
    ATOM atom = 0;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int clsExtra = 0;
    int wndExtra = 0;
    HINSTANCE instance = 0;
    HICON icon = 0;
    HCURSOR cursor = 0;
    HBRUSH background = 0;
    std::string menuName;  // or "#<id>" for an integer id
    bool system = false;   // registered by the platform (dialog, controls)
    std::vector<uint8_t> extra;
    std::map<int, LONG_PTR> extraPointers;
    int liveWindows = 0;
};

// Byte storage with pointer-sized longs (see the header comment).
class WindowBytes {
public:
    explicit WindowBytes(size_t n = 0) : bytes_(n, 0) {}
    size_t size() const { return bytes_.size(); }
    std::optional<WORD> word(int offset) const;
    bool setWord(int offset, WORD value);
    std::optional<LONG_PTR> longValue(int offset) const;
    bool setLong(int offset, LONG_PTR value);

private:
    bool fits(int offset, int width) const
    {
        return offset >= 0 && static_cast<size_t>(offset) + static_cast<size_t>(width) <= bytes_.size();
    }
    std::vector<uint8_t> bytes_;
    std::map<int, LONG_PTR> pointers_;
};

struct Window {
    HWND handle = 0;
    std::shared_ptr<WindowClass> cls;
    HINSTANCE instance = 0;
    HTASK task = 0;
    HWND parent = 0;             // 0 for a top-level window
    HWND owner = 0;              // top-level windows only
    std::vector<HWND> children;  // Z order, topmost first
    DWORD style = 0;
    DWORD exStyle = 0;
    std::string text;
    WORD id = 0;     // a child's control id
    HMENU menu = 0;  // a top-level window's menu bar
    HMENU systemMenu = 0;
    WNDPROC proc = nullptr;
    WindowBytes extra;
    RECT rect{};         // in the parent's client coordinates (the screen's for a top-level window)
    RECT restoreRect{};  // the normal position while minimised or maximised
    bool shownOnce = false;
    bool destroying = false;
    bool needsPaint = false;
    bool eraseOnPaint = false;
    RECT updateRect{};
    WORD dialogTemplate = 0;  // the dialog manager marks windows it made from a template
    // A top-level window's pixels, its children's included (made when first drawn).
    std::shared_ptr<gdi::Surface> surface;
};

class WindowTable {
public:
    explicit WindowTable(Machine& machine);
    ~WindowTable();

    // Inline and by index: every message and every control asks for its window.
    Window* find(HWND h) { return h < windows_.size() ? windows_[h].get() : nullptr; }
    const Window* find(HWND h) const { return h < windows_.size() ? windows_[h].get() : nullptr; }
    Window& desktop() { return *find(desktop_); }
    HWND desktopHandle() const { return desktop_; }

    // A new record, counted and numbered; linked into its parent's Z order.
    Window& add(std::unique_ptr<Window> w, bool atTop);
    // Unlinks and frees a record (no messages).
    void remove(HWND h);
    // Re-links a window in its siblings' Z order.
    void placeAtTop(HWND h);
    void placeAtBottom(HWND h);
    void placeAfter(HWND h, HWND after);

    // True while the desktop is the only window of the machine.
    bool onlyDesktop() const { return liveWindows_ == 1; }
    // Top-level windows, from the top.
    const std::vector<HWND>& topLevel() const;
    std::vector<HWND> childrenOf(HWND h) const;
    std::vector<HWND> all() const;  // every window but the desktop, top-level first, depth first
    // The window itself for a top-level one, else its top-level ancestor.
    HWND topLevelOf(HWND h) const;
    bool isVisible(HWND h) const;  // WS_VISIBLE on it and every ancestor
    bool isEnabled(HWND h) const
    {
        auto* w = find(h);
        return w && !(w->style & WS_DISABLED);
    }

    // Classes: by name for an instance (its module's classes first, then
    // the global ones, then the platform's), case-insensitive.
    std::shared_ptr<WindowClass> findClass(const std::string& name, HINSTANCE instance);
    std::shared_ptr<WindowClass> findClassExact(const std::string& name, HINSTANCE instance);
    std::shared_ptr<WindowClass> findClassByAtom(ATOM atom);
    ATOM addClass(std::shared_ptr<WindowClass> cls);
    bool removeClass(const std::string& name, HINSTANCE instance);
    void removeClassesOf(HINSTANCE instance);

    // The open windows, one a line, for failure messages and deadlock reports.
    // No secret is listed: an edit's text shows only as its length in
    // asterisks, other texts with the machine's secrets masked.
    std::string describe() const;

private:
    std::string reportedText(const Window& w) const;
    bool sameModule(HINSTANCE a, HINSTANCE b) const;
    bool instanceLive(HINSTANCE h) const;
    void unlink(Window& w);
    void store(HWND h, std::unique_ptr<Window> w);

    Machine& machine_;
    HWND desktop_ = 0;
    // By handle number (16 bits, so the table stays small).
    std::vector<std::unique_ptr<Window>> windows_;
    size_t liveWindows_ = 0;
    std::vector<std::shared_ptr<WindowClass>> classes_;
    ATOM nextAtom_ = 0xC000;
};

std::string upperAscii(std::string s);

}  // namespace platform::user
