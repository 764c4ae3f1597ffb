// Which window lies under a screen point: the geometric walk down the Z
// order that the mouse follows, and the step beneath a window that let the
// mouse through (it answered HTTRANSPARENT to the hit test).
#include "platform/user/user_system.h"

#include <algorithm>

namespace platform::user {

namespace {

RECT offset(RECT r, int dx, int dy)
{
    r.left = static_cast<int16_t>(r.left + dx);
    r.right = static_cast<int16_t>(r.right + dx);
    r.top = static_cast<int16_t>(r.top + dy);
    r.bottom = static_cast<int16_t>(r.bottom + dy);
    return r;
}

}  // namespace

RECT UserSystem::windowRectScreen(const Window& w) const
{
    RECT r = w.rect;
    if (w.parent)
        if (const Window* parent = windows_.find(w.parent)) {
            RECT pc = clientRectScreen(*parent);
            r = offset(r, pc.left, pc.top);
        }
    return r;
}

HWND UserSystem::deepestWindowAt(HWND start, POINT p) const
{
    HWND found = start;
    for (;;) {
        const Window* cur = windows_.find(found);
        if (cur->style & WS_MINIMIZE || !contains(clientRectScreen(*cur), p))
            return found;
        HWND next = 0;
        for (HWND c : cur->children) {
            const Window* cw = windows_.find(c);
            if (cw && (cw->style & WS_VISIBLE) && contains(windowRectScreen(*cw), p)) {
                // A disabled child keeps the mouse for its parent.
                if (!(cw->style & WS_DISABLED))
                    next = c;
                break;
            }
        }
        if (!next)
            return found;
        found = next;
    }
}

HWND UserSystem::windowFromPoint(POINT p) const
{
    for (HWND top : windows_.topLevel()) {
        const Window* w = windows_.find(top);
        if (w && (w->style & WS_VISIBLE) && contains(windowRectScreen(*w), p))
            return deepestWindowAt(top, p);
    }
    return 0;
}

HWND UserSystem::windowBeneath(HWND covering, POINT p) const
{
    const Window* w = windows_.find(covering);
    if (!w || covering == windows_.desktopHandle())
        return 0;
    const Window* parent = windows_.find(w->parent ? w->parent : windows_.desktopHandle());
    if (!parent)
        return 0;
    const std::vector<HWND>& siblings = parent->children;
    auto after = std::find(siblings.begin(), siblings.end(), covering);
    if (after != siblings.end())
        ++after;
    for (auto it = after; it != siblings.end(); ++it) {
        const Window* s = windows_.find(*it);
        if (!s || !(s->style & WS_VISIBLE) || !contains(windowRectScreen(*s), p))
            continue;
        if (w->parent && (s->style & WS_DISABLED))
            return w->parent;
        return deepestWindowAt(*it, p);
    }
    // Nothing else of the parent's lies there: the parent itself is under
    // the point (the walk down only entered its client area).
    return w->parent;
}

}  // namespace platform::user
