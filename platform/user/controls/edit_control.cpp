// The EDIT class: single- and multi-line text with a selection and caret,
// a typing limit (EM_LIMITTEXT), read-only and password styles, upper and
// lower case, the clipboard (WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR), one-level
// undo, and the line functions of multi-line edits, which wrap at their
// width unless they scroll horizontally.
//
// Keys in a dialog: a multi-line edit asks for Enter (DLGC_WANTALLKEYS)
// when it has ES_WANTRETURN; without it Enter presses the dialog's default
// button and Ctrl+Enter breaks the line, as Windows 3.1 documents.
// Tab and Esc stay with the dialog.
// WM_SETTEXT replaces the text without the limit and notifies EN_CHANGE
// like any other change.
//
// Its painting is paint/edit_paint.cpp.
//
// Not written yet: drag selection with the mouse, horizontal
// scrolling of single-line edits (and refusing text wider than an edit
// without ES_AUTOHSCROLL), EM_FMTLINES soft breaks, EM_GETHANDLE and
// EM_SETHANDLE (no local heap), tab stops inside the text.
#include "platform/gdi/gdi.h"
#include "platform/kernel/ansi/charset.h"
#include "platform/kernel/global_memory.h"
#include "platform/user/caret_api.h"
#include "platform/user/clipboard_api.h"
#include "platform/user/controls/control_classes.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/controls/paint/control_look.h"
#include "platform/user/controls/paint/control_paint.h"
#include "platform/user/controls/edit_buffer.h"
#include "platform/user/dialogs/dialog_units.h"
#include "platform/user/input_api.h"
#include "platform/user/message_api.h"
#include "platform/user/paint_api.h"
#include "platform/user/user_system.h"
#include "platform/user/window_api.h"

#include <algorithm>
#include <cstring>

namespace platform::user {

namespace {

// One EditState belongs to each window. It is made in WM_NCCREATE and dropped in WM_NCDESTROY, and
// the font comes from ControlState.
struct EditState : ControlState {
    EditBuffer buffer;
    // An index into the result of linesOf, so wrapped lines count too. Changing the text, the font
    // or the width can shift what it points at.
    size_t firstVisibleLine = 0;
    bool focused = false;
    char passwordChar = '*';
};

bool isMultiLine(DWORD style) { return (style & ES_MULTILINE) != 0; }

RECT clientOf(HWND hwnd)
{
    RECT r{};
    GetClientRect(hwnd, &r);
    return r;
}

// The layout is worked out anew on each call and kept nowhere, so callers take it once and use it
// until the text changes. Width 0 stands for no wrapping, and the max keeps a client area of no
// width from turning into that value. Text is measured by its number of characters alone.
std::vector<EditLine> linesOf(HWND hwnd, const EditState& st)
{
    DWORD style = styleOf(hwnd);
    int width = 0;
    if (isMultiLine(style) && !(style & ES_AUTOHSCROLL))
        width = std::max(1, clientOf(hwnd).right - clientOf(hwnd).left);
    HFONT font = st.font;
    return layoutLines(st.buffer.text(), width, [font](std::string_view s) { return textWidth(font, s.size()); });
}

// Counts whole lines: 50 pixels with 16-pixel lines give 3. The minimum of 1 lets a very low edit
// still show and scroll to the caret's line.
size_t visibleLineCount(HWND hwnd, const EditState& st)
{
    RECT r = clientOf(hwnd);
    return static_cast<size_t>(std::max(1, (r.bottom - r.top) / lineHeightOf(st.font)));
}

// Multi-line edits scroll to keep the caret's line in view.
void keepCaretVisible(HWND hwnd, EditState& st)
{
    if (!isMultiLine(styleOf(hwnd)))
        return;
    auto lines = linesOf(hwnd, st);
    size_t line = lineOfPosition(lines, st.buffer.caret());
    size_t visible = visibleLineCount(hwnd, st);
    if (line < st.firstVisibleLine)
        st.firstVisibleLine = line;
    else if (line >= st.firstVisibleLine + visible)
        st.firstVisibleLine = line + 1 - visible;
}

// The buffer is the master copy of the text. The window record holds a second one that must be
// refreshed after each change.
void mirrorText(HWND hwnd, const EditState& st)
{
    if (Window* w = recordOf(hwnd))
        w->text = st.buffer.text();
}

// The one way a change of the text is made known: the window's text, the
// view, the look, then EN_UPDATE and EN_CHANGE to the parent.
void textChanged(HWND hwnd, EditState& st)
{
    // The record and the scroll position are brought up to date before the parent is told, so its
    // handler finds the new text.
    mirrorText(hwnd, st);
    keepCaretVisible(hwnd, st);
    repaint(hwnd);
    notifyParent(hwnd, EN_UPDATE);
    notifyParent(hwnd, EN_CHANGE);
}

// For changes of the caret or selection alone. The text is the same, so the parent gets no
// notification.
void selectionChanged(HWND hwnd, EditState& st)
{
    keepCaretVisible(hwnd, st);
    repaint(hwnd);
}

// Works on a copy, so the caller's text stays as it was. ES_UPPERCASE wins when both styles are
// set.
std::string applyCase(DWORD style, std::string_view text)
{
    std::string s(text);
    if (style & ES_UPPERCASE)
        ansi::toUpperInPlace(s);
    else if (style & ES_LOWERCASE)
        ansi::toLowerInPlace(s);
    return s;
}

// Whether the text after the replacement still fits an edit that may not
// scroll down (multi-line without ES_AUTOVSCROLL or a vertical scroll bar).
bool fitsVertically(HWND hwnd, const EditState& st, std::string_view insert)
{
    DWORD style = styleOf(hwnd);
    if (!isMultiLine(style) || (style & (ES_AUTOVSCROLL | WS_VSCROLL)))
        return true;
    // The replacement is tried on a copy, so a refusal leaves the real text, selection and undo
    // alone. The copy needs the font as well, because linesOf measures with it.
    EditState trial;
    trial.font = st.font;
    trial.buffer = st.buffer;
    trial.buffer.replaceSelection(insert);
    return linesOf(hwnd, trial).size() <= visibleLineCount(hwnd, st);
}

// Typing, pasting and EM_REPLACESEL: the limit and the styles apply.
void insertText(HWND hwnd, EditState& st, std::string_view text, bool byUser)
{
    DWORD style = styleOf(hwnd);
    // Only a person's typing and pasting are stopped by ES_READONLY. EM_REPLACESEL passes byUser
    // as false and still changes a read-only edit.
    if (byUser && (style & ES_READONLY)) {
        MessageBeep(0);
        return;
    }
    std::string insert = applyCase(style, text);
    if (!isMultiLine(style)) {
        // A single-line edit takes a text up to its first line break.
        size_t brk = insert.find_first_of("\r\n");
        if (brk != std::string::npos)
            insert.resize(brk);
    }
    // Text that would need too many lines is refused whole, unlike text over the typing limit,
    // which replaceSelection shortens.
    if (!fitsVertically(hwnd, st, insert)) {
        notifyParent(hwnd, EN_MAXTEXT);
        return;
    }
    // The two results are independent: a shortened insertion can still change the text, and then
    // the parent gets EN_MAXTEXT first and EN_UPDATE and EN_CHANGE after it.
    auto r = st.buffer.replaceSelection(insert);
    if (r.truncated)
        notifyParent(hwnd, EN_MAXTEXT);
    if (r.changed)
        textChanged(hwnd, st);
}

// Backspace, Del and the cutting commands end here. The direction matters only when nothing is
// selected, so callers that mean the selection alone must first make sure there is one.
void deleteSelectionOr(HWND hwnd, EditState& st, bool forward)
{
    if (styleOf(hwnd) & ES_READONLY) {
        MessageBeep(0);
        return;
    }
    // With nothing to delete, such as Backspace at the very start, the buffer reports no change
    // and the parent hears nothing.
    bool changed = forward ? st.buffer.deleteForward() : st.buffer.deleteBackward();
    if (changed)
        textChanged(hwnd, st);
}

// Cutting depends on the result: on false the callers leave the text alone. The password and
// selection checks come before the clipboard is opened and emptied, so a refused copy keeps what
// was on it.
bool copyToClipboard(HWND hwnd, const EditState& st)
{
    if ((styleOf(hwnd) & ES_PASSWORD) || !st.buffer.hasSelection())
        return false;
    std::string text = st.buffer.selectedText();
    if (!OpenClipboard(hwnd))
        return false;
    EmptyClipboard();
    // CF_TEXT ends with a zero byte, hence the extra one. SetClipboardData wants a movable block.
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(text.size() + 1));
    if (h) {
        if (auto* p = static_cast<char*>(GlobalLock(h))) {
            std::memcpy(p, text.c_str(), text.size() + 1);
            // The block is unlocked before it is handed over. From SetClipboardData on it belongs
            // to the clipboard, so it is freed here only when it could not be locked.
            GlobalUnlock(h);
            SetClipboardData(CF_TEXT, h);
        } else {
            GlobalFree(h);
        }
    }
    CloseClipboard();
    return h != 0;
}

void pasteFromClipboard(HWND hwnd, EditState& st)
{
    if (!OpenClipboard(hwnd))
        return;
    // The text is copied out while the clipboard is open, because the handle stays the clipboard's
    // own and may go away after CloseClipboard.
    std::string text;
    if (HGLOBAL h = GetClipboardData(CF_TEXT)) {
        if (auto* p = static_cast<const char*>(GlobalLock(h))) {
            DWORD size = GlobalSize(h);
            // The block can be larger than its text and need not hold a terminator, so the search
            // for the end stops at the block's size.
            text.assign(p, strnlen(p, size));
            GlobalUnlock(h);
        }
    }
    // Closed before inserting: insertText notifies the parent, whose handler may want to open the
    // clipboard itself.
    CloseClipboard();
    if (!text.empty())
        insertText(hwnd, st, text, true);
}

// Skips the spaces before pos, then the word before them. In "one two" position 7 gives 4, and 4
// gives 0. A line feed ends a word like a space does.
size_t wordStartBefore(const std::string& t, size_t pos)
{
    while (pos > 0 && t[pos - 1] == ' ')
        --pos;
    while (pos > 0 && t[pos - 1] != ' ' && t[pos - 1] != '\n')
        --pos;
    return pos;
}

// Skips the rest of the word, then the blanks and line breaks after it, so the result can lie on
// the next line: in "ab\r\ncd" position 0 gives 4.
size_t wordStartAfter(const std::string& t, size_t pos)
{
    while (pos < t.size() && t[pos] != ' ' && t[pos] != '\r')
        ++pos;
    while (pos < t.size() && (t[pos] == ' ' || t[pos] == '\r' || t[pos] == '\n'))
        ++pos;
    return pos;
}

// The caret moved by a key: Shift extends the selection.
void moveByKey(HWND hwnd, EditState& st, WPARAM vk)
{
    UserSystem& s = UserSystem::current();
    bool shift = s.keyDown(VK_SHIFT);
    bool ctrl = s.keyDown(VK_CONTROL);
    const std::string& t = st.buffer.text();
    size_t caret = st.buffer.caret();
    auto lines = linesOf(hwnd, st);
    size_t line = lineOfPosition(lines, caret);
    // Counted in characters from the start of the laid-out line. Up and Down carry it over to the
    // neighbouring line.
    size_t column = caret - lines[line].start;
    size_t to = caret;
    switch (vk) {
    // Without Shift, an arrow key on a selection only drops it and puts the caret at the edge on
    // that side. Otherwise a \r\n pair is crossed in one step, so the caret never stops between
    // the two: in "ab\r\ncd" Left goes from 4 to 2.
    case VK_LEFT:
        if (!shift && st.buffer.hasSelection())
            to = st.buffer.selectionStart();
        else if (ctrl)
            to = wordStartBefore(t, caret);
        else if (caret > 0)
            to = (caret >= 2 && t[caret - 1] == '\n' && t[caret - 2] == '\r') ? caret - 2 : caret - 1;
        break;
    // The mirror of VK_LEFT: in "ab\r\ncd" Right goes from 2 to 4.
    case VK_RIGHT:
        if (!shift && st.buffer.hasSelection())
            to = st.buffer.selectionEnd();
        else if (ctrl)
            to = wordStartAfter(t, caret);
        else if (caret < t.size())
            to = (t[caret] == '\r' && caret + 1 < t.size() && t[caret + 1] == '\n') ? caret + 2 : caret + 1;
        break;
    case VK_HOME: to = ctrl ? 0 : lines[line].start; break;
    case VK_END: to = ctrl ? t.size() : lines[line].start + lines[line].length; break;
    case VK_UP:
    case VK_DOWN: {
        if (!isMultiLine(styleOf(hwnd)))
            return;
        // On the first or last line the caret stays, but the break still leads to moveCaret, so
        // the key without Shift drops a selection.
        if ((vk == VK_UP && line == 0) || (vk == VK_DOWN && line + 1 >= lines.size()))
            break;
        const EditLine& next = lines[vk == VK_UP ? line - 1 : line + 1];
        // A shorter line takes the caret at its end: column 10 on a line of 4 characters becomes
        // 4.
        to = next.start + std::min(column, next.length);
        break;
    }
    // onKeyDown sends every key it doesn't handle here, Shift and Ctrl among them. Returning at
    // once keeps those from dropping the selection.
    default: return;
    }
    st.buffer.moveCaret(to, shift);
    selectionChanged(hwnd, st);
}

// Turns a point in the client area into a text position. It relies on the layout having at least
// one line, even for empty text, since it subtracts 1 from their number.
size_t positionFromPoint(HWND hwnd, const EditState& st, LPARAM lParam)
{
    // Coordinates are signed 16-bit values. A point left of or above the client area is negative
    // and is held to column 0 or the first visible line.
    auto x = static_cast<int16_t>(LOWORD(lParam));
    auto y = static_cast<int16_t>(HIWORD(lParam));
    auto lines = linesOf(hwnd, st);
    size_t line = st.firstVisibleLine + static_cast<size_t>(std::max(0, y / lineHeightOf(st.font)));
    line = std::min(line, lines.size() - 1);
    int width = fontMetricsFor(st.font).averageWidth;
    // Half a width is added so that the caret goes to the nearer side of a character. With a width
    // of 8, x = 11 gives column 1 and x = 12 gives column 2.
    size_t column = static_cast<size_t>(std::max(0, (x + width / 2) / width));
    return lines[line].start + std::min(column, lines[line].length);
}

void onChar(HWND hwnd, EditState& st, char c)
{
    DWORD style = styleOf(hwnd);
    switch (static_cast<unsigned char>(c)) {
    case 0x08: deleteSelectionOr(hwnd, st, false); return;
    case 0x03: copyToClipboard(hwnd, st); return;     // Ctrl+C
    case 0x16: pasteFromClipboard(hwnd, st); return;  // Ctrl+V
    case 0x18:                                        // Ctrl+X
        // The read-only test comes first, so a refused cut leaves the clipboard untouched as well.
        if (!(style & ES_READONLY) && copyToClipboard(hwnd, st))
            deleteSelectionOr(hwnd, st, false);
        return;
    case 0x1A:  // Ctrl+Z
        if (st.buffer.undo())
            textChanged(hwnd, st);
        return;
    // Enter arrives as \r and Ctrl+Enter as \n. Both are stored as the pair \r\n, which the caret
    // movement and word functions expect as a line break.
    case '\r':
    case '\n':
        if (isMultiLine(style))
            insertText(hwnd, st, "\r\n", true);
        return;
    case '\t':
        if (isMultiLine(style))
            insertText(hwnd, st, "\t", true);
        return;
    default:
        // The cast matters: as a signed char, a letter above 0x7F would be negative and be dropped
        // with the control characters.
        if (static_cast<unsigned char>(c) < 0x20)
            return;
        insertText(hwnd, st, std::string(1, c), true);
    }
}

void onKeyDown(HWND hwnd, EditState& st, WPARAM vk)
{
    UserSystem& s = UserSystem::current();
    bool shift = s.keyDown(VK_SHIFT);
    bool ctrl = s.keyDown(VK_CONTROL);
    switch (vk) {
    case VK_DELETE:
        // The selection goes whichever direction is passed, because copyToClipboard succeeds only
        // when there is one.
        if (shift) {  // Shift+Del cuts
            if (!(styleOf(hwnd) & ES_READONLY) && copyToClipboard(hwnd, st))
                deleteSelectionOr(hwnd, st, true);
        } else {
            deleteSelectionOr(hwnd, st, true);
        }
        return;
    case VK_INSERT:
        if (ctrl)
            copyToClipboard(hwnd, st);
        else if (shift)
            pasteFromClipboard(hwnd, st);
        return;
    default: moveByKey(hwnd, st, vk); return;
    }
}

LRESULT dialogCode(HWND hwnd, LPARAM lParam)
{
    // DLGC_HASSETSEL tells the dialog that the control understands EM_SETSEL, so it can select the
    // text when the focus arrives.
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    DWORD style = styleOf(hwnd);
    // lParam points to the message being decided on, or is null when the dialog only asks in
    // general. The null case gets the basic code.
    auto* msg = reinterpret_cast<const MSG*>(lParam);
    // Enter breaks the line with ES_WANTRETURN; Ctrl+Enter always does.
    if (isMultiLine(style) && msg && msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN &&
        ((style & ES_WANTRETURN) || UserSystem::current().keyDown(VK_CONTROL)))
        code |= DLGC_WANTALLKEYS;
    return code;
}

// EM_GETLINE: the first word of the buffer holds its size; no terminator.
LRESULT copyLine(HWND hwnd, const EditState& st, WPARAM line, LPARAM lParam)
{
    auto* buffer = reinterpret_cast<char*>(lParam);
    if (!buffer)
        return 0;
    // The size has to be read before the text overwrites it. The copy by memcpy also works at an
    // odd address.
    WORD size = 0;
    std::memcpy(&size, buffer, sizeof size);
    std::string text;
    if (isMultiLine(styleOf(hwnd))) {
        auto lines = linesOf(hwnd, st);
        if (line >= lines.size())
            return 0;
        text = st.buffer.text().substr(lines[line].start, lines[line].length);
    } else {
        text = st.buffer.text();
    }
    // A line of 14 characters with a size of 10 gives 10 characters and returns 10. Since no
    // terminator is written, the caller needs this count.
    size_t n = std::min<size_t>(text.size(), size);
    std::memcpy(buffer, text.data(), n);
    return static_cast<LRESULT>(n);
}

LRESULT lineMessage(HWND hwnd, EditState& st, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto lines = linesOf(hwnd, st);
    // Messages that ask for the current line with -1 mean the line where the selection starts,
    // which need not be the one with the caret.
    size_t caretLine = lineOfPosition(lines, st.buffer.selectionStart());
    switch (message) {
    case EM_GETLINECOUNT: return static_cast<LRESULT>(lines.size());
    case EM_LINEINDEX: {
        // The word 0xFFFF means -1, hence the cast to 16 bits. A line past the last one returns
        // -1.
        size_t line = static_cast<int16_t>(wParam) == -1 ? caretLine : wParam;
        return line < lines.size() ? static_cast<LRESULT>(lines[line].start) : -1;
    }
    // wParam is a character position here, not a line number. The line that holds the position is
    // measured.
    case EM_LINELENGTH: {
        if (static_cast<int16_t>(wParam) == -1) {
            // The characters on the selection's lines that are not selected.
            size_t first = lineOfPosition(lines, st.buffer.selectionStart());
            size_t last = lineOfPosition(lines, st.buffer.selectionEnd());
            size_t before = st.buffer.selectionStart() - lines[first].start;
            // In "hello\r\nworld" with 2 to 9 selected, before is 2 and after is 12 - 9 = 3, so
            // the result is 5. The min covers a selection that ends inside a line break, where the
            // subtraction would otherwise wrap.
            size_t after = lines[last].start + lines[last].length -
                           std::min(st.buffer.selectionEnd(), lines[last].start + lines[last].length);
            return static_cast<LRESULT>(before + after);
        }
        return static_cast<LRESULT>(lines[lineOfPosition(lines, wParam)].length);
    }
    case EM_LINEFROMCHAR:
        return static_cast<LRESULT>(static_cast<int16_t>(wParam) == -1 ? caretLine : lineOfPosition(lines, wParam));
    case EM_GETFIRSTVISIBLELINE: return static_cast<LRESULT>(st.firstVisibleLine);
    case EM_LINESCROLL: {
        if (!isMultiLine(styleOf(hwnd)))
            return FALSE;
        long target = static_cast<long>(st.firstVisibleLine) + static_cast<int16_t>(LOWORD(lParam));
        st.firstVisibleLine = static_cast<size_t>(std::clamp<long>(target, 0, static_cast<long>(lines.size()) - 1));
        repaint(hwnd);
        return TRUE;
    }
    case EM_GETLINE: return copyLine(hwnd, st, wParam, lParam);
    default: return 0;
    }
}

}  // namespace

LRESULT editWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The state has to exist before the lookup below, so creation comes ahead of the switch. A
    // name that is a resource number is no pointer and must not be read as text.
    if (message == WM_NCCREATE) {
        auto& st = controlStates().make<EditState>(hwnd);
        auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        if (cs && cs->lpszName && !IS_INTRESOURCE(cs->lpszName))
            st.buffer.setText(cs->lpszName);
    }
    // Messages that come before WM_NCCREATE or after WM_NCDESTROY find no state and take the
    // default handling.
    auto* st = stateOf<EditState>(hwnd);
    if (!st)
        return DefWindowProc(hwnd, message, wParam, lParam);
    LRESULT result = 0;
    if (handleFontMessage(*st, hwnd, message, wParam, lParam, result))
        return result;
    switch (message) {
    case WM_NCCREATE: {
        LRESULT r = DefWindowProc(hwnd, message, wParam, lParam);
        // After the default handling, so that the record ends up with the buffer's text.
        mirrorText(hwnd, *st);
        return r;
    }
    case WM_PAINT: paintInPaintCycle(hwnd, paintEdit); return 0;
    // The drop ends the state's life, so st must not be used after it.
    case WM_NCDESTROY: controlStates().drop(hwnd); return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_GETDLGCODE: return dialogCode(hwnd, lParam);
    case WM_SETTEXT:
        st->buffer.setText(lParam ? reinterpret_cast<const char*>(lParam) : "");
        // Reset before textChanged, which lays out the new text and scrolls from here to the
        // caret.
        st->firstVisibleLine = 0;
        textChanged(hwnd, *st);
        return TRUE;
    case WM_GETTEXT: {
        auto* buffer = reinterpret_cast<char*>(lParam);
        if (!buffer || wParam == 0)
            return 0;
        // wParam counts the terminator: with 5, a longer text yields 4 characters and a zero byte.
        // The test for 0 above keeps the subtraction from wrapping.
        size_t n = std::min<size_t>(st->buffer.length(), static_cast<size_t>(wParam) - 1);
        std::memcpy(buffer, st->buffer.text().data(), n);
        buffer[n] = '\0';
        return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(st->buffer.length());
    case WM_CHAR: onChar(hwnd, *st, static_cast<char>(wParam)); return 0;
    case WM_KEYDOWN: onKeyDown(hwnd, *st, wParam); return 0;
    case WM_LBUTTONDOWN:
        SetFocus(hwnd);
        st->buffer.moveCaret(positionFromPoint(hwnd, *st, lParam), UserSystem::current().keyDown(VK_SHIFT));
        selectionChanged(hwnd, *st);
        return 0;
    case WM_LBUTTONDBLCLK: {
        size_t at = positionFromPoint(hwnd, *st, lParam);
        const std::string& t = st->buffer.text();
        // Selects the word around the point without blanks or line breaks: in "one two" a double
        // click at position 5 selects 4 to 7.
        size_t start = at, end = at;
        while (start > 0 && t[start - 1] != ' ' && t[start - 1] != '\n')
            --start;
        while (end < t.size() && t[end] != ' ' && t[end] != '\r')
            ++end;
        st->buffer.setSelection(start, end);
        selectionChanged(hwnd, *st);
        return 0;
    }
    case WM_SETFOCUS: {
        st->focused = true;
        // The caret: a bar as tall as a line, placed by the painting.
        HDC dc = GetDC(hwnd);
        // The control's font is selected to measure the caret's height, and the previous one is
        // put back before the DC is released.
        HGDIOBJ font = selectControlFont(hwnd, dc);
        TEXTMETRIC tm{};
        GetTextMetrics(dc, &tm);
        SelectObject(dc, font);
        ReleaseDC(hwnd, dc);
        CreateCaret(hwnd, 0, 1, tm.tmHeight);
        ShowCaret(hwnd);
        repaint(hwnd);
        notifyParent(hwnd, EN_SETFOCUS);
        return 0;
    }
    case WM_KILLFOCUS:
        // The system has a single caret shared by all windows, so it is given up as soon as the
        // focus leaves.
        DestroyCaret();
        st->focused = false;
        repaint(hwnd);
        notifyParent(hwnd, EN_KILLFOCUS);
        return 0;
    case WM_CUT:
        if (!(styleOf(hwnd) & ES_READONLY) && copyToClipboard(hwnd, *st))
            deleteSelectionOr(hwnd, *st, false);
        return 0;
    case WM_COPY: copyToClipboard(hwnd, *st); return 0;
    case WM_PASTE: pasteFromClipboard(hwnd, *st); return 0;
    case WM_CLEAR:
        // Without this test, deleting backward with nothing selected would remove a character, as
        // Backspace does.
        if (st->buffer.hasSelection())
            deleteSelectionOr(hwnd, *st, false);
        return 0;
    case WM_UNDO:
    case EM_UNDO:
        if (!st->buffer.undo())
            return FALSE;
        textChanged(hwnd, *st);
        return TRUE;
    case EM_GETSEL:
        return MAKELONG(static_cast<WORD>(st->buffer.selectionStart()), static_cast<WORD>(st->buffer.selectionEnd()));
    case EM_SETSEL: {
        // Both positions come in lParam. A start of 0xFFFF drops the selection at the caret, and
        // an end of 0xFFFF means the end of the text, so 0 and 0xFFFF select everything.
        WORD start = LOWORD(lParam), end = HIWORD(lParam);
        if (start == 0xFFFF)
            st->buffer.setSelection(st->buffer.caret(), st->buffer.caret());
        else
            st->buffer.setSelection(start, end == 0xFFFF ? st->buffer.length() : end);
        selectionChanged(hwnd, *st);
        return TRUE;
    }
    case EM_REPLACESEL: insertText(hwnd, *st, lParam ? reinterpret_cast<const char*>(lParam) : "", false); return 0;
    case EM_LIMITTEXT: st->buffer.setLimit(wParam); return 0;
    case EM_GETMODIFY: return st->buffer.modified() ? TRUE : FALSE;
    case EM_SETMODIFY: st->buffer.setModified(wParam != 0); return 0;
    case EM_CANUNDO: return st->buffer.canUndo() ? TRUE : FALSE;
    case EM_EMPTYUNDOBUFFER: st->buffer.emptyUndo(); return 0;
    case EM_SETPASSWORDCHAR:
        st->passwordChar = static_cast<char>(wParam);
        repaint(hwnd);
        return 0;
    case EM_GETPASSWORDCHAR: return static_cast<unsigned char>(st->passwordChar);
    case EM_SETREADONLY:
        // The style bit is the only record of the read-only state. The editing functions read it
        // at each use, so the change works at once.
        if (Window* w = recordOf(hwnd))
            w->style = wParam ? (w->style | ES_READONLY) : (w->style & ~ES_READONLY);
        return TRUE;
    case EM_GETRECT:
        if (auto* r = reinterpret_cast<RECT*>(lParam))
            *r = clientOf(hwnd);
        return 0;
    case EM_SETRECT:
    case EM_SETRECTNP: repaint(hwnd); return 0;
    case EM_SETTABSTOPS: return isMultiLine(styleOf(hwnd)) ? TRUE : FALSE;
    case EM_FMTLINES: return static_cast<LRESULT>(wParam != 0);
    case EM_GETHANDLE:
    case EM_SETHANDLE: return 0;
    case EM_GETLINECOUNT:
    case EM_LINEINDEX:
    case EM_LINELENGTH:
    case EM_LINEFROMCHAR:
    case EM_GETFIRSTVISIBLELINE:
    case EM_LINESCROLL:
    case EM_GETLINE: return lineMessage(hwnd, *st, message, wParam, lParam);
    // A new width can wrap the lines differently and a new height changes how many fit, so the
    // first visible line is checked again.
    case WM_SIZE: keepCaretVisible(hwnd, *st); return 0;
    case WM_ENABLE: repaint(hwnd); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace platform::user
