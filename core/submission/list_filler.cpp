/*
 * Fills a list box or combo box in one pass over a settings section. kindOf picks the message set,
 * readSectionKeys fetches the key names, and entryText turns each key into its shown text, with a
 * second profile read for file keys. List box entries are also measured with entryWidth as they
 * are added, because the control does not work out its horizontal scroll range itself.
 */
#include "core/submission/list_filler.h"

#include "core/config/favourite_sources.h"
#include "core/config/section_keys.h"
#include "platform/gdi/gdi.h"
#include "platform/kernel/ansi/ansi.h"
#include "platform/kernel/global_memory.h"
#include "platform/kernel/profile_api.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

#include <algorithm>
#include <string>
#include <vector>

namespace core {
namespace {

enum class ListKind { None, ListBox, ComboBox };

// Class names are compared without regard to case. A control registered under another class name
// counts as None, even if it behaves like a list box.
ListKind kindOf(HWND control)
{
    char className[32] = {};
    if (control == 0 || GetClassName(control, className, sizeof className) == 0)
        return ListKind::None;
    if (lstrcmpi(className, "ListBox") == 0)
        return ListKind::ListBox;
    if (lstrcmpi(className, "ComboBox") == 0)
        return ListKind::ComboBox;
    return ListKind::None;
}

// The key names of the section, read into a buffer of global memory as
// the profile reader fills it. False when the buffer cannot be had.
bool readSectionKeys(const char* section, const char* file, std::vector<std::string>& keys)
{
    const HGLOBAL buffer = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, config::kListKeyNamesSize);
    if (buffer == 0)
        return false;
    auto* names = static_cast<char*>(GlobalLock(buffer));
    if (names == nullptr) {
        GlobalFree(buffer);
        return false;
    }
    // A missing or empty section returns 0 and leaves keys empty, yet the function still reports
    // true: the caller then shows an empty list, which is not a failure.
    if (GetPrivateProfileString(section, nullptr, "", names, config::kListKeyNamesSize, file) > 0)
        keys = config::splitKeyList(names, config::kListKeyNamesSize);
    GlobalUnlock(buffer);
    GlobalFree(buffer);
    return true;
}

// The text an entry shows for `key`; empty when the key adds nothing.
std::string entryText(const char* section, const char* file, const std::string& key)
{
    if (!config::isFileKey(key))
        return config::shownFavourite(key);
    char value[config::kFileEntryValueSize] = {};
    GetPrivateProfileString(section, key.c_str(), "", value, sizeof value, file);
    return config::shownFavourite(value);
}

// The width the list box must scroll to for one entry, in the control's
// font: a two-column entry counts its description and the allowance for
// the source column.
int entryWidth(HDC dc, const std::string& entry)
{
    // For "A\tNews" only "News" is measured: 40 pixels of text give 40 + 100 = 140. LOWORD takes
    // the width, as the height is in the high word.
    const auto tab = entry.find('\t');
    if (tab == std::string::npos)
        return LOWORD(GetTextExtent(dc, entry.c_str(), static_cast<int>(entry.size())));
    const std::string description = entry.substr(tab + 1);
    return LOWORD(GetTextExtent(dc, description.c_str(), static_cast<int>(description.size()))) +
           kDescriptionColumnAllowance;
}

}  // namespace

bool fillListFromSection(HWND control, const char* section, const char* file)
{
    const ListKind kind = kindOf(control);
    if (kind == ListKind::None)
        return false;
    const bool listBox = kind == ListKind::ListBox;
    // Cleared before the keys are read, so a failed read does not leave the previous section's
    // entries on show.
    SendMessage(control, listBox ? LB_RESETCONTENT : CB_RESETCONTENT, 0, 0);

    std::vector<std::string> keys;
    if (!readSectionKeys(section, file, keys))
        return false;

    HDC dc = 0;
    HGDIOBJ previousFont = 0;
    if (listBox) {
        dc = GetDC(control);
        // A fresh device context holds the system font, so the control's own font is selected for
        // the widths to be right. A zero from WM_GETFONT means the control uses the system font,
        // and nothing needs changing.
        if (const auto font = static_cast<HGDIOBJ>(SendMessage(control, WM_GETFONT, 0, 0)); font != 0 && dc != 0)
            previousFont = SelectObject(dc, font);
    }
    int widest = 0;
    for (const auto& key : keys) {
        const std::string entry = entryText(section, file, key);
        // A key without text is skipped, as it would show as a blank line that can be selected.
        if (entry.empty())
            continue;
        SendMessage(control, listBox ? LB_ADDSTRING : CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
        if (dc != 0)
            widest = std::max(widest, entryWidth(dc, entry));
    }
    if (listBox) {
        if (dc != 0) {
            // The control's font must be out of the device context before it is released.
            if (previousFont != 0)
                SelectObject(dc, previousFont);
            ReleaseDC(control, dc);
        }
        // Set even when widest is 0, which clears a scroll range left by earlier, wider entries.
        SendMessage(control, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest), 0);
        SendMessage(control, LB_SETCURSEL, 0, 0);
    } else {
        SendMessage(control, CB_SETCURSEL, 0, 0);
    }
    return true;
}

}  // namespace core
