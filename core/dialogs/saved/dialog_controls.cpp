/*
 * Reads and writes dialog controls by id, so that callers deal in strings, flags and positions
 * instead of messages. Replies from drop-down lists are narrowed to 16 bits and tested for a
 * negative value, and a failed read comes back as an empty string, -1 or a count of 0.
 */
#include "core/dialogs/saved/dialog_controls.h"

#include "platform/kernel/resources_api.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/message_api.h"
#include "platform/user/window_api.h"

#include <vector>

namespace core::saved {

namespace {

// Texts of controls and entries this long cover every field of the
// research dialog (256 characters at most).
constexpr int kTextBytes = 512;

}  // namespace

std::string controlText(HWND dialog, int id)
{
    HWND control = GetDlgItem(dialog, id);
    if (!control)
        return {};
    // One byte more than the length for the terminator; an empty control still gives a valid
    // one-byte buffer.
    std::vector<char> text(static_cast<size_t>(GetWindowTextLength(control)) + 1, '\0');
    GetWindowText(control, text.data(), static_cast<int>(text.size()));
    return text.data();
}

void setControlText(HWND dialog, int id, const std::string& text) { SetDlgItemText(dialog, id, text.c_str()); }

bool isChecked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) != 0; }

void setChecked(HWND dialog, int id, bool checked) { CheckDlgButton(dialog, id, checked ? 1 : 0); }

void enableControl(HWND dialog, int id, bool enabled)
{
    if (HWND control = GetDlgItem(dialog, id))
        EnableWindow(control, enabled ? TRUE : FALSE);
}

bool isControlEnabled(HWND dialog, int id)
{
    HWND control = GetDlgItem(dialog, id);
    return control && IsWindowEnabled(control);
}

void showControl(HWND dialog, int id, bool shown)
{
    if (HWND control = GetDlgItem(dialog, id))
        ShowWindow(control, shown ? SW_SHOW : SW_HIDE);
}

int selectedPosition(HWND dialog, int id)
{
    // Narrowing to 16 bits makes -1 of an error reply of 0xFFFF as well as of a full-width -1.
    return static_cast<int>(static_cast<int16_t>(SendDlgItemMessage(dialog, id, CB_GETCURSEL, 0, 0)));
}

std::string selectedEntry(HWND dialog, int id)
{
    const int position = selectedPosition(dialog, id);
    return position < 0 ? std::string() : entryText(dialog, id, position);
}

int entryCount(HWND dialog, int id)
{
    const auto count = static_cast<int16_t>(SendDlgItemMessage(dialog, id, CB_GETCOUNT, 0, 0));
    // An error counts as an empty list, so loops over the entries simply do not run.
    return count < 0 ? 0 : count;
}

std::string entryText(HWND dialog, int id, int position)
{
    // The length is asked for first because CB_GETLBTEXT takes no buffer size and would write past
    // a buffer that is too short.
    const auto length =
        static_cast<int16_t>(SendDlgItemMessage(dialog, id, CB_GETLBTEXTLEN, static_cast<WPARAM>(position), 0));
    if (length < 0)
        return {};
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    SendDlgItemMessage(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(position), reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

int findExactEntry(HWND dialog, int id, const std::string& text)
{
    const int count = entryCount(dialog, id);
    // With duplicate entries the first position is returned.
    for (int position = 0; position < count; ++position)
        if (entryText(dialog, id, position) == text)
            return position;
    return -1;
}

std::string resourceString(HINSTANCE module, UINT id)
{
    // Zeroed, so a string that is not found reads as empty. A string longer than 511 characters is
    // cut.
    char text[kTextBytes] = {};
    LoadString(module, id, text, sizeof text);
    return text;
}

}  // namespace core::saved
