// List boxes: the entries from the top index, each in its line with its
// tabs at the list's stops (LBS_USETABSTOPS), selected ones in the
// highlight colours, the focus rectangle on the caret entry while the list
// has the focus, and the vertical bar when the list has WS_VSCROLL and more
// entries than fit (always with LBS_DISABLENOSCROLL). In the
// three-dimensional look the border is sunken. Owner-drawn lists are drawn
// by their owner.
#include "platform/gdi/gdi.h"
#include "platform/resources/style_constants.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/controls/list_box.h"
#include "platform/user/controls/paint/control_look.h"
#include "platform/user/controls/paint/control_paint.h"
#include "platform/user/geometry.h"
#include "platform/user/input_api.h"
#include "platform/user/message_api.h"
#include "platform/user/window_api.h"

#include <algorithm>
#include <string>
#include <vector>

namespace platform::user {

namespace {

constexpr int kMargin = 2;

std::string entryText(HWND hwnd, int index)
{
    auto length = SendMessage(hwnd, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == LB_ERR || length < 0)
        return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    SendMessage(hwnd, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

}  // namespace

void paintListBox(HWND hwnd, HDC hdc)
{
    RECT client{};
    GetClientRect(hwnd, &client);
    DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    HBRUSH background = prepareColors(hwnd, hdc, CTLCOLOR_LISTBOX);
    FillRect(hdc, &client, background);
    int count = static_cast<int>(SendMessage(hwnd, LB_GETCOUNT, 0, 0));
    int top = static_cast<int>(SendMessage(hwnd, LB_GETTOPINDEX, 0, 0));
    int height = std::max(1, static_cast<int>(SendMessage(hwnd, LB_GETITEMHEIGHT, 0, 0)));
    int visible = std::max(1, (client.bottom - client.top) / height);
    bool ownerDrawn = (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
    if (!ownerDrawn) {
        HGDIOBJ oldFont = selectControlFont(hwnd, hdc);
        useGrayTextWhenDisabled(hwnd, hdc);
        SetBkMode(hdc, TRANSPARENT);
        COLORREF textColor = GetTextColor(hdc);
        std::vector<int16_t> stops;
        if (style & LBS_USETABSTOPS)
            for (int stop : listBoxTabStops(hwnd))
                stops.push_back(static_cast<int16_t>(stop));
        bool focused = GetFocus() == hwnd;
        int caret = static_cast<int>(SendMessage(hwnd, LB_GETCARETINDEX, 0, 0));
        for (int i = std::max(0, top), y = client.top; i < count && y < client.bottom; ++i, y += height) {
            RECT line = rectOf(client.left, y, client.right, y + height);
            bool selected = SendMessage(hwnd, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0;
            if (selected) {
                fillWithSystemColor(hdc, line, COLOR_HIGHLIGHT);
                SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            } else {
                SetTextColor(hdc, textColor);
            }
            std::string text = entryText(hwnd, i);
            if (style & LBS_USETABSTOPS)
                TabbedTextOut(hdc, line.left + kMargin, y, text.c_str(), static_cast<int>(text.size()),
                              static_cast<int>(stops.size()), stops.empty() ? nullptr : stops.data(), line.left);
            else
                TextOut(hdc, line.left + kMargin, y, text.c_str(), static_cast<int>(text.size()));
            if (focused && i == caret)
                DrawFocusRect(hdc, &line);
        }
        SelectObject(hdc, oldFont);
    }
    HBRUSH hide = (style & LBS_DISABLENOSCROLL) ? HBRUSH{0} : background;
    bool barShown = paintOwnVerticalBar(hwnd, 0, std::max(0, count - visible), std::max(0, top), hide);
    if (isThreeDimensional(hwnd))
        sunkenWindowBorder(hwnd, barShown);
}

}  // namespace platform::user
