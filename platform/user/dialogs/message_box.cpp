// MessageBox: a real modal dialog of class "#32770" laid out from its text
// (an icon, the text as a static with id 0xFFFF, a row of buttons carrying
// the standard ids), run by the dialog manager's modal loop with
// MSGF_MESSAGEBOX for WH_MSGFILTER, and logged in the machine's event log
// when it closes.
//
// Esc and the close box answer IDCANCEL where there is a Cancel button and
// IDOK in a box with only OK; elsewhere they do nothing. MB_TASKMODAL
// without an owner disables every top-level window of the task;
// MB_SYSTEMMODAL tells a journal playback hook HC_SYSMODALON and OFF.
//
// Not written yet: the sound of the icon (boxes are logged, not beeped),
// painting.
#include "platform/kernel/machine.h"
#include "platform/user/controls/edit_buffer.h"
#include "platform/kernel/tasks_api.h"
#include "platform/user/dialogs/dialog_manager.h"
#include "platform/user/geometry.h"
#include "platform/user/input_api.h"
#include "platform/user/message_api.h"
#include "platform/user/user_system.h"
#include "platform/user/window_api.h"

#include "platform/gdi/gdi.h"
#include "platform/user/dialogs/dialog_units.h"
#include "platform/user/paint_api.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace platform::user {

namespace {

constexpr uint16_t kTextId = 0xFFFF;
constexpr uint16_t kIconId = 20;
constexpr int kMargin = 8;  // dialog units around the contents
constexpr int kButtonWidth = 40;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 6;
constexpr int kIconSizeUnits = 20;
constexpr int kLongestLineUnits = 320;  // wider texts wrap
// With the 8 x 16 system font a dialog unit is half a pixel count in both directions, so these are
// half the screen's pixel sizes.
constexpr int kScreenWidthUnits = kScreenWidth * 4 / kSystemFontMetrics.averageWidth;
constexpr int kScreenHeightUnits = kScreenHeight * 8 / kSystemFontMetrics.height;

struct Button {
    int id;
    const char* label;
};

// The order here is the order on screen, and defaultIndex counts in it. The list is never empty,
// since unknown types get the OK button; boxTemplate relies on that when it computes size() - 1.
std::vector<Button> buttonsFor(UINT style)
{
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    default: return {{IDOK, "OK"}};
    }
}

WORD iconFor(UINT style)
{
    switch (style & MB_ICONMASK) {
    case MB_ICONHAND: return IDI_HAND;
    case MB_ICONQUESTION: return IDI_QUESTION;
    case MB_ICONEXCLAMATION: return IDI_EXCLAMATION;
    case MB_ICONASTERISK: return IDI_ASTERISK;
    default: return 0;
    }
}

size_t defaultIndex(UINT style, size_t buttons)
{
    // A default button the box does not have falls back to the first one, not the last:
    // MB_DEFBUTTON3 with MB_YESNO gives index 2, which is not below 2, so Yes becomes the default.
    size_t i = (style & MB_DEFMASK) == MB_DEFBUTTON3 ? 2 : (style & MB_DEFMASK) == MB_DEFBUTTON2 ? 1 : 0;
    return i < buttons ? i : 0;
}

// The lines the box shows, in characters: the text's own lines, wrapped.
std::vector<std::string> displayLines(const std::string& text)
{
    std::vector<std::string> out;
    std::string plain;
    for (char c : text)
        if (c != '\r')
            plain += c == '\n' ? '\x01' : c;
    size_t start = 0;
    for (;;) {
        size_t end = plain.find('\x01', start);
        std::string line = plain.substr(start, end == std::string::npos ? std::string::npos : end - start);
        auto wrapped =
            layoutLines(line, kLongestLineUnits, [](std::string_view s) { return static_cast<int>(s.size()) * 4; });
        for (auto& l : wrapped)
            out.push_back(line.substr(l.start, l.length));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return out;
}

// The text's size in dialog units as its static will draw it: DrawText
// with DT_CALCRECT in the box's font (the system font), wrapping at the
// longest line a box allows. Nothing when no DC can be had.
std::optional<SIZE> measuredText(const std::string& text)
{
    HDC dc = GetDC(0);
    if (!dc)
        return std::nullopt;
    HGDIOBJ old = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DialogUnits units;
    RECT r{0, 0, static_cast<int16_t>(units.toPixelsX(kLongestLineUnits)), 0};
    DrawText(dc, text.c_str(), -1, &r, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(0, dc);
    // Rounded up, so the static is never narrower or shorter than its text.
    auto up = [](int pixels, int unitPixels, int per) { return (pixels * per + unitPixels - 1) / unitPixels; };
    return SIZE{static_cast<int16_t>(up(r.right - r.left, units.base.averageWidth, 4)),
                static_cast<int16_t>(up(r.bottom - r.top, units.base.height, 8))};
}

DialogTemplate boxTemplate(const std::string& text, const std::string& caption, UINT style)
{
    DialogTemplate t;
    t.id = ResourceId("MessageBox");
    t.caption = caption;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_ABSALIGN |
              ((style & MB_SYSTEMMODAL) ? DS_SYSMODAL : 0);
    auto lines = displayLines(text);
    size_t longest = 0;
    for (auto& l : lines)
        longest = std::max(longest, l.size());
    int textLeft = kMargin + (iconFor(style) ? kIconSizeUnits + kMargin : 0);
    int textWidth = static_cast<int>(longest) * 4;
    int textHeight = std::max<int>(1, static_cast<int>(lines.size())) * 8;
    if (auto measured = measuredText(text)) {
        textWidth = measured->cx;
        textHeight = std::max<int>(8, measured->cy);
    }
    auto buttons = buttonsFor(style);
    int row = static_cast<int>(buttons.size()) * kButtonWidth + static_cast<int>(buttons.size() - 1) * kButtonGap;
    int width = std::max(textLeft + textWidth + kMargin, row + 2 * kMargin);
    int contentHeight = std::max(textHeight, iconFor(style) ? kIconSizeUnits : 0);
    int height = kMargin + contentHeight + kMargin + kButtonHeight + kMargin;
    t.rect = DialogRect{static_cast<int16_t>((kScreenWidthUnits - width) / 2),
                        static_cast<int16_t>((kScreenHeightUnits - height) / 2), static_cast<int16_t>(width),
                        static_cast<int16_t>(height)};
    if (iconFor(style))
        t.controls.push_back({"STATIC", "", kIconId, WS_CHILD | WS_VISIBLE | SS_ICON, 0,
                              DialogRect{kMargin, kMargin, kIconSizeUnits, kIconSizeUnits}, 0});
    t.controls.push_back({"STATIC", text, kTextId, WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0,
                          DialogRect{static_cast<int16_t>(textLeft), kMargin,
                                     static_cast<int16_t>(std::max(textWidth, 8)), static_cast<int16_t>(textHeight)},
                          0});
    int x = (width - row) / 2;
    size_t def = defaultIndex(style, buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        DWORD bs = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == def ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) |
                   (i == 0 ? WS_GROUP : 0);
        t.controls.push_back(
            {"BUTTON", buttons[i].label, static_cast<uint16_t>(buttons[i].id), bs, 0,
             DialogRect{static_cast<int16_t>(x), static_cast<int16_t>(height - kMargin - kButtonHeight), kButtonWidth,
                        kButtonHeight},
             0});
        x += kButtonWidth + kButtonGap;
    }
    return t;
}

bool hasButton(UINT style, int id)
{
    for (auto& b : buttonsFor(style))
        if (b.id == id)
            return true;
    return false;
}

// Handles just the two messages a box needs. The style arrives as the creation parameter and is
// kept in DWL_USER, because WM_COMMAND needs it again to know which buttons exist.
BOOL messageBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        auto style = static_cast<UINT>(lParam);
        SetWindowLong(box, DWL_USER, static_cast<LONG_PTR>(style));
        if (WORD icon = iconFor(style))
            SendDlgItemMessage(box, kIconId, STM_SETICON, LoadIcon(0, MAKEINTRESOURCE(icon)), 0);
        auto buttons = buttonsFor(style);
        HWND def = GetDlgItem(box, buttons[defaultIndex(style, buttons.size())].id);
        // Records the default button as the one to get the focus. The FALSE below tells the dialog
        // manager not to put the focus on a control of its own choosing, which would lose the
        // choice made by MB_DEFBUTTON2 or 3.
        if (DialogInfo* info = dialogManager().find(box))
            info->savedFocus = def;
        return FALSE;
    }
    case WM_COMMAND: {
        auto style = static_cast<UINT>(GetWindowLong(box, DWL_USER));
        int id = static_cast<int>(wParam);
        // An id without a button does not close the box by itself. IDCANCEL in a Yes/No box fails
        // both tests, so the box stays open.
        if (hasButton(style, id))
            EndDialog(box, id);
        else if (id == IDCANCEL && (style & MB_TYPEMASK) == MB_OK)
            EndDialog(box, IDOK);
        return TRUE;
    }
    default: return FALSE;
    }
}

}  // namespace

}  // namespace platform::user

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT style)
{
    using namespace platform::user;
    platform::Machine& machine = platform::Machine::current();
    UserSystem& s = UserSystem::current();
    std::string boxText = text ? text : "";
    std::string boxCaption = caption ? caption : "Error";
    // A stale owner handle is treated as no owner, which also lets MB_TASKMODAL take effect below.
    if (owner && !IsWindow(owner))
        owner = 0;
    std::vector<HWND> disabled;
    if (!owner && (style & MB_TASKMODAL)) {
        HTASK task = GetCurrentTask();
        // Works on a copy of the list, as EnableWindow sends messages whose handlers may create or
        // destroy windows. This runs before the box exists, so the box itself is not disabled.
        for (HWND top : std::vector<HWND>(s.windows().topLevel()))
            if (GetWindowTask(top) == task && IsWindowEnabled(top)) {
                EnableWindow(top, FALSE);
                // Only windows that were enabled are remembered, so one the program had disabled
                // itself stays disabled afterwards.
                disabled.push_back(top);
            }
    }
    bool systemModal = (style & MB_SYSTEMMODAL) != 0;
    if (systemModal)
        s.systemModalChanged(true);
    int answer = dialogBoxFromTemplate(0, boxTemplate(boxText, boxCaption, style), owner, messageBoxProc,
                                       static_cast<LPARAM>(style), MSGF_MESSAGEBOX);
    if (systemModal)
        s.systemModalChanged(false);
    for (HWND h : disabled)
        if (IsWindow(h))
            EnableWindow(h, TRUE);
    // A negative result from the dialog manager means there was no answer; callers of MessageBox
    // expect 0 for that. The event below records the converted value.
    if (answer < 0)
        answer = 0;
    machine.events().record({"msgbox",
                             {{"caption", boxCaption},
                              {"text", boxText},
                              {"style", std::to_string(style)},
                              {"answer", std::to_string(answer)}}});
    return answer;
}
