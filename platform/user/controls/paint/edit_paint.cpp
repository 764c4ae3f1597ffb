// Edit controls: their lines from the first visible one, left, centred or
// right, the selection in the highlight colours while the edit has the
// focus (always with ES_NOHIDESEL), a password edit's text as its password
// character, and the vertical bar of a multi-line edit with WS_VSCROLL. In
// the three-dimensional look the border is sunken. The caret is the
// caret's own (caret_api.h): the painting only places it.
#include "platform/gdi/gdi.h"
#include "platform/resources/style_constants.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/controls/paint/control_look.h"
#include "platform/user/controls/paint/control_paint.h"
#include "platform/user/caret_api.h"
#include "platform/user/geometry.h"
#include "platform/user/input_api.h"
#include "platform/user/message_api.h"
#include "platform/user/window_api.h"

#include <algorithm>
#include <string>

namespace platform::user {

namespace {

// Pixels kept free at the left and right of each line.
constexpr int kMargin = 2;

// One line as laid out by the control. Its start is an index into the whole text, the same count
// the selection uses, so the two can be compared directly.
struct Line {
    size_t start = 0;
    std::string text;
};

// Asks the control where its lines begin and end instead of splitting the text here, so the
// painting follows the control's own line breaks. A single-line edit is one line starting at 0.
std::vector<Line> linesOf(HWND hwnd, const std::string& all, bool multiLine)
{
    if (!multiLine)
        return {Line{0, all}};
    std::vector<Line> lines;
    auto count = SendMessage(hwnd, EM_GETLINECOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        auto start = static_cast<size_t>(SendMessage(hwnd, EM_LINEINDEX, static_cast<WPARAM>(i), 0));
        // EM_LINELENGTH takes a character index, not a line number, hence the start.
        auto length = static_cast<size_t>(SendMessage(hwnd, EM_LINELENGTH, start, 0));
        // An empty last line may start at the very end of the text or beyond it; substr would
        // throw for a start past the end.
        lines.push_back(Line{start, start < all.size() ? all.substr(start, length) : std::string{}});
    }
    return lines;
}

}  // namespace

// Takes text, selection and scroll position from the control by messages, then draws line by line
// from the first visible one. The font must be selected before anything is measured, and the
// border comes last because it depends on whether the bar was shown.
void paintEdit(HWND hwnd, HDC hdc)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    bool multiLine = (style & ES_MULTILINE) != 0;
    HBRUSH background = prepareColors(hwnd, hdc, CTLCOLOR_EDIT);
    FillRect(hdc, &client, background);
    HGDIOBJ oldFont = selectControlFont(hwnd, hdc);
    useGrayTextWhenDisabled(hwnd, hdc);
    SetBkMode(hdc, TRANSPARENT);

    auto length = static_cast<size_t>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
    // One more byte for the terminating zero that WM_GETTEXT writes; the resize below drops it
    // again.
    std::string all(length + 1, '\0');
    SendMessage(hwnd, WM_GETTEXT, length + 1, reinterpret_cast<LPARAM>(all.data()));
    all.resize(length);
    // Masked before any measuring, so alignment, caret and highlight fit the characters shown. The
    // length stays the same, so selection indexes still hold. A mask of zero leaves the text
    // readable.
    if (!multiLine && (style & ES_PASSWORD)) {
        auto mask = static_cast<char>(SendMessage(hwnd, EM_GETPASSWORDCHAR, 0, 0));
        if (mask)
            all.assign(all.size(), mask);
    }
    DWORD selection = static_cast<DWORD>(SendMessage(hwnd, EM_GETSEL, 0, 0));
    // Both ends come packed in one value, the start in the low word and the end in the high word.
    size_t selStart = LOWORD(selection), selEnd = HIWORD(selection);
    bool showSelection = selStart != selEnd && (GetFocus() == hwnd || (style & ES_NOHIDESEL));

    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    // At least 1, because the bar's page size is divided by it.
    int lineHeight = std::max<int>(1, tm.tmHeight);
    auto lines = linesOf(hwnd, all, multiLine);
    size_t first = multiLine ? static_cast<size_t>(SendMessage(hwnd, EM_GETFIRSTVISIBLELINE, 0, 0)) : 0;
    // A single line is centred: height 16 in a client of 20 starts at 2. A line taller than the
    // client starts at 0.
    int top = multiLine ? 0 : std::max(0, (client.bottom - client.top - lineHeight) / 2);
    // Read after graying, so the runs outside the selection return to the right colour.
    COLORREF textColor = GetTextColor(hdc);
    // The caret stands at the selection's end (its only place when nothing is selected).
    bool placeCaret = GetFocus() == hwnd;
    // A last line that fits only partly is still drawn.
    for (size_t i = first; i < lines.size() && top < client.bottom; ++i, top += lineHeight) {
        const Line& line = lines[i];
        SIZE extent{};
        GetTextExtentPoint(hdc, line.text.c_str(), static_cast<int>(line.text.size()), &extent);
        // For a client 100 wide this is 96; text 40 wide then starts at 30 when centred and at 58
        // when right-aligned. Text wider than this starts at the left margin.
        int width = client.right - client.left - 2 * kMargin;
        int x = kMargin;
        if ((style & 0x3) == ES_CENTER)
            x += std::max(0, (width - extent.cx) / 2);
        else if ((style & 0x3) == ES_RIGHT)
            x += std::max(0, width - extent.cx);
        // Both ends count, so the caret can stand after the last character. The first visible line
        // that matches takes it; if none does, the caret is not moved.
        if (placeCaret && selEnd >= line.start && selEnd <= line.start + line.text.size()) {
            SIZE before{};
            GetTextExtentPoint(hdc, line.text.c_str(), static_cast<int>(selEnd - line.start), &before);
            SetCaretPos(x + before.cx, top);
            placeCaret = false;
        }
        // Three runs: before, inside and after the selection.
        size_t a = std::clamp(selStart, line.start, line.start + line.text.size()) - line.start;
        // Clamping cuts the selection to this line: selection 12 to 30 on a line with start 10 and
        // length 5 gives a = 2, b = 5. A line wholly outside gets a = b, an empty middle run.
        size_t b = std::clamp(selEnd, line.start, line.start + line.text.size()) - line.start;
        if (!showSelection)
            a = b = line.text.size();
        // With the selection hidden, a and b are both the length, so the first run holds the whole
        // line.
        size_t cuts[] = {0, a, b, line.text.size()};
        for (int run = 0; run < 3; ++run) {
            size_t from = cuts[run], to = cuts[run + 1];
            if (to <= from)
                continue;
            SIZE before{}, part{};
            GetTextExtentPoint(hdc, line.text.c_str(), static_cast<int>(from), &before);
            GetTextExtentPoint(hdc, line.text.c_str() + from, static_cast<int>(to - from), &part);
            int left = x + before.cx;
            if (run == 1) {
                // The text is written transparently, so the highlight must be filled in first.
                fillWithSystemColor(hdc, rectOf(left, top, left + part.cx, top + lineHeight), COLOR_HIGHLIGHT);
                SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            } else {
                // Set each time, since a highlighted run before this one left its own colour in
                // the DC.
                SetTextColor(hdc, textColor);
            }
            TextOut(hdc, left, top, line.text.c_str() + from, static_cast<int>(to - from));
        }
    }
    SelectObject(hdc, oldFont);
    bool barShown = false;
    if (multiLine && (style & WS_VSCROLL)) {
        int visible = std::max(1, (client.bottom - client.top) / lineHeight);
        // The range ends where the last line reaches the bottom: 20 lines with 6 visible give 0 to
        // 14. When all lines fit, the range is empty.
        barShown = paintOwnVerticalBar(hwnd, 0, std::max(0, static_cast<int>(lines.size()) - visible),
                                       static_cast<int>(first));
    }
    if (isThreeDimensional(hwnd))
        sunkenWindowBorder(hwnd, barShown);
}

}  // namespace platform::user
