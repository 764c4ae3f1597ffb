/*
 * Moves values between a dialog's controls and variables, in the direction set by saving_. A
 * dialog names its controls in one sequence of calls, and that sequence serves both directions. A
 * missing control or a refused value sets failed_, after which the later transfers return at once;
 * values saved before that point keep their new contents.
 */
#include "platform/afx/data_exchange.h"

#include "platform/kernel/ansi/charset.h"

#include "platform/user/controls/control_constants.h"
#include "platform/user/controls/control_classes.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/message_api.h"
#include "platform/user/window_api.h"

#include <vector>

namespace afx {

namespace {

// List boxes and combo boxes use different messages for the same request; a control not of class
// LISTBOX is treated as a combo box.
bool isListBox(HWND control)
{
    char name[16] = {};
    GetClassName(control, name, sizeof name);
    return platform::ansi::equalsNoCase(name, "LISTBOX");
}

}  // namespace

HWND DataExchange::control(int id)
{
    HWND c = GetDlgItem(dialog_, id);
    if (!c)
        failed_ = true;
    return c;
}

void DataExchange::fail(int id, const std::string& message)
{
    failed_ = true;
    char caption[128] = {};
    GetWindowText(dialog_, caption, sizeof caption);
    MessageBox(dialog_, message.c_str(), caption, MB_OK | MB_ICONEXCLAMATION);
    if (HWND c = GetDlgItem(dialog_, id)) {
        // WM_NEXTDLGCTL also updates the default button and selects an edit's text, which SetFocus
        // alone would not do.
        SendMessage(dialog_, WM_NEXTDLGCTL, c, TRUE);
    }
}

void DataExchange::text(int id, std::string& value, size_t maxChars)
{
    if (failed_)
        return;
    HWND c = control(id);
    if (!c)
        return;
    if (!saving_) {
        if (maxChars)
            SendMessage(c, EM_LIMITTEXT, static_cast<WPARAM>(maxChars), 0);
        SetWindowText(c, value.c_str());
        return;
    }
    int n = GetWindowTextLength(c);
    std::string text(static_cast<size_t>(n) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowText(c, text.data(), n + 1)));
    value = text;
}

void DataExchange::number(int id, int& value, int minimum, int maximum)
{
    if (failed_)
        return;
    if (!control(id))
        return;
    if (!saving_) {
        SetDlgItemInt(dialog_, id, static_cast<UINT>(value), value < 0);
        return;
    }
    BOOL ok = FALSE;
    // The range is checked after narrowing to 16 bits, so the limits need to lie within -32768 to
    // 32767. With limits 1 and 9, an entry of 12 is refused and value keeps what it had.
    auto read = static_cast<int16_t>(GetDlgItemInt(dialog_, id, &ok, TRUE));
    if (!ok || read < minimum || read > maximum) {
        fail(id, "Enter a whole number from " + std::to_string(minimum) + " to " + std::to_string(maximum) + ".");
        return;
    }
    value = read;
}

void DataExchange::check(int id, int& value)
{
    if (failed_)
        return;
    HWND c = control(id);
    if (!c)
        return;
    if (saving_)
        value = static_cast<int>(SendMessage(c, BM_GETCHECK, 0, 0));
    else
        SendMessage(c, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DataExchange::radio(int firstId, int& value)
{
    if (failed_)
        return;
    HWND first = control(firstId);
    if (!first)
        return;
    std::vector<HWND> group = platform::user::groupOf(first);
    std::vector<HWND> radios;
    // Positions count radio buttons only, so another kind of control inside the group does not
    // shift them.
    for (HWND h : group)
        if (SendMessage(h, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON)
            radios.push_back(h);
    if (saving_) {
        value = -1;
        for (size_t i = 0; i < radios.size(); ++i)
            if (SendMessage(radios[i], BM_GETCHECK, 0, 0))
                value = static_cast<int>(i);
        return;
    }
    // Each button is set, not just the chosen one, so an earlier choice is cleared; a value of -1
    // leaves none checked.
    for (size_t i = 0; i < radios.size(); ++i)
        SendMessage(radios[i], BM_SETCHECK, static_cast<int>(i) == value ? 1 : 0, 0);
}

void DataExchange::selection(int id, int& index)
{
    if (failed_)
        return;
    HWND c = control(id);
    if (!c)
        return;
    bool list = isListBox(c);
    if (saving_) {
        LRESULT at = SendMessage(c, list ? LB_GETCURSEL : CB_GETCURSEL, 0, 0);
        index = at < 0 ? -1 : static_cast<int>(at);
    } else {
        SendMessage(c, list ? LB_SETCURSEL : CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
}

void DataExchange::selectionText(int id, std::string& value)
{
    if (failed_)
        return;
    HWND c = control(id);
    if (!c)
        return;
    bool list = isListBox(c);
    if (!saving_) {
        // The -1 starts the search at the first entry. When no entry begins with the value, the
        // selection stays as it was.
        SendMessage(c, list ? LB_SELECTSTRING : CB_SELECTSTRING, static_cast<WPARAM>(-1),
                    reinterpret_cast<LPARAM>(value.c_str()));
        return;
    }
    LRESULT at = SendMessage(c, list ? LB_GETCURSEL : CB_GETCURSEL, 0, 0);
    if (at < 0) {
        value.clear();
        return;
    }
    LRESULT n = SendMessage(c, list ? LB_GETTEXTLEN : CB_GETLBTEXTLEN, static_cast<WPARAM>(at), 0);
    // The extra byte holds the terminating NUL, which the later resize cuts off; a negative length
    // counts as 0.
    std::string text(static_cast<size_t>(std::max<LRESULT>(n, 0)) + 1, '\0');
    SendMessage(c, list ? LB_GETTEXT : CB_GETLBTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(std::max<LRESULT>(n, 0)));
    value = text;
}

}  // namespace afx
