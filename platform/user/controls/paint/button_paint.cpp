// Buttons in the Windows 3.1 look: push buttons with a black frame, rounded
// corners and a bevel (the default one with a frame two pixels thick),
// check boxes and radio buttons beside their text, group boxes as a frame
// with the title over it. In the three-dimensional look check boxes and
// radio buttons are sunken and a group box's frame is etched.
#include "platform/gdi/gdi.h"
#include "platform/resources/style_constants.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/controls/paint/control_look.h"
#include "platform/user/controls/paint/control_paint.h"
#include "platform/user/message_api.h"
#include "platform/user/paint_api.h"
#include "platform/user/window_api.h"

#include <algorithm>
#include <string>

namespace platform::user {

namespace {

// Being even, it lets the box lie half above and half below the middle line. The marks drawn
// inside use fixed offsets that suit this size, so a change here means going over the tick in
// paintCheckMark and the dot in paintRadioCircle.
constexpr int kBoxSize = 12;  // check boxes and radio circles
constexpr int kTextGap = 4;   // between a box and its text

// Text past 255 characters is cut by the buffer. An empty result makes the callers leave out the
// focus rectangle or the title's gap.
std::string textOf(HWND hwnd)
{
    char text[256] = {};
    GetWindowText(hwnd, text, sizeof text);
    return text;
}

// Measures the font selected in the DC, so the control's font must be selected first, as
// paintButton does.
int textHeight(HDC hdc)
{
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    return tm.tmHeight;
}

// Works from the outside in: the default ring, the face, the label, then the focus rectangle round
// the measured label. The background brush is needed only to clear the ring's corners.
void paintPushButton(HWND hwnd, HDC hdc, const RECT& client, bool isDefault, UINT state, HBRUSH background)
{
    bool pushed = (state & BST_PUSHED) != 0;
    RECT r = client;
    if (isDefault) {
        // The thick border: one black ring more outside the usual frame.
        FrameRect(hdc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        // Its corners stay the background's, so the border looks rounded.
        for (RECT corner :
             {rectOf(r.left, r.top, r.left + 1, r.top + 1), rectOf(r.right - 1, r.top, r.right, r.top + 1),
              rectOf(r.left, r.bottom - 1, r.left + 1, r.bottom), rectOf(r.right - 1, r.bottom - 1, r.right, r.bottom)})
            FillRect(hdc, &corner, background);
        // The usual frame now goes inside the ring: a client of 80 by 24 leaves 1, 1, 79, 23.
        r = rectOf(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1);
    }
    // Only a button without the ring has its own corners left out. With the ring, the rounding was
    // done outside, and the inner frame stays square against it.
    buttonFace(hdc, r, pushed, !isDefault, 2);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(COLOR_BTNTEXT));
    useGrayTextWhenDisabled(hwnd, hdc);
    // Three pixels clear the black frame and the two-pixel bevel.
    RECT text = rectOf(r.left + 3, r.top + 3, r.right - 3, r.bottom - 3);
    // The label moves with the pressed face. The focus rectangle follows, as it is worked out from
    // the same rectangle.
    if (pushed)
        OffsetRect(&text, 1, 1);
    std::string label = textOf(hwnd);
    DrawText(hdc, label.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if ((state & BST_FOCUS) && !label.empty()) {
        // DT_CALCRECT changes the rectangle it is given and draws nothing, so it gets a copy.
        RECT measured = text;
        DrawText(hdc, label.c_str(), -1, &measured, DT_CALCRECT | DT_SINGLELINE);
        int w = measured.right - measured.left, h = measured.bottom - measured.top;
        int cx = (text.left + text.right) / 2, cy = (text.top + text.bottom) / 2;
        // Adding the full w after taking off w / 2 keeps odd sizes whole. In an 80 by 24 button
        // that is not the default, a label 30 by 13 has its centre at 40, 12 and gets the
        // rectangle 23, 5, 57, 20.
        RECT focus = rectOf(cx - w / 2 - 2, cy - h / 2 - 1, cx - w / 2 + w + 2, cy - h / 2 + h + 1);
        DrawFocusRect(hdc, &focus);
    }
}

// Draws only the mark: the caller has already filled and framed the box, so an unchecked box needs
// nothing more.
void paintCheckMark(HDC hdc, const RECT& box, UINT check, bool threeDimensional)
{
    if (check == BST_INDETERMINATE) {
        // The inset of two keeps clear of the sunken frame, which is two pixels wide.
        fillWithSystemColor(hdc, rectOf(box.left + 2, box.top + 2, box.right - 2, box.bottom - 2), COLOR_BTNFACE);
        return;
    }
    if (check != BST_CHECKED)
        return;
    if (threeDimensional) {
        // A tick: down from the left to the foot, then up to the right.
        int foot = box.bottom - 4, footX = box.left + 5;
        // In a box at 0, 0 the foot is at column 5. This stroke fills columns 3 to 5, each three
        // pixels high and one lower than the last, ending on rows 7 to 9.
        for (int i = 0; i < 3; ++i)
            fillWithSystemColor(hdc, rectOf(footX - 2 + i, foot - 2 + i - 1, footX - 1 + i, foot - 2 + i + 2),
                                COLOR_WINDOWTEXT);
        // Starts again on column 5, so the strokes join, and climbs one row per column to column
        // 9, rows 3 to 5.
        for (int i = 0; i < 5; ++i)
            fillWithSystemColor(hdc, rectOf(footX + i, foot - 1 - i, footX + i + 1, foot - i + 2), COLOR_WINDOWTEXT);
        return;
    }
    // The Windows 3.1 cross from corner to corner inside the frame.
    int size = box.right - box.left - 2;
    // A 12 pixel box gives 10 steps: one diagonal runs from 1, 1 to 10, 10, the other from 10, 1
    // to 1, 10, so the frame is never touched.
    for (int i = 0; i < size; ++i) {
        fillWithSystemColor(hdc, rectOf(box.left + 1 + i, box.top + 1 + i, box.left + 2 + i, box.top + 2 + i),
                            COLOR_WINDOWTEXT);
        fillWithSystemColor(hdc, rectOf(box.right - 2 - i, box.top + 1 + i, box.right - 1 - i, box.top + 2 + i),
                            COLOR_WINDOWTEXT);
    }
}

// Ellipse fills with the selected brush and outlines with the selected pen, so each layer is a
// change of these two and one more call, from the outside in.
void paintRadioCircle(HDC hdc, const RECT& box, bool checked, bool threeDimensional)
{
    HGDIOBJ oldBrush = SelectObject(hdc, GetStockObject(WHITE_BRUSH));
    HPEN ring = CreatePen(PS_SOLID, 1, GetSysColor(threeDimensional ? COLOR_BTNSHADOW : COLOR_WINDOWFRAME));
    HGDIOBJ oldPen = SelectObject(hdc, ring);
    Ellipse(hdc, box.left, box.top, box.right, box.bottom);
    if (threeDimensional) {
        SelectObject(hdc, GetStockObject(BLACK_PEN));
        // Without a brush the inner ring leaves the white inside as it is.
        SelectObject(hdc, GetStockObject(NULL_BRUSH));
        Ellipse(hdc, box.left + 1, box.top + 1, box.right - 1, box.bottom - 1);
    }
    if (checked) {
        SelectObject(hdc, GetStockObject(BLACK_PEN));
        SelectObject(hdc, GetStockObject(BLACK_BRUSH));
        // The inset of four leaves a dot 4 pixels across in the 12 pixel box.
        Ellipse(hdc, box.left + 4, box.top + 4, box.right - 4, box.bottom - 4);
    }
    // The ring pen must be out of the DC before it is deleted. The stock pens and brushes need no
    // deleting.
    SelectObject(hdc, oldPen);
    SelectObject(hdc, oldBrush);
    DeleteObject(ring);
}

void paintCheckOrRadio(HWND hwnd, HDC hdc, const RECT& client, DWORD style, UINT state, bool radio)
{
    bool threeDimensional = isThreeDimensional(hwnd);
    int middle = (client.top + client.bottom) / 2;
    bool leftText = (style & BS_LEFTTEXT) != 0;
    int boxLeft = leftText ? client.right - kBoxSize : client.left;
    // With a client from 0 to 17 the middle is 8 and the box runs from 2 to 14.
    RECT box = rectOf(boxLeft, middle - kBoxSize / 2, boxLeft + kBoxSize, middle - kBoxSize / 2 + kBoxSize);
    // The two low bits hold the check state. The pushed and focus bits lie above them and must not
    // reach the comparisons.
    UINT check = state & 0x3;
    if (radio) {
        paintRadioCircle(hdc, box, check != 0, threeDimensional);
    } else {
        fillWithSystemColor(hdc, box, COLOR_WINDOW);
        if (threeDimensional)
            sunkenFrame(hdc, box);
        else
            FrameRect(hdc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        paintCheckMark(hdc, box, check, threeDimensional);
    }
    // In a client 100 wide the text gets 16 to 100, or 0 to 84 when it stands left of the box.
    RECT text = leftText ? rectOf(client.left, client.top, box.left - kTextGap, client.bottom)
                         : rectOf(box.right + kTextGap, client.top, client.right, client.bottom);
    SetBkMode(hdc, TRANSPARENT);
    useGrayTextWhenDisabled(hwnd, hdc);
    std::string label = textOf(hwnd);
    DrawText(hdc, label.c_str(), -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if ((state & BST_FOCUS) && !label.empty()) {
        RECT measured = text;
        DrawText(hdc, label.c_str(), -1, &measured, DT_CALCRECT | DT_SINGLELINE);
        int h = measured.bottom - measured.top;
        // DT_CALCRECT measured from the top of the rectangle, while the label is drawn centred, so
        // the top is worked out again: a height of 13 in a client of 20 gives 3.
        int top = (text.top + text.bottom - h) / 2;
        RECT focus = rectOf(text.left - 1, top - 1, measured.right + 1, top + h + 1);
        DrawFocusRect(hdc, &focus);
    }
}

// The frame is drawn whole first; the title then clears its own gap in the top line.
void paintGroupBox(HWND hwnd, HDC hdc, const RECT& client)
{
    int half = textHeight(hdc) / 2;
    // The top line runs through the middle of the title: text 16 high puts it at row 8.
    RECT frame = rectOf(client.left, client.top + half, client.right, client.bottom);
    if (isThreeDimensional(hwnd)) {
        // Etched: a shadow line with a highlight line inside and below it.
        bevel(hdc, rectOf(frame.left, frame.top, frame.right - 1, frame.bottom - 1), COLOR_BTNSHADOW, COLOR_BTNSHADOW);
        bevel(hdc, rectOf(frame.left + 1, frame.top + 1, frame.right, frame.bottom), COLOR_BTNHIGHLIGHT,
              COLOR_BTNHIGHLIGHT);
    } else {
        FrameRect(hdc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    }
    std::string title = textOf(hwnd);
    if (title.empty())
        return;
    // Halving rounds down, so the extra row keeps odd heights whole: 13 gives 2 * 6 + 1 = 13.
    RECT text = rectOf(client.left + 8, client.top, client.right - 8, client.top + 2 * half + 1);
    RECT measured = text;
    DrawText(hdc, title.c_str(), -1, &measured, DT_CALCRECT | DT_SINGLELINE);
    measured.left = static_cast<int16_t>(measured.left - 1);
    // The gap is one pixel wider than the title on each side, but a long title may not push it
    // past the text's right edge.
    measured.right = static_cast<int16_t>(std::min<int>(measured.right + 1, text.right));
    SetBkMode(hdc, OPAQUE);
    useGrayTextWhenDisabled(hwnd, hdc);
    // With no characters to write, this just fills the rectangle in the background colour, which
    // breaks the frame line where the title goes.
    ExtTextOut(hdc, 0, 0, ETO_OPAQUE, &measured, "", 0, nullptr);
    SetBkMode(hdc, TRANSPARENT);
    DrawText(hdc, title.c_str(), -1, &text, DT_LEFT | DT_SINGLELINE);
}

}  // namespace

// The order matters: prepareColors sets the colours that the graying of disabled text later
// overrides, and the font must be selected before any helper measures text. The old font goes back
// at the end.
void paintButton(HWND hwnd, HDC hdc)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    DWORD type = style & 0x0F;
    // Leaves before the DC is changed, so there is nothing to restore.
    if (type == BS_OWNERDRAW || type == BS_USERBUTTON)
        return;  // their owner draws them
    HBRUSH background = prepareColors(hwnd, hdc, CTLCOLOR_BTN);
    // A group box leaves its inside alone: the controls in it lie there.
    if (type != BS_GROUPBOX)
        FillRect(hdc, &client, background);
    HGDIOBJ oldFont = selectControlFont(hwnd, hdc);
    auto state = static_cast<UINT>(SendMessage(hwnd, BM_GETSTATE, 0, 0));
    switch (type) {
    case BS_PUSHBUTTON: paintPushButton(hwnd, hdc, client, false, state, background); break;
    case BS_DEFPUSHBUTTON: paintPushButton(hwnd, hdc, client, true, state, background); break;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: paintCheckOrRadio(hwnd, hdc, client, style, state, true); break;
    case BS_GROUPBOX: paintGroupBox(hwnd, hdc, client); break;
    // Every remaining type is drawn as a check box.
    default: paintCheckOrRadio(hwnd, hdc, client, style, state, false); break;
    }
    SelectObject(hdc, oldFont);
}

}  // namespace platform::user
