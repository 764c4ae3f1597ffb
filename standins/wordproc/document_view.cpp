/*
 * Draws a document's lines from a top line down, and turns keys, characters, mouse and scroll
 * codes into cursor moves and edits on the Document passed in. The view keeps no text, only the
 * top line, the face and the drag state, so lines and columns are worked out afresh from the
 * document. Painting and hit testing measure with the same face, margin and tab stops, which keeps
 * a click in step with the character under it. attach has to come before painting, scrolling or
 * mouse handling, as these use the window it stores.
 */
#include "standins/wordproc/document_view.h"

#include "platform/gdi/gdi.h"
#include "platform/user/controls/scroll_api.h"
#include "platform/user/user.h"

#include <algorithm>

namespace standin::wordproc {

namespace {

constexpr int kMarginPx = 8;
constexpr int kScrollBarWidthPx = 17;

// A window's DC with the view's face, released whatever happens.
class FaceDC {
public:
    FaceDC(HWND window, HGDIOBJ face) : window_(window), dc_(GetDC(window)), old_(SelectObject(dc_, face)) {}
    ~FaceDC()
    {
        // The former font goes back first, so the DC is not released with the view's face still
        // selected.
        SelectObject(dc_, old_);
        ReleaseDC(window_, dc_);
    }
    FaceDC(const FaceDC&) = delete;
    FaceDC& operator=(const FaceDC&) = delete;
    HDC get() const { return dc_; }

private:
    // The order of these members matters: the DC is fetched before old_ is set by selecting the
    // face into it.
    HWND window_;
    HDC dc_;
    HGDIOBJ old_;
};

int lineHeightOf(HDC dc)
{
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    // Callers divide by this height, so it is at least 1.
    return std::max(1, tm.tmHeight + tm.tmExternalLeading);
}

// The width of the first `count` characters of a line as drawn from the margin.
int widthOf(HDC dc, const std::string& line, size_t count)
{
    return LOWORD(GetTabbedTextExtent(dc, line.c_str(), static_cast<int>(count), 0, nullptr));
}

}  // namespace

void DocumentView::attach(HWND window)
{
    window_ = window;
    HINSTANCE instance = static_cast<HINSTANCE>(GetWindowWord(window, GWW_HINSTANCE));
    scrollBar_ = CreateWindow("scrollbar", "", WS_CHILD | WS_VISIBLE | SBS_VERT, 0, 0, kScrollBarWidthPx, 1, window, 0,
                              instance, nullptr);
    // The bar was made one pixel high at the corner; this puts it at the right edge at full
    // height.
    onSize();
}

void DocumentView::setFace(Face face)
{
    if (face == face_)
        return;
    face_ = face;
    // Before attach there is nothing to redraw, and the next paint picks the face up anyway.
    if (window_)
        InvalidateRect(window_, nullptr, TRUE);
}

HGDIOBJ DocumentView::faceObject() const
{
    return GetStockObject(face_ == Face::FixedPitch ? ANSI_FIXED_FONT : ANSI_VAR_FONT);
}

DocumentView::Metrics DocumentView::metrics()
{
    Metrics m;
    RECT client;
    GetClientRect(window_, &client);
    FaceDC dc(window_, faceObject());
    m.lineHeight = lineHeightOf(dc.get());
    // With a client height of 316 and 15-pixel lines, (316 - 16) / 15 gives 20 lines. A window too
    // small for one line still counts one, so paging always moves.
    m.visibleLines = static_cast<size_t>(std::max(1, (client.bottom - 2 * kMarginPx) / m.lineHeight));
    return m;
}

void DocumentView::onSize()
{
    if (!scrollBar_)
        return;
    RECT client;
    GetClientRect(window_, &client);
    MoveWindow(scrollBar_, client.right - kScrollBarWidthPx, 0, kScrollBarWidthPx, client.bottom, TRUE);
}

void DocumentView::updateScrollBar(const Document& doc)
{
    if (!scrollBar_)
        return;
    size_t last = doc.positionOf(doc.text().size()).first;
    // The range ends at the last line's index, so that line can be scrolled to the top. Scroll
    // positions are 16-bit, hence the cap.
    SetScrollRange(scrollBar_, SB_CTL, 0, static_cast<int16_t>(std::min<size_t>(last, INT16_MAX)), TRUE);
    SetScrollPos(scrollBar_, SB_CTL, static_cast<int16_t>(std::min<size_t>(topLine_, INT16_MAX)), TRUE);
}

void DocumentView::revealCursor(Document& doc)
{
    if (!window_)
        return;
    size_t visible = metrics().visibleLines;
    size_t line = doc.cursorPosition().first;
    if (line < topLine_)
        topLine_ = line;
    else if (line >= topLine_ + visible)
        topLine_ = line - visible + 1;
    updateScrollBar(doc);
}

void DocumentView::paint(Document& doc)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window_, &ps);
    HGDIOBJ oldFont = SelectObject(dc, faceObject());
    RECT client;
    GetClientRect(window_, &client);
    int lineHeight = lineHeightOf(dc);
    size_t visible = static_cast<size_t>(std::max(1, (client.bottom - 2 * kMarginPx) / lineHeight));

    std::vector<std::string> lines = doc.lines();
    // The text may have shrunk since the top line was set. lines() gives at least one line, so the
    // subtraction cannot wrap.
    topLine_ = std::min(topLine_, lines.size() - 1);
    auto [selLine0, selCol0] = doc.positionOf(doc.selectionStart());
    auto [selLine1, selCol1] = doc.positionOf(doc.selectionEnd());
    SetBkMode(dc, TRANSPARENT);
    for (size_t i = topLine_; i < lines.size() && i - topLine_ < visible; ++i) {
        const std::string& line = lines[i];
        int y = kMarginPx + static_cast<int>(i - topLine_) * lineHeight;
        TabbedTextOut(dc, kMarginPx, y, line.c_str(), static_cast<int>(line.size()), 0, nullptr, kMarginPx);
        if (!doc.hasSelection() || i < selLine0 || i > selLine1)
            continue;
        // The selected part of this line, and its paragraph mark when the
        // selection runs on to the next line.
        size_t from = i == selLine0 ? selCol0 : 0;
        size_t to = i == selLine1 ? selCol1 : line.size();
        int left = kMarginPx + widthOf(dc, line, from);
        int right = kMarginPx + widthOf(dc, line, to);
        // The extra space width also makes an empty line inside the selection visible.
        if (i < selLine1)
            right += LOWORD(GetTextExtent(dc, " ", 1));
        RECT band{static_cast<int16_t>(left), static_cast<int16_t>(y), static_cast<int16_t>(right),
                  static_cast<int16_t>(y + lineHeight)};
        // A system colour index plus one serves as a brush, so there is none to create or delete.
        FillRect(dc, &band, static_cast<HBRUSH>(COLOR_HIGHLIGHT + 1));
        COLORREF oldText = SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
        // Tab stops count from the margin, so the selected part lands where
        // it lies in the whole line.
        TabbedTextOut(dc, left, y, line.c_str() + from, static_cast<int>(to - from), 0, nullptr, kMarginPx);
        SetTextColor(dc, oldText);
    }
    auto [cursorLine, cursorColumn] = doc.cursorPosition();
    // The caret is part of the painted picture, so a cursor move shows only after a repaint.
    if (cursorLine >= topLine_ && cursorLine - topLine_ < visible) {
        int x = kMarginPx + widthOf(dc, lines[cursorLine], cursorColumn);
        int y = kMarginPx + static_cast<int>(cursorLine - topLine_) * lineHeight;
        MoveTo(dc, x, y);
        LineTo(dc, x, y + lineHeight);
    }
    SelectObject(dc, oldFont);
    EndPaint(window_, &ps);
}

bool DocumentView::onScroll(Document& doc, WORD code, int16_t thumb)
{
    Metrics m = metrics();
    size_t last = doc.positionOf(doc.text().size()).first;
    size_t top = topLine_;
    switch (code) {
    case SB_LINEUP: top = top > 0 ? top - 1 : 0; break;
    case SB_LINEDOWN: top = std::min(last, top + 1); break;
    case SB_PAGEUP: top = top > m.visibleLines ? top - m.visibleLines : 0; break;
    case SB_PAGEDOWN: top = std::min(last, top + m.visibleLines); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: top = std::min(last, static_cast<size_t>(std::max<int16_t>(0, thumb))); break;
    case SB_TOP: top = 0; break;
    case SB_BOTTOM: top = last; break;
    default: return false;
    }
    // The keys go on reaching the document, not the bar the mouse used.
    SetFocus(window_);
    // At either end of the text the top line stays put, and the caller is spared a redraw.
    if (top == topLine_)
        return false;
    topLine_ = top;
    updateScrollBar(doc);
    return true;
}

bool DocumentView::onKey(Document& doc, BYTE vk, bool shift, bool ctrl)
{
    Selecting s = shift ? Selecting::Yes : Selecting::No;
    switch (vk) {
    case VK_LEFT: doc.moveLeft(s); break;
    case VK_RIGHT: doc.moveRight(s); break;
    case VK_UP: doc.moveUp(s); break;
    case VK_DOWN: doc.moveDown(s); break;
    case VK_HOME: ctrl ? doc.moveDocumentStart(s) : doc.moveLineStart(s); break;
    case VK_END: ctrl ? doc.moveDocumentEnd(s) : doc.moveLineEnd(s); break;
    case VK_PRIOR:
    case VK_NEXT: {
        // A page is that many single line moves, with the page size measured once; revealCursor
        // then brings the top line along.
        size_t page = metrics().visibleLines;
        for (size_t i = 0; i < page; ++i)
            vk == VK_PRIOR ? doc.moveUp(s) : doc.moveDown(s);
        break;
    }
    case VK_DELETE: doc.deleteForward(); break;
    default: return false;
    }
    revealCursor(doc);
    return true;
}

bool DocumentView::onCharacter(Document& doc, unsigned char c)
{
    if (c == '\r')
        doc.insert("\r\n");
    else if (c == '\b')
        doc.backspace();
    else if (c == '\t' || c >= 0x20)
        doc.insert(std::string(1, static_cast<char>(c)));
    else
        return false;
    revealCursor(doc);
    return true;
}

size_t DocumentView::offsetAt(Document& doc, int x, int y)
{
    FaceDC dc(window_, faceObject());
    int lineHeight = lineHeightOf(dc.get());
    std::vector<std::string> lines = doc.lines();
    // A point above the text, as in an upward drag, counts as the top row. With 15-pixel lines, y
    // = 53 gives (53 - 8) / 15 = row 3.
    int row = std::max(0, (y - kMarginPx) / lineHeight);
    size_t line = std::min(lines.size() - 1, topLine_ + static_cast<size_t>(row));
    const std::string& text = lines[line];
    // The column whose left edge is nearest the point.
    size_t column = 0;
    int target = x - kMarginPx;
    // The midpoint of each character decides. For one spanning 20 to 28, a target of 23 stops
    // before it and 24 goes past it; beyond the last character the column is the line's end.
    while (column < text.size()) {
        int here = widthOf(dc.get(), text, column), next = widthOf(dc.get(), text, column + 1);
        if (target < (here + next) / 2)
            break;
        ++column;
    }
    return doc.offsetOf(line, column);
}

void DocumentView::onButtonDown(Document& doc, int x, int y, bool shift)
{
    doc.placeCursor(offsetAt(doc, x, y), shift ? Selecting::Yes : Selecting::No);
    dragging_ = true;
    // With the mouse captured, moves and the button's release reach this window even when the
    // pointer has left it, so a drag ends properly.
    SetCapture(window_);
    SetFocus(window_);
    InvalidateRect(window_, nullptr, TRUE);
}

void DocumentView::onMouseMove(Document& doc, int x, int y)
{
    if (!dragging_)
        return;
    // Many moves stay within one character; only a changed offset is worth a repaint.
    size_t offset = offsetAt(doc, x, y);
    if (offset == doc.cursor())
        return;
    doc.placeCursor(offset, Selecting::Yes);
    InvalidateRect(window_, nullptr, TRUE);
}

void DocumentView::onButtonUp()
{
    // Without a drag begun here, the capture is not this view's to release.
    if (!dragging_)
        return;
    dragging_ = false;
    ReleaseCapture();
}

}  // namespace standin::wordproc
