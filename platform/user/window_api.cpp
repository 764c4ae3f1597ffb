/*
 * Implements the Win16 window calls on top of the current machine's window layer. Each call looks
 * its handle up, then reads or changes the window or class record itself, or leaves the work to
 * UserSystem where creation, placing, activation or focus is involved. Text, enabling and
 * immediate painting go out as sent messages, so the window's own procedure takes part in them.
 * Enumerations collect their handles before the first callback and test each one again, because a
 * callback may destroy windows. A handle that names no window gives 0 or FALSE, or leaves the
 * output as it was.
 */
#include "platform/user/window_api.h"

#include "platform/kernel/machine.h"
#include "platform/user/geometry.h"
#include "platform/user/message_api.h"
#include "platform/user/user_system.h"

#include <algorithm>
#include <cctype>
#include <cstring>

using platform::Machine;
using platform::Task;
using platform::user::UserSystem;
using platform::user::Window;
using platform::user::WindowClass;

namespace {

UserSystem& sys() { return UserSystem::current(); }

// Answers null for the desktop too, although it has a record. Calls that go through here therefore
// treat the desktop as no window, while those that use find directly can still read it.
Window* windowOf(HWND h)
{
    UserSystem& s = sys();
    if (h == s.windows().desktopHandle())
        return nullptr;
    return s.windows().find(h);
}

// Returns the number of characters copied, without the closing zero. "Button" into a buffer of 4
// gives "But" and 3. The size test comes first because size - 1 is converted to an unsigned type.
int copyOut(const std::string& text, LPSTR buffer, int size)
{
    if (!buffer || size <= 0)
        return 0;
    int n = static_cast<int>(std::min<size_t>(text.size(), static_cast<size_t>(size - 1)));
    std::memcpy(buffer, text.data(), static_cast<size_t>(n));
    buffer[n] = '\0';
    return n;
}

bool sameTextNoCase(const std::string& a, const char* b)
{
    // Equal lengths are required first, so the loop can index both texts without running past
    // either.
    size_t n = std::strlen(b);
    if (a.size() != n)
        return false;
    // The casts matter: toupper is undefined for a negative char, which is what a letter above 127
    // can be.
    for (size_t i = 0; i < n; ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

// ---- classes

namespace {
// The texts are copied into the class record, so the caller's structure and strings may go after
// the call. An ATOM of 0 means refused.
ATOM registerClass(const WNDCLASS* wc, bool platformClass)
{
    // The integer test stands before the dereference, since a name that is really a small number
    // cannot be read as a pointer.
    if (!wc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName) || !*wc->lpszClassName || !wc->lpfnWndProc)
        return 0;
    auto cls = std::make_shared<WindowClass>();
    cls->system = platformClass;
    cls->name = wc->lpszClassName;
    cls->style = wc->style;
    cls->proc = wc->lpfnWndProc;
    // Negative counts become 0; otherwise the conversion to size_t below would turn -1 into an
    // enormous size.
    cls->clsExtra = std::max<int>(0, wc->cbClsExtra);
    cls->wndExtra = std::max<int>(0, wc->cbWndExtra);
    cls->instance = wc->hInstance;
    cls->icon = wc->hIcon;
    cls->cursor = wc->hCursor;
    cls->background = wc->hbrBackground;
    // A menu given by number is kept as text: resource 5 becomes "#5", and GetClassInfo and
    // GetClassLong hand it back in that form.
    if (wc->lpszMenuName)
        cls->menuName = IS_INTRESOURCE(wc->lpszMenuName)
                            ? "#" + std::to_string(reinterpret_cast<uintptr_t>(wc->lpszMenuName))
                            : std::string(wc->lpszMenuName);
    cls->extra.assign(static_cast<size_t>(cls->clsExtra), 0);
    return sys().windows().addClass(std::move(cls));
}
}  // namespace

ATOM RegisterClass(const WNDCLASS* wc) { return registerClass(wc, false); }
ATOM platform::user::registerPlatformClass(const WNDCLASS& wc) { return registerClass(&wc, true); }

// Classes are removed by name only; an atom in place of the name is refused.
BOOL UnregisterClass(LPCSTR className, HINSTANCE instance)
{
    if (!className || IS_INTRESOURCE(className))
        return FALSE;
    return sys().windows().removeClass(className, instance) ? TRUE : FALSE;
}

BOOL GetClassInfo(HINSTANCE instance, LPCSTR className, WNDCLASS* out)
{
    if (!className || !out || IS_INTRESOURCE(className))
        return FALSE;
    auto cls = sys().windows().findClass(className, instance);
    if (!cls)
        return FALSE;
    *out = WNDCLASS{};
    out->style = cls->style;
    out->lpfnWndProc = cls->proc;
    out->cbClsExtra = static_cast<int16_t>(cls->clsExtra);
    out->cbWndExtra = static_cast<int16_t>(cls->wndExtra);
    out->hInstance = cls->instance;
    out->hIcon = cls->icon;
    out->hCursor = cls->cursor;
    out->hbrBackground = cls->background;
    // Both names point into the class record's own strings, so they are valid no longer than that
    // record and must not be freed by the caller.
    out->lpszMenuName = cls->menuName.empty() ? nullptr : cls->menuName.c_str();
    out->lpszClassName = cls->name.c_str();
    return TRUE;
}

int GetClassName(HWND hwnd, LPSTR buffer, int size)
{
    Window* w = sys().windows().find(hwnd);
    return w && w->cls ? copyOut(w->cls->name, buffer, size) : 0;
}

// The named indexes pick a field of the class. A plain index of 0 or more is a byte offset into
// the class's extra bytes, read low byte first: 34 12 gives 0x1234.
WORD GetClassWord(HWND hwnd, int index)
{
    Window* w = sys().windows().find(hwnd);
    if (!w || !w->cls)
        return 0;
    WindowClass& c = *w->cls;
    switch (index) {
    case GCW_HBRBACKGROUND: return c.background;
    case GCW_HCURSOR: return c.cursor;
    case GCW_HICON: return c.icon;
    case GCW_HMODULE: return c.instance;
    case GCW_CBWNDEXTRA: return static_cast<WORD>(c.wndExtra);
    case GCW_CBCLSEXTRA: return static_cast<WORD>(c.clsExtra);
    case GCW_STYLE: return c.style;
    case GCW_ATOM: return c.atom;
    default:
        // The sign is tested before the cast, and both bytes must lie inside: with 4 extra bytes
        // the offsets 0 to 2 are accepted.
        if (index >= 0 && static_cast<size_t>(index) + 2 <= c.extra.size())
            return static_cast<WORD>(c.extra[index] | (c.extra[index + 1] << 8));
        return 0;
    }
}

// The class record is shared, so a change reaches each window that uses the class. Fields not
// listed here, such as the atom or the byte counts, are refused with 0.
WORD SetClassWord(HWND hwnd, int index, WORD value)
{
    Window* w = sys().windows().find(hwnd);
    if (!w || !w->cls)
        return 0;
    WindowClass& c = *w->cls;
    // Read before the switch, which overwrites the value that has to be returned.
    WORD old = GetClassWord(hwnd, index);
    switch (index) {
    case GCW_HBRBACKGROUND: c.background = value; break;
    case GCW_HCURSOR: c.cursor = value; break;
    case GCW_HICON: c.icon = value; break;
    case GCW_STYLE: c.style = value; break;
    default:
        if (index >= 0 && static_cast<size_t>(index) + 2 <= c.extra.size()) {
            c.extra[index] = static_cast<uint8_t>(value & 0xFF);
            c.extra[index + 1] = static_cast<uint8_t>(value >> 8);
        } else {
            return 0;
        }
    }
    return old;
}

// An extra long has two stores: the full pointer-sized value kept by SetClassLong is preferred,
// and without one the value is put together from the four bytes.
LONG_PTR GetClassLong(HWND hwnd, int index)
{
    Window* w = sys().windows().find(hwnd);
    if (!w || !w->cls)
        return 0;
    WindowClass& c = *w->cls;
    if (index == GCL_WNDPROC)
        return reinterpret_cast<LONG_PTR>(c.proc);
    if (index == GCL_MENUNAME)
        return reinterpret_cast<LONG_PTR>(c.menuName.empty() ? nullptr : c.menuName.c_str());
    if (index >= 0 && static_cast<size_t>(index) + 4 <= c.extra.size()) {
        if (auto it = c.extraPointers.find(index); it != c.extraPointers.end())
            return it->second;
        uint32_t v = 0;
        // Runs from the highest byte down, so 78 56 34 12 becomes 0x12345678.
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | c.extra[index + i];
        // Goes through int32_t to keep the sign: the bytes FE FF FF FF give -2 and not 4294967294.
        return static_cast<LONG_PTR>(static_cast<int32_t>(v));
    }
    return 0;
}

LONG_PTR SetClassLong(HWND hwnd, int index, LONG_PTR value)
{
    Window* w = sys().windows().find(hwnd);
    if (!w || !w->cls)
        return 0;
    WindowClass& c = *w->cls;
    LONG_PTR old = GetClassLong(hwnd, index);
    // Changes the class's procedure only. A window has its own proc field, the one callProcedure
    // uses, so this does not redirect existing windows.
    if (index == GCL_WNDPROC) {
        c.proc = reinterpret_cast<WNDPROC>(value);
        return old;
    }
    if (index >= 0 && static_cast<size_t>(index) + 4 <= c.extra.size()) {
        auto low = static_cast<uint32_t>(value);
        for (int i = 0; i < 4; ++i)
            c.extra[index + i] = static_cast<uint8_t>((low >> (8 * i)) & 0xFF);
        // The four bytes hold only the low 32 bits. The whole value is kept beside them so that a
        // 64-bit pointer comes back intact.
        c.extraPointers[index] = value;
        return old;
    }
    return 0;
}

// ---- creation

HWND CreateWindowEx(DWORD exStyle, LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width, int height,
                    HWND parent, HMENU menu, HINSTANCE instance, void* param)
{
    CREATESTRUCT cs{};
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menu;
    cs.hwndParent = parent;
    // Positions and sizes are 16-bit in CREATESTRUCT and keep only their low 16 bits: 32768
    // becomes -32768, and 70000 becomes 4464.
    auto narrow = [](int v) { return static_cast<int16_t>(v); };
    cs.x = narrow(x);
    cs.y = narrow(y);
    cs.cx = narrow(width);
    cs.cy = narrow(height);
    cs.style = static_cast<LONG>(style);
    cs.lpszName = title;
    cs.lpszClass = className;
    cs.dwExStyle = exStyle;
    return sys().create(cs, exStyle);
}

HWND CreateWindow(LPCSTR className, LPCSTR title, DWORD style, int x, int y, int width, int height, HWND parent,
                  HMENU menu, HINSTANCE instance, void* param)
{
    return CreateWindowEx(0, className, title, style, x, y, width, height, parent, menu, instance, param);
}

BOOL DestroyWindow(HWND hwnd) { return sys().destroy(hwnd) ? TRUE : FALSE; }

// ---- procedures and words

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Calls the given procedure in the current task without looking at the window. A subclassing
    // procedure passes messages on this way, with the value SetWindowLong returned to it.
    if (!proc)
        return 0;
    return proc(hwnd, message, wParam, lParam);
}

// An offset that holds no long reads as 0, which cannot be told from a stored 0.
LONG_PTR GetWindowLong(HWND hwnd, int index)
{
    Window* w = sys().windows().find(hwnd);
    if (!w)
        return 0;
    switch (index) {
    case GWL_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    // The step through LONG extends the sign, so a style with its top bit set, such as WS_POPUP,
    // comes back negative where LONG_PTR is 64 bits wide.
    case GWL_STYLE: return static_cast<LONG_PTR>(static_cast<LONG>(w->style));
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(static_cast<LONG>(w->exStyle));
    default: return w->extra.longValue(index).value_or(0);
    }
}

// Returns the previous value, so 0 can mean either failure or an earlier 0. A new style only
// changes the stored bits; no message is sent and nothing is repainted or moved.
LONG_PTR SetWindowLong(HWND hwnd, int index, LONG_PTR value)
{
    Window* w = windowOf(hwnd);
    if (!w)
        return 0;
    LONG_PTR old = GetWindowLong(hwnd, index);
    switch (index) {
    case GWL_WNDPROC: w->proc = reinterpret_cast<WNDPROC>(value); return old;
    case GWL_STYLE: w->style = static_cast<DWORD>(value); return old;
    case GWL_EXSTYLE: w->exStyle = static_cast<DWORD>(value); return old;
    default: return w->extra.setLong(index, value) ? old : 0;
    }
}

WORD GetWindowWord(HWND hwnd, int index)
{
    Window* w = sys().windows().find(hwnd);
    if (!w)
        return 0;
    switch (index) {
    case GWW_HINSTANCE: return w->instance;
    // A child reports its parent and a top-level window its owner, the same rule as in GetParent.
    case GWW_HWNDPARENT: return w->parent ? w->parent : w->owner;
    case GWW_ID: return w->id;
    default: return w->extra.word(index).value_or(0);
    }
}

WORD SetWindowWord(HWND hwnd, int index, WORD value)
{
    Window* w = windowOf(hwnd);
    if (!w)
        return 0;
    WORD old = GetWindowWord(hwnd, index);
    switch (index) {
    case GWW_HINSTANCE: w->instance = value; return old;
    case GWW_HWNDPARENT:
        // Only the owner of a top-level window can be set here. For a child the value is ignored,
        // though the old one is still returned; changing a parent means relinking child lists,
        // which is SetParent's work.
        if (!w->parent)
            w->owner = value;
        return old;
    case GWW_ID: w->id = value; return old;
    default: return w->extra.setWord(index, value) ? old : 0;
    }
}

// ---- text

int GetWindowText(HWND hwnd, LPSTR buffer, int size)
{
    if (!buffer || size <= 0 || !windowOf(hwnd))
        return 0;
    // Emptied beforehand, so the caller holds a valid string even if the procedure leaves
    // WM_GETTEXT unanswered.
    buffer[0] = '\0';
    return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd)
{
    return windowOf(hwnd) ? static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0)) : 0;
}

void SetWindowText(HWND hwnd, LPCSTR text)
{
    // A null text is sent as an empty one, so the procedure receives a readable pointer either
    // way.
    if (windowOf(hwnd))
        SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : ""));
}

// ---- state

BOOL IsWindow(HWND hwnd)
{
    // Asks for the machine without requiring one, so the call answers FALSE when none is current.
    // The desktop counts as a window here.
    Machine* m = Machine::currentOrNull();
    return m && UserSystem::of(*m).windows().find(hwnd) ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND hwnd) { return sys().windows().isVisible(hwnd) ? TRUE : FALSE; }
BOOL IsWindowEnabled(HWND hwnd) { return sys().windows().isEnabled(hwnd) ? TRUE : FALSE; }

// The result tells whether the window was disabled before, not whether the call succeeded.
BOOL EnableWindow(HWND hwnd, BOOL enable)
{
    Window* w = windowOf(hwnd);
    if (!w)
        return FALSE;
    bool wasDisabled = (w->style & WS_DISABLED) != 0;
    // Nothing to do when the state is already the wanted one: enabling an enabled window compares
    // false with false and returns without sending WM_ENABLE.
    if (wasDisabled == !enable)
        return wasDisabled ? TRUE : FALSE;
    UserSystem& s = sys();
    if (enable) {
        w->style &= ~WS_DISABLED;
    } else {
        // The bit is set before focus and capture are given up, so code that runs because of them
        // already finds the window disabled.
        w->style |= WS_DISABLED;
        // A disabled window keeps neither the focus nor the capture.
        HWND f = s.focus();
        // Focus inside a child counts as well, since that child sits in a window that no longer
        // takes input.
        if (f == hwnd || IsChild(hwnd, f))
            s.setFocus(0);
        if (s.capture() == hwnd)
            s.releaseCapture();
    }
    SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled ? TRUE : FALSE;
}

BOOL ShowWindow(HWND hwnd, int command) { return sys().show(hwnd, command) ? TRUE : FALSE; }

BOOL IsIconic(HWND hwnd)
{
    Window* w = windowOf(hwnd);
    return w && (w->style & WS_MINIMIZE) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hwnd)
{
    Window* w = windowOf(hwnd);
    return w && (w->style & WS_MAXIMIZE) ? TRUE : FALSE;
}

HTASK GetWindowTask(HWND hwnd)
{
    Window* w = windowOf(hwnd);
    return w ? w->task : HTASK{0};
}

// ---- relations

HWND GetDesktopWindow() { return sys().windows().desktopHandle(); }

// For a top-level window this is the owner, or 0 if it has none.
HWND GetParent(HWND hwnd)
{
    Window* w = windowOf(hwnd);
    if (!w)
        return 0;
    return w->parent ? w->parent : w->owner;
}

// Returns the previous parent, the desktop for a window that was top-level, or 0 when refused.
// Only the links change: style and position stay as they were, and no message is sent.
HWND SetParent(HWND child, HWND newParent)
{
    UserSystem& s = sys();
    Window* w = windowOf(child);
    if (!w)
        return 0;
    // A top-level window stores parent 0 but is linked in the desktop's child list. The two forms
    // are translated here and again where the new parent is stored.
    HWND old = w->parent ? w->parent : s.windows().desktopHandle();
    HWND target = newParent ? newParent : s.windows().desktopHandle();
    // Refusing the window itself and its descendants keeps the tree free of loops; IsChild climbs
    // the parent links and would not end in one.
    if (!s.windows().find(target) || target == child || IsChild(child, target))
        return 0;
    // Relink: keep the record, change its parent and Z list.
    HWND parentField = target == s.windows().desktopHandle() ? HWND{0} : target;
    if (Window* from = s.windows().find(old))
        std::erase(from->children, child);
    w->parent = parentField;
    // The front of the list is the top of the Z order, so the window arrives above its new
    // siblings.
    s.windows().find(target)->children.insert(s.windows().find(target)->children.begin(), child);
    return old;
}

// Climbs from hwnd's parent upwards, so a window is not its own child. The climb ends at a
// top-level window, whose parent is 0, so the desktop is not found as an ancestor.
BOOL IsChild(HWND parent, HWND hwnd)
{
    UserSystem& s = sys();
    Window* w = s.windows().find(hwnd);
    if (!w || !s.windows().find(parent))
        return FALSE;
    for (Window* p = w->parent ? s.windows().find(w->parent) : nullptr; p;
         p = p->parent ? s.windows().find(p->parent) : nullptr)
        if (p->handle == parent)
            return TRUE;
    return FALSE;
}

HWND GetWindow(HWND hwnd, UINT relation)
{
    UserSystem& s = sys();
    Window* w = s.windows().find(hwnd);
    if (!w)
        return 0;
    // Answered before the desktop is turned away below: the desktop has children, the top-level
    // windows, but no siblings.
    if (relation == GW_CHILD)
        return w->children.empty() ? HWND{0} : w->children.front();
    if (relation == GW_OWNER)
        return w->owner;
    if (hwnd == s.windows().desktopHandle())
        return 0;
    // Siblings of a top-level window are in the desktop's list. With A, B, C from top to bottom,
    // the next after B is C, the previous is A, and the next after C is 0.
    const auto& siblings = s.windows().find(w->parent ? w->parent : s.windows().desktopHandle())->children;
    auto pos = std::find(siblings.begin(), siblings.end(), hwnd);
    switch (relation) {
    case GW_HWNDFIRST: return siblings.front();
    case GW_HWNDLAST: return siblings.back();
    case GW_HWNDNEXT: return pos + 1 < siblings.end() ? *(pos + 1) : HWND{0};
    case GW_HWNDPREV: return pos != siblings.begin() ? *(pos - 1) : HWND{0};
    default: return 0;
    }
}

// Handle 0 means the desktop, which gives the topmost top-level window.
HWND GetTopWindow(HWND hwnd) { return GetWindow(hwnd ? hwnd : GetDesktopWindow(), GW_CHILD); }

HWND GetNextWindow(HWND hwnd, UINT direction) { return GetWindow(hwnd, direction); }

// Looks at direct children only and returns the topmost match. Ids are compared as 16 bits, so -1
// finds a child whose id is 65535.
HWND GetDlgItem(HWND parent, int id)
{
    Window* w = sys().windows().find(parent);
    if (!w)
        return 0;
    for (HWND c : w->children)
        if (Window* cw = sys().windows().find(c); cw && cw->id == static_cast<WORD>(id))
            return c;
    return 0;
}

int GetDlgCtrlID(HWND hwnd)
{
    Window* w = windowOf(hwnd);
    // A top-level window gives 0, and so does a child whose id is 0.
    return w && w->parent ? w->id : 0;
}

// Returns the topmost match; a null class or title matches anything. Titles are compared with the
// text in the record and not asked for by WM_GETTEXT, so the search runs no window procedure.
HWND FindWindow(LPCSTR className, LPCSTR title)
{
    UserSystem& s = sys();
    for (HWND h : s.windows().topLevel()) {
        Window* w = s.windows().find(h);
        if (!w || !w->cls)
            continue;
        if (className) {
            // The class may also be given by its atom, carried in the pointer's value; it must not
            // be read as text.
            if (IS_INTRESOURCE(className)) {
                if (w->cls->atom != static_cast<ATOM>(reinterpret_cast<uintptr_t>(className)))
                    continue;
            } else if (!sameTextNoCase(w->cls->name, className)) {
                continue;
            }
        }
        if (title && !sameTextNoCase(w->text, title))
            continue;
        return h;
    }
    return 0;
}

BOOL EnumWindows(WNDENUMPROC proc, LPARAM lParam)
{
    if (!proc)
        return FALSE;
    // Windows created by a callback are not visited, and ones it destroys are skipped by the
    // IsWindow test. FALSE means a callback stopped the walk.
    std::vector<HWND> list = sys().windows().topLevel();
    for (HWND h : list)
        if (IsWindow(h) && !proc(h, lParam))
            return FALSE;
    return TRUE;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM lParam)
{
    UserSystem& s = sys();
    if (!proc || !s.windows().find(parent))
        return FALSE;
    // Depth first, each level in Z order.
    std::vector<HWND> list;
    // Children are pushed last to first, because the stack gives back the latest entry first. A
    // with children A1 and A2, followed by B, is listed as A, A1, A2, B.
    std::vector<HWND> stack(s.windows().find(parent)->children.rbegin(), s.windows().find(parent)->children.rend());
    while (!stack.empty()) {
        HWND h = stack.back();
        stack.pop_back();
        list.push_back(h);
        if (Window* w = s.windows().find(h))
            for (auto it = w->children.rbegin(); it != w->children.rend(); ++it)
                stack.push_back(*it);
    }
    for (HWND h : list)
        if (IsWindow(h) && !proc(h, lParam))
            return FALSE;
    return TRUE;
}

BOOL EnumTaskWindows(HTASK task, WNDENUMPROC proc, LPARAM lParam)
{
    if (!proc)
        return FALSE;
    // Ownership is checked while collecting, before any callback runs. A task without top-level
    // windows gives TRUE, as no callback asked to stop.
    std::vector<HWND> list;
    for (HWND h : sys().windows().topLevel())
        if (Window* w = sys().windows().find(h); w && w->task == task)
            list.push_back(h);
    for (HWND h : list)
        if (IsWindow(h) && !proc(h, lParam))
            return FALSE;
    return TRUE;
}

// ---- geometry

int GetSystemMetrics(int index) { return platform::user::GetSystemMetricValue(index); }

// The output is left untouched when the window does not exist, so a caller should set it
// beforehand if that can happen.
void GetWindowRect(HWND hwnd, RECT* out)
{
    if (!out)
        return;
    UserSystem& s = sys();
    Window* w = s.windows().find(hwnd);
    if (!w)
        return;
    *out = hwnd == s.windows().desktopHandle() ? RECT{0, 0, platform::user::kScreenWidth, platform::user::kScreenHeight}
                                               : s.windowRectScreen(*w);
}

void GetClientRect(HWND hwnd, RECT* out)
{
    if (!out)
        return;
    UserSystem& s = sys();
    Window* w = s.windows().find(hwnd);
    if (!w)
        return;
    // Only the size of the screen rectangle is kept, moved to the origin: 110,130 to 310,230
    // becomes 0,0,200,100.
    RECT c = s.clientRectScreen(*w);
    *out = RECT{0, 0, static_cast<int16_t>(c.right - c.left), static_cast<int16_t>(c.bottom - c.top)};
}

// Adds the client area's screen origin: the point 5,7 in a client area at 110,130 becomes 115,137.
// Results are cut to 16 bits.
void ClientToScreen(HWND hwnd, POINT* p)
{
    UserSystem& s = sys();
    Window* w = s.windows().find(hwnd);
    if (!w || !p)
        return;
    RECT c = s.clientRectScreen(*w);
    p->x = static_cast<int16_t>(p->x + c.left);
    p->y = static_cast<int16_t>(p->y + c.top);
}

// The reverse of ClientToScreen: 115,137 goes back to 5,7 for a client area at 110,130. A point
// left of or above the area comes out negative.
void ScreenToClient(HWND hwnd, POINT* p)
{
    UserSystem& s = sys();
    Window* w = s.windows().find(hwnd);
    if (!w || !p)
        return;
    RECT c = s.clientRectScreen(*w);
    p->x = static_cast<int16_t>(p->x - c.left);
    p->y = static_cast<int16_t>(p->y - c.top);
}

// Keeps Z order and activation as they are; a false repaint is passed on as SWP_NOREDRAW.
void MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint)
{
    sys().place(hwnd, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW));
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    if (!windowOf(hwnd))
        return FALSE;
    // TRUE says only that the window existed when the call was made; place returns no result to
    // pass on.
    sys().place(hwnd, x, y, cx, cy, flags, insertAfter);
    return TRUE;
}

void BringWindowToTop(HWND hwnd)
{
    Window* w = windowOf(hwnd);
    if (!w)
        return;
    // A child only moves above its siblings. A top-level window is activated instead, with
    // whatever messages that brings.
    if (w->parent)
        sys().windows().placeAtTop(hwnd);
    else
        sys().setActive(hwnd);
}

HWND WindowFromPoint(POINT screen)
{
    HWND h = sys().windowFromPoint(screen);
    return h;
}

// Looks one level down and takes the topmost child holding the point, hidden and disabled ones
// included, unlike WindowFromPoint.
HWND ChildWindowFromPoint(HWND parent, POINT client)
{
    UserSystem& s = sys();
    Window* w = s.windows().find(parent);
    if (!w)
        return 0;
    RECT c = s.clientRectScreen(*w);
    POINT screen{static_cast<int16_t>(client.x + c.left), static_cast<int16_t>(client.y + c.top)};
    // Tested against the whole window rectangle, frame included. A point outside gives 0, one
    // inside but on no child gives the parent itself.
    if (!platform::user::contains(parent == s.windows().desktopHandle() ? c : s.windowRectScreen(*w), screen))
        return 0;
    for (HWND ch : w->children)
        if (Window* cw = s.windows().find(ch); cw && platform::user::contains(s.windowRectScreen(*cw), screen))
            return ch;
    return parent;
}

// ---- activation, focus, capture

HWND SetActiveWindow(HWND hwnd) { return sys().setActive(hwnd); }
HWND GetActiveWindow() { return sys().active(); }
HWND SetFocus(HWND hwnd) { return sys().setFocus(hwnd); }
HWND GetFocus() { return sys().focus(); }
HWND SetCapture(HWND hwnd) { return sys().setCapture(hwnd); }
void ReleaseCapture() { sys().releaseCapture(); }
HWND GetCapture() { return sys().capture(); }

// ---- painting marks

void InvalidateRect(HWND hwnd, const RECT*, BOOL erase)
{
    // The whole client area is marked: painting here is not clipped to
    // the rectangle, so a partial mark would only hide that.
    if (hwnd == 0) {
        // Handle 0 marks each top-level window.
        for (HWND h : sys().windows().topLevel())
            sys().invalidate(h, erase);
        return;
    }
    sys().invalidate(hwnd, erase);
}

// The rectangle is ignored and both marks are cleared for the whole window, matching
// InvalidateRect, which marks it whole.
void ValidateRect(HWND hwnd, const RECT*)
{
    if (Window* w = sys().windows().find(hwnd)) {
        w->needsPaint = false;
        w->eraseOnPaint = false;
    }
}

BOOL GetUpdateRect(HWND hwnd, RECT* out, BOOL)
{
    Window* w = sys().windows().find(hwnd);
    if (!w)
        return FALSE;
    // needsPaint decides, not the stored rectangle: ValidateRect leaves updateRect as it was, so
    // it may be out of date.
    if (out)
        *out = w->needsPaint ? w->updateRect : RECT{};
    return w->needsPaint ? TRUE : FALSE;
}

// Sends WM_PAINT directly instead of waiting for the message loop to find the mark. A hidden
// window is left marked and gets nothing now.
void UpdateWindow(HWND hwnd)
{
    Window* w = windowOf(hwnd);
    if (w && w->needsPaint && sys().windows().isVisible(hwnd))
        SendMessage(hwnd, WM_PAINT, 0, 0);
}
