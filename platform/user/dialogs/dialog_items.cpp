// The dialog item helpers: texts, numbers, check states and messages of a
// dialog's controls by id.
#include "platform/user/dialogs/dialog_manager.h"
#include "platform/user/message_api.h"
#include "platform/user/window_api.h"

#include <cstdio>
#include <string>

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text)
{
    HWND item = GetDlgItem(dialog, id);
    if (!item)
        return FALSE;
    SetWindowText(item, text);
    return TRUE;
}

int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size)
{
    // The buffer is emptied before the lookup, so a missing control leaves an empty string and not
    // the caller's old bytes.
    if (buffer && size > 0)
        buffer[0] = '\0';
    HWND item = GetDlgItem(dialog, id);
    return item ? GetWindowText(item, buffer, size) : 0;
}

void SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned)
{
    // A signed value is narrowed to 16 bits before it is formatted: 65535 becomes "-1" when signed
    // and stays "65535" when unsigned.
    std::string text = isSigned ? std::to_string(static_cast<int16_t>(value)) : std::to_string(value);
    SetDlgItemText(dialog, id, text.c_str());
}

// Accepts leading spaces, a minus if signed, digits and trailing spaces. Anything else gives 0
// with *translated left FALSE, which is how a caller tells a failure from a real 0.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned)
{
    if (translated)
        *translated = FALSE;
    char text[64] = {};
    if (!GetDlgItem(dialog, id))
        return 0;
    GetDlgItemText(dialog, id, text, sizeof text);
    const char* p = text;
    while (*p == ' ')
        ++p;
    bool negative = false;
    if (isSigned && *p == '-') {
        negative = true;
        ++p;
    }
    if (*p < '0' || *p > '9')
        return 0;
    long value = 0;
    while (*p >= '0' && *p <= '9') {
        value = value * 10 + (*p++ - '0');
        // Tested after each digit, so value is at most 65535 before the next step and 655359 after
        // it; a long row of digits cannot overflow it.
        if (value > 65535)
            return 0;
    }
    while (*p == ' ')
        ++p;
    if (*p)
        return 0;
    if (negative)
        value = -value;
    // Signed, "-32768" passes while "32768" and "-32769" are refused; unsigned, "40000" is
    // accepted.
    if (isSigned ? (value < -32768 || value > 32767) : value > 65535)
        return 0;
    if (translated)
        *translated = TRUE;
    return static_cast<UINT>(value);
}

void CheckDlgButton(HWND dialog, int id, UINT check) { SendDlgItemMessage(dialog, id, BM_SETCHECK, check, 0); }

UINT IsDlgButtonChecked(HWND dialog, int id)
{
    HWND item = GetDlgItem(dialog, id);
    return item ? static_cast<UINT>(SendMessage(item, BM_GETCHECK, 0, 0)) : 0;
}

// Both ends of the range are included, and ids without a control are skipped. A checkId outside
// the range clears the whole group.
void CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId)
{
    for (int id = firstId; id <= lastId; ++id)
        if (HWND item = GetDlgItem(dialog, id))
            SendMessage(item, BM_SETCHECK, id == checkId ? 1 : 0, 0);
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND item = GetDlgItem(dialog, id);
    return item ? SendMessage(item, message, wParam, lParam) : 0;
}

void MapDialogRect(HWND dialog, RECT* rect)
{
    if (!rect)
        return;
    platform::user::DialogUnits units;
    // A window without a dialog record is converted with the default DialogUnits.
    if (auto* info = platform::user::dialogManager().find(dialog))
        units = info->units;
    rect->left = static_cast<int16_t>(units.toPixelsX(rect->left));
    rect->right = static_cast<int16_t>(units.toPixelsX(rect->right));
    rect->top = static_cast<int16_t>(units.toPixelsY(rect->top));
    rect->bottom = static_cast<int16_t>(units.toPixelsY(rect->bottom));
}
