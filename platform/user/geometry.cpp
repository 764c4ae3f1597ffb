#include "platform/user/geometry.h"

#include "platform/resources/style_constants.h"
#include "platform/user/winuser_constants.h"

namespace platform::user {

int GetSystemMetricValue(int index)
{
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN: return kScreenWidth;
    case SM_CYSCREEN: return kScreenHeight;
    case SM_CYFULLSCREEN: return kScreenHeight - kCaptionHeight;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return kScrollBarWidth;
    case SM_CYCAPTION: return kCaptionHeight;
    case SM_CXBORDER:
    case SM_CYBORDER: return kBorder;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return kDialogFrame;
    case SM_CXFRAME:
    case SM_CYFRAME: return kThickFrame;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR: return kIconSize;
    case SM_CYMENU: return kMenuBarHeight;
    case SM_MOUSEPRESENT: return 1;
    case SM_CXSIZE:
    case SM_CYSIZE: return kCaptionButton;
    case SM_CXMIN: return 100;
    case SM_CYMIN: return kCaptionHeight + 2 * kThickFrame;
    case SM_CXMINTRACK: return 100;
    case SM_CYMINTRACK: return kCaptionHeight + 2 * kThickFrame;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CXICONSPACING:
    case SM_CYICONSPACING: return 75;
    default: return 0;
    }
}

// The order decides. WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so the dialog frame test
// matches only WS_DLGFRAME alone; a captioned window without a thick frame or the extended style
// falls through to the single border.
int frameWidth(const FrameShape& s)
{
    if (s.style & WS_THICKFRAME)
        return kThickFrame;
    if ((s.exStyle & WS_EX_DLGMODALFRAME) || (s.style & WS_CAPTION) == WS_DLGFRAME)
        return kDialogFrame;
    if (s.style & WS_BORDER)
        return kBorder;
    return 0;
}

namespace {

// Both bits must be set, since either one alone is just a frame style.
bool hasCaption(const FrameShape& s) { return (s.style & WS_CAPTION) == WS_CAPTION; }

// Sides that would cross collapse onto the left or top edge: 0 to 3 inset by 2 gives 2 to 1, which
// becomes 2 to 2.
RECT inset(RECT r, int by)
{
    r.left = static_cast<int16_t>(r.left + by);
    r.top = static_cast<int16_t>(r.top + by);
    r.right = static_cast<int16_t>(r.right - by);
    r.bottom = static_cast<int16_t>(r.bottom - by);
    if (r.right < r.left)
        r.right = r.left;
    if (r.bottom < r.top)
        r.bottom = r.top;
    return r;
}

}  // namespace

// Right and bottom are outside: 0 to 10 holds 0 through 9, and an empty rectangle holds no point.
bool contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

RECT clientRectOf(const RECT& window, const FrameShape& s)
{
    // Empty but still placed at the window's corner.
    if (s.minimized)
        return RECT{window.left, window.top, window.left, window.top};
    RECT r = inset(window, frameWidth(s));
    // The caption shares one border line with the frame, so it takes that much less than its full
    // height. The scroll bars below overlap in the same way.
    if (hasCaption(s))
        r.top = static_cast<int16_t>(r.top + kCaptionHeight - kBorder);
    // A child window has no menu bar, whatever the flag says.
    if (s.hasMenuBar && !(s.style & WS_CHILD))
        r.top = static_cast<int16_t>(r.top + kMenuBarHeight);
    if (s.style & WS_VSCROLL)
        r.right = static_cast<int16_t>(r.right - kScrollBarWidth + kBorder);
    if (s.style & WS_HSCROLL)
        r.bottom = static_cast<int16_t>(r.bottom - kScrollBarWidth + kBorder);
    // The strips can take more than a small window has, so the result is clamped again to keep it
    // from turning inside out.
    if (r.bottom < r.top)
        r.bottom = r.top;
    if (r.right < r.left)
        r.right = r.left;
    return r;
}

// Works from the outside in, and each test relies on the earlier ones having returned.
LRESULT hitTestOf(const RECT& window, const FrameShape& s, POINT p)
{
    if (!contains(window, p))
        return HTNOWHERE;
    // Comes before the frame tests, so the whole of a minimized window acts as its caption.
    if (s.minimized)
        return HTCAPTION;
    RECT client = clientRectOf(window, s);
    if (contains(client, p))
        return HTCLIENT;
    int frame = frameWidth(s);
    RECT inner = inset(window, frame);
    if (!contains(inner, p)) {
        if (!(s.style & WS_THICKFRAME))
            return HTBORDER;
        // Corners reach a caption button's width along each edge.
        bool left = p.x < window.left + kCaptionButton, right = p.x >= window.right - kCaptionButton;
        bool top = p.y < window.top + kCaptionButton, bottom = p.y >= window.bottom - kCaptionButton;
        // A point on the top edge near the left end is a corner, and the side edges below test top
        // and bottom likewise, so a corner can be grabbed from either edge.
        if (p.y < inner.top)
            return left ? HTTOPLEFT : right ? HTTOPRIGHT : HTTOP;
        if (p.y >= inner.bottom)
            return left ? HTBOTTOMLEFT : right ? HTBOTTOMRIGHT : HTBOTTOM;
        if (p.x < inner.left)
            return top ? HTTOPLEFT : bottom ? HTBOTTOMLEFT : HTLEFT;
        return top ? HTTOPRIGHT : bottom ? HTBOTTOMRIGHT : HTRIGHT;
    }
    int y = inner.top;
    if (hasCaption(s)) {
        if (p.y < y + kCaptionHeight - kBorder) {
            if ((s.style & WS_SYSMENU) && p.x < inner.left + kCaptionButton)
                return HTSYSMENU;
            // Buttons are laid out from the right. Maximize takes the outermost place and moves x
            // inwards; without it, minimize sits at the edge.
            int x = inner.right;
            if (s.style & WS_MAXIMIZEBOX) {
                if (p.x >= x - kCaptionButton)
                    return HTMAXBUTTON;
                x -= kCaptionButton;
            }
            if ((s.style & WS_MINIMIZEBOX) && p.x >= x - kCaptionButton)
                return HTMINBUTTON;
            return HTCAPTION;
        }
        // y now marks the top of the menu bar, or of the area below the caption when there is
        // none.
        y += kCaptionHeight - kBorder;
    }
    if (s.hasMenuBar && !(s.style & WS_CHILD)) {
        if (p.y < y + kMenuBarHeight)
            return HTMENU;
    }
    if ((s.style & WS_VSCROLL) && p.x >= client.right) {
        // The corner where both bars meet lies past both client edges, so it is tested before
        // either bar claims it.
        if ((s.style & WS_HSCROLL) && p.y >= client.bottom)
            return HTGROWBOX;
        return HTVSCROLL;
    }
    if ((s.style & WS_HSCROLL) && p.y >= client.bottom)
        return HTHSCROLL;
    return HTBORDER;
}

}  // namespace platform::user
