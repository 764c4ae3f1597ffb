// Creating, destroying, showing and placing windows.
#include "platform/kernel/machine.h"
#include "platform/kernel/modules.h"
#include "platform/user/user_system.h"
#include "platform/user/winuser_constants.h"

#include <algorithm>

namespace platform::user {

namespace {

// Saturates instead of wrapping, since Win16 coordinates are 16-bit: 40000 becomes 32767, where a
// plain cast would give -25536.
int16_t clamp16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

}  // namespace

// A child's menu is never counted, because create stores a child's hMenu as its control id and
// leaves the menu field 0.
FrameShape UserSystem::shapeOf(const Window& w) const
{
    return FrameShape{w.style, w.exStyle, w.menu != 0 && !(w.style & WS_CHILD), (w.style & WS_MINIMIZE) != 0};
}

RECT UserSystem::clientRectScreen(const Window& w) const
{
    if (w.handle == windows_.desktopHandle())
        return RECT{0, 0, kScreenWidth, kScreenHeight};
    return clientRectOf(windowRectScreen(w), shapeOf(w));
}

// Marks the whole client area for a later WM_PAINT and sends nothing itself. The update rectangle
// is in client coordinates, so it starts at 0,0. An erase request sticks: a later call with erase
// false does not cancel an earlier true.
void UserSystem::invalidate(HWND hwnd, bool erase)
{
    Window* w = windows_.find(hwnd);
    if (!w)
        return;
    RECT c = clientRectScreen(*w);
    w->needsPaint = true;
    paintMayBePending_ = true;
    w->eraseOnPaint = w->eraseOnPaint || erase;
    w->updateRect = RECT{0, 0, static_cast<int16_t>(c.right - c.left), static_cast<int16_t>(c.bottom - c.top)};
}

// Builds the record, then asks the CBT hook and sends WM_NCCREATE, WM_CREATE, WM_SIZE and WM_MOVE
// in that order, showing the window last. Each of these can run program code that destroys the
// window, so the handle is looked up again along the way and 0 is returned once it is gone.
HWND UserSystem::create(const CREATESTRUCT& csIn, DWORD exStyle)
{
    Task* self = Task::current();
    if (!self)
        return 0;
    CREATESTRUCT cs = csIn;
    if (!cs.lpszClass)
        return 0;
    std::shared_ptr<WindowClass> cls =
        IS_INTRESOURCE(cs.lpszClass)
            ? windows_.findClassByAtom(static_cast<ATOM>(reinterpret_cast<uintptr_t>(cs.lpszClass)))
            : windows_.findClass(cs.lpszClass, cs.hInstance);
    if (!cls)
        return 0;
    DWORD style = static_cast<DWORD>(cs.style);
    bool child = (style & WS_CHILD) != 0;
    HWND parent = 0, owner = 0;
    // A child needs a living parent other than the desktop. For other windows the same field names
    // an owner instead, and a control given there is replaced by its top-level ancestor, so an
    // owner is never a child.
    if (child) {
        if (!windows_.find(cs.hwndParent) || cs.hwndParent == windows_.desktopHandle())
            return 0;
        parent = cs.hwndParent;
    } else if (cs.hwndParent && cs.hwndParent != windows_.desktopHandle()) {
        if (!windows_.find(cs.hwndParent))
            return 0;
        owner = windows_.topLevelOf(cs.hwndParent);
    }
    // An overlapped window always has a caption.
    if (!(style & (WS_POPUP | WS_CHILD)))
        style |= WS_CAPTION | WS_CLIPSIBLINGS;
    int x = cs.x, y = cs.y, cx = cs.cx, cy = cs.cy;
    bool overlapped = !(style & (WS_POPUP | WS_CHILD));
    // A default x makes y default as well, whatever y holds. Overlapped windows cascade in eight
    // steps: with 3 top-level windows open the corner is 80,80, and with 10 it is 60,60. Popups
    // and children get 0.
    if (x == CW_USEDEFAULT) {
        int n = static_cast<int>(windows_.topLevel().size() % 8);
        x = overlapped ? 20 * (n + 1) : 0;
        y = overlapped ? 20 * (n + 1) : 0;
    }
    if (cx == CW_USEDEFAULT) {
        cx = overlapped ? kScreenWidth * 3 / 4 : 0;
        cy = overlapped ? kScreenHeight * 3 / 4 : 0;
    }
    // The resolved numbers go back into the structure, so the hook and the window procedure see
    // real positions and not the default marker.
    cs.x = clamp16(x);
    cs.y = clamp16(y);
    cs.cx = clamp16(cx);
    cs.cy = clamp16(cy);

    auto rec = std::make_unique<Window>();
    rec->cls = cls;
    rec->instance = cs.hInstance;
    rec->task = self->handle();
    rec->parent = parent;
    rec->owner = owner;
    // The window starts hidden and in its normal state. The bits taken out here stay in the local
    // style and are applied at the end, after the creation messages have been handled.
    rec->style = style & ~(WS_VISIBLE | WS_MINIMIZE | WS_MAXIMIZE);
    rec->exStyle = exStyle;
    rec->id = child ? static_cast<WORD>(cs.hMenu) : WORD{0};
    rec->menu = child ? HMENU{0} : cs.hMenu;
    rec->proc = cls->proc;
    rec->extra = WindowBytes(static_cast<size_t>(std::max(0, cls->wndExtra)));
    // The far edges are clamped after the addition: x 32000 with width 2000 gives a right edge of
    // 32767, so the window is narrower than asked.
    rec->rect = RECT{cs.x, cs.y, clamp16(x + cx), clamp16(y + cy)};
    rec->restoreRect = rec->rect;
    HWND h = windows_.add(std::move(rec), !child).handle;
    cs.style = static_cast<LONG>(style);

    // A nonzero answer vetoes the window before it has received any message, so its record is
    // dropped without WM_NCDESTROY.
    CBT_CREATEWND cbt{&cs, HWND_TOP};
    if (hooks_.call(WH_CBT, HCBT_CREATEWND, h, reinterpret_cast<LPARAM>(&cbt)) != 0) {
        dropWindowRecord(h);
        return 0;
    }
    if (!windows_.find(h))
        return 0;
    // A zero answer refuses the window. It then gets WM_NCDESTROY but no WM_DESTROY, as WM_CREATE
    // was never sent.
    if (!send(h, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        if (windows_.find(h))
            send(h, WM_NCDESTROY, 0, 0);
        dropWindowRecord(h);
        return 0;
    }
    if (!windows_.find(h))
        return 0;
    // Failure at this stage takes the full destroy path, so the procedure can release in
    // WM_DESTROY what it set up, and children made during WM_CREATE go too.
    if (send(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        destroy(h);
        return 0;
    }
    Window* w = windows_.find(h);
    if (!w)
        return 0;
    RECT c = clientRectScreen(*w);
    send(h, WM_SIZE, SIZE_RESTORED,
         MAKELPARAM(static_cast<WORD>(c.right - c.left), static_cast<WORD>(c.bottom - c.top)));
    send(h, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(w->rect.left), static_cast<WORD>(w->rect.top)));
    if (child && !(exStyle & WS_EX_NOPARENTNOTIFY) && windows_.find(parent))
        send(parent, WM_PARENTNOTIFY, WM_CREATE, MAKELPARAM(h, static_cast<WORD>(cs.hMenu)));
    if (!windows_.find(h))
        return 0;
    // Minimise wins when both state bits are set. Children are shown without activation, and a
    // window created minimised does not take it either.
    if (style & WS_VISIBLE) {
        int command = (style & WS_MINIMIZE)   ? SW_SHOWMINNOACTIVE
                      : (style & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED
                      : child                 ? SW_SHOWNA
                                              : SW_SHOW;
        show(h, command);
    } else if (style & (WS_MINIMIZE | WS_MAXIMIZE)) {
        // A hidden window takes its state quietly; it shows in it later.
        w->restoreRect = w->rect;
        w->style |= style & (WS_MINIMIZE | WS_MAXIMIZE);
        if (style & WS_MAXIMIZE) {
            // The frame is pushed just outside the screen so that the client area gains its room:
            // a frame of 4 puts the left edge at -4 and the right at the screen width plus 4.
            int f = frameWidth(shapeOf(*w));
            w->rect = RECT{clamp16(-f), clamp16(-f), clamp16(kScreenWidth + f), clamp16(kScreenHeight + f)};
        }
    }
    return windows_.find(h) ? h : HWND{0};
}

// Returns false for an unknown window, the desktop, one already being destroyed, or a hook veto.
// Otherwise focus, capture and activation are moved away first, then owned windows are destroyed,
// then the window with its children.
bool UserSystem::destroy(HWND h)
{
    Window* w = windows_.find(h);
    if (!w || h == windows_.desktopHandle() || w->destroying)
        return false;
    if (hooks_.call(WH_CBT, HCBT_DESTROYWND, h, 0) != 0)
        return false;
    w = windows_.find(h);
    if (!w || w->destroying)
        return false;
    // Follows parent links upwards, so it holds for the window itself and its descendants but not
    // for windows it merely owns.
    auto inTree = [this, h](HWND x) {
        for (const Window* p = windows_.find(x); p; p = p->parent ? windows_.find(p->parent) : nullptr)
            if (p->handle == h)
                return true;
        return false;
    };
    w->style &= ~WS_VISIBLE;
    if (capture_ && inTree(capture_))
        capture_ = 0;
    if (focus_ && inTree(focus_))
        setFocus(w->parent ? w->parent : HWND{0});
    if (active_ == h)
        activateAnotherThan(h);
    // Owned windows go first.
    for (HWND other : std::vector<HWND>(windows_.topLevel()))
        if (Window* o = windows_.find(other); o && o->owner == h)
            destroy(other);
    // Destroying the owned windows runs program code that may have destroyed this one too; that
    // counts as success.
    w = windows_.find(h);
    if (!w)
        return true;
    if (w->parent && !(w->exStyle & WS_EX_NOPARENTNOTIFY) && windows_.find(w->parent))
        send(w->parent, WM_PARENTNOTIFY, WM_DESTROY, MAKELPARAM(h, w->id));
    destroyTree(h);
    return true;
}

// WM_DESTROY goes down the tree and WM_NCDESTROY comes back up. For a dialog with one button:
// dialog WM_DESTROY, button WM_DESTROY, button WM_NCDESTROY, dialog WM_NCDESTROY.
void UserSystem::destroyTree(HWND h)
{
    Window* w = windows_.find(h);
    if (!w)
        return;
    // Set before the first message, so a handler that calls destroy on the same window gets false
    // and does not start a second teardown.
    w->destroying = true;
    send(h, WM_DESTROY, 0, 0);
    // The loop runs over a copy, because each child unlinks itself from this list as its record is
    // dropped.
    if ((w = windows_.find(h)) != nullptr)
        for (HWND c : std::vector<HWND>(w->children))
            destroyTree(c);
    if (windows_.find(h))
        send(h, WM_NCDESTROY, 0, 0);
    // Done after the last message, so that anything the handlers posted to the window on the way
    // out is removed as well.
    if ((w = windows_.find(h)) != nullptr)
        if (TaskQueue* q = queueOf(w->task))
            std::erase_if(q->posted, [h](const MSG& m) { return m.hwnd == h; });
    dropWindowRecord(h);
}

// The result tells whether the window was visible before the call, not whether the call succeeded.
// A change of state comes first, then visibility, then activation.
bool UserSystem::show(HWND h, int command)
{
    Window* w = windows_.find(h);
    if (!w || h == windows_.desktopHandle())
        return false;
    bool wasVisible = (w->style & WS_VISIBLE) != 0;
    bool child = (w->style & WS_CHILD) != 0;
    enum class State { Keep, Normal, Minimized, Maximized } state = State::Keep;
    bool activate = false;
    switch (command) {
    case SW_HIDE: {
        if (!wasVisible)
            return false;
        send(h, WM_SHOWWINDOW, FALSE, 0);
        if (!(w = windows_.find(h)))
            return true;
        w->style &= ~WS_VISIBLE;
        auto inTree = [this, h](HWND x) {
            for (const Window* p = windows_.find(x); p; p = p->parent ? windows_.find(p->parent) : nullptr)
                if (p->handle == h)
                    return true;
            return false;
        };
        if (capture_ && inTree(capture_))
            capture_ = 0;
        // Only a child hands focus to its parent; a top-level window has no parent to take it.
        if (focus_ && inTree(focus_) && child)
            setFocus(w->parent);
        if (active_ == h)
            activateAnotherThan(h);
        return true;
    }
    case SW_SHOWNORMAL:
    case SW_RESTORE:
        state = State::Normal;
        activate = true;
        break;
    case SW_SHOWMINIMIZED:
        state = State::Minimized;
        activate = true;
        break;
    case SW_SHOWMAXIMIZED:
        state = State::Maximized;
        activate = true;
        break;
    case SW_SHOWNOACTIVATE: state = State::Normal; break;
    case SW_SHOW: activate = true; break;
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE: state = State::Minimized; break;
    case SW_SHOWNA: break;
    default: return wasVisible;
    }
    if (child)
        activate = false;

    bool sized = false;
    // Takes the state bit to set, or 0 for normal. Returns false when the hook vetoes the change
    // or the window is gone; on success w has been looked up again for the code below.
    auto changeState = [&](DWORD set, int cbtCommand) {
        if (hooks_.call(WH_CBT, HCBT_MINMAX, h, cbtCommand) != 0)
            return false;
        if (!(w = windows_.find(h)))
            return false;
        // Saved only from the normal state. Going from minimised to maximised must not overwrite
        // the normal position with the icon's.
        if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE)))
            w->restoreRect = w->rect;
        w->style = (w->style & ~(WS_MINIMIZE | WS_MAXIMIZE)) | set;
        // The handle number picks one of twelve slots 75 pixels apart: handle 14 gives slot 2 and
        // left 158. Handles twelve apart share a slot.
        if (set == WS_MINIMIZE) {
            // Icons stand in a row at the bottom, with room below for
            // their titles (two lines).
            int16_t left = static_cast<int16_t>(8 + 75 * (h % 12));
            constexpr int16_t top = kScreenHeight - kIconSize - 32;
            w->rect = RECT{left, top, static_cast<int16_t>(left + kIconSize), static_cast<int16_t>(top + kIconSize)};
        } else if (set == WS_MAXIMIZE) {
            int f = frameWidth(shapeOf(*w));
            w->rect = RECT{clamp16(-f), clamp16(-f), clamp16(kScreenWidth + f), clamp16(kScreenHeight + f)};
        } else {
            w->rect = w->restoreRect;
        }
        sized = true;
        RECT c = clientRectScreen(*w);
        WPARAM kind = set == WS_MINIMIZE ? SIZE_MINIMIZED : set == WS_MAXIMIZE ? SIZE_MAXIMIZED : SIZE_RESTORED;
        send(h, WM_SIZE, kind, MAKELPARAM(static_cast<WORD>(c.right - c.left), static_cast<WORD>(c.bottom - c.top)));
        if ((w = windows_.find(h)) != nullptr)
            send(h, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(w->rect.left), static_cast<WORD>(w->rect.top)));
        return windows_.find(h) != nullptr;
    };
    if (state == State::Minimized && !(w->style & WS_MINIMIZE)) {
        if (!changeState(WS_MINIMIZE, command))
            return wasVisible;
    } else if (state == State::Maximized && !(w->style & WS_MAXIMIZE)) {
        if (!changeState(WS_MAXIMIZE, command))
            return wasVisible;
    } else if (state == State::Normal && (w->style & (WS_MINIMIZE | WS_MAXIMIZE))) {
        if (!changeState(0, command))
            return wasVisible;
    }
    if (!(w = windows_.find(h)))
        return wasVisible;
    if (!wasVisible) {
        send(h, WM_SHOWWINDOW, TRUE, 0);
        if (!(w = windows_.find(h)))
            return wasVisible;
        w->style |= WS_VISIBLE;
        // A child of a hidden parent only gets its style bit here; nothing is painted until the
        // ancestors are visible.
        if (windows_.isVisible(h)) {
            // The frame of the window and of every visible child inside it is
            // drawn now; the client areas get WM_PAINT through the queue.
            std::vector<HWND> order{h};
            // The list grows while it is walked, hence the index instead of an iterator. Parents
            // come before their children, and a hidden child's whole subtree is left out.
            for (size_t i = 0; i < order.size(); ++i)
                if (Window* x = windows_.find(order[i])) {
                    for (HWND c : x->children)
                        if (Window* cw = windows_.find(c); cw && (cw->style & WS_VISIBLE))
                            order.push_back(c);
                }
            for (HWND x : order)
                if (Window* xw = windows_.find(x)) {
                    xw->shownOnce = true;
                    send(x, WM_NCPAINT, 1, 0);
                    invalidate(x, true);
                }
        }
    } else if (sized && windows_.isVisible(h)) {
        send(h, WM_NCPAINT, 1, 0);
        invalidate(h, true);
    }
    if (!windows_.find(h))
        return wasVisible;
    // SW_MINIMIZE gives activation away, while SW_SHOWMINNOACTIVE leaves it where it is.
    if (activate)
        setActive(h);
    else if (command == SW_MINIMIZE && active_ == h)
        activateAnotherThan(h);
    return wasVisible;
}

void UserSystem::place(HWND h, int x, int y, int cx, int cy, UINT flags, HWND insertAfter)
{
    Window* w = windows_.find(h);
    if (!w || h == windows_.desktopHandle())
        return;
    RECT old = w->rect;
    RECT r = old;
    if (!(flags & SWP_NOMOVE)) {
        // The far edges are computed first, while left and top still hold the old position. Moving
        // a window spanning 10 to 110 to x 50 gives 50 to 150.
        r.right = clamp16(x + (r.right - r.left));
        r.bottom = clamp16(y + (r.bottom - r.top));
        r.left = clamp16(x);
        r.top = clamp16(y);
    }
    if (!(flags & SWP_NOSIZE)) {
        r.right = clamp16(r.left + std::max(0, cx));
        r.bottom = clamp16(r.top + std::max(0, cy));
    }
    // HWND_TOPMOST acts as a plain HWND_TOP, with no lasting topmost state, and HWND_NOTOPMOST
    // leaves the order alone.
    if (!(flags & SWP_NOZORDER)) {
        if (insertAfter == HWND_TOP || insertAfter == HWND_TOPMOST)
            windows_.placeAtTop(h);
        else if (insertAfter == HWND_BOTTOM)
            windows_.placeAtBottom(h);
        else if (insertAfter != HWND_NOTOPMOST)
            windows_.placeAfter(h, insertAfter);
    }
    // The rectangles are compared, not the flags, so a call that changes nothing sends neither
    // WM_SIZE nor WM_MOVE.
    bool moved = r.left != old.left || r.top != old.top;
    bool sized = (r.right - r.left) != (old.right - old.left) || (r.bottom - r.top) != (old.bottom - old.top);
    w->rect = r;
    // While minimised or maximised, the saved normal position is kept for a later restore.
    if (!(w->style & (WS_MINIMIZE | WS_MAXIMIZE)))
        w->restoreRect = r;
    if (sized) {
        RECT c = clientRectScreen(*w);
        // A maximised window stays maximised when it is moved or sized.
        WPARAM kind = (w->style & WS_MAXIMIZE)   ? SIZE_MAXIMIZED
                      : (w->style & WS_MINIMIZE) ? SIZE_MINIMIZED
                                                 : SIZE_RESTORED;
        send(h, WM_SIZE, kind, MAKELPARAM(static_cast<WORD>(c.right - c.left), static_cast<WORD>(c.bottom - c.top)));
        if (windows_.isVisible(h)) {
            send(h, WM_NCPAINT, 1, 0);
            invalidate(h, true);
        }
    }
    if (moved && windows_.find(h))
        send(h, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(r.left), static_cast<WORD>(r.top)));
    if (!windows_.find(h))
        return;
    // Showing wins if both flags are given. With neither, a top-level window is activated unless
    // activation or the Z order change was turned off.
    if (flags & SWP_SHOWWINDOW)
        show(h, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    else if (flags & SWP_HIDEWINDOW)
        show(h, SW_HIDE);
    else if (!(flags & SWP_NOACTIVATE) && !(w->style & WS_CHILD) && !(flags & SWP_NOZORDER))
        setActive(h);
}

}  // namespace platform::user
