/*
 * Lets the user pick toolbar buttons from a list and keeps the choice as one comma-separated value
 * in the client's ini file. Opening the dialog fills the list from the fixed table of names and
 * selects those the ini file yields; OK reads the selection back and writes it, while Cancel
 * leaves the file untouched. The dialog procedure holds no state of its own, so the ini file is
 * what carries a choice from one run to the next.
 */
#include "standins/research/customize_toolbar_dialog.h"

#include "standins/research/research_program.h"

#include "platform/kernel/kernel.h"
#include "platform/kernel/modules.h"
#include "platform/kernel/profile_api.h"
#include "platform/user/controls/control_constants.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

#include <algorithm>

namespace standin::research {

namespace {

constexpr const char* kToolbarSection = "Toolbar";
constexpr const char* kButtonsKey = "Buttons";
constexpr int kButtonsTextSize = 256;

std::string joined(const std::vector<std::string>& names)
{
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ",") + n;
    return out;
}

void fill(HWND dialog)
{
    std::vector<std::string> shown = shownToolbarButtons();
    for (const std::string& name : toolbarButtonNames()) {
        LRESULT at =
            SendDlgItemMessage(dialog, kCustomizeToolbarList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        bool on = std::find(shown.begin(), shown.end(), name) != shown.end();
        SendDlgItemMessage(dialog, kCustomizeToolbarList, LB_SETSEL, on ? TRUE : FALSE, MAKELPARAM(at, 0));
    }
}

void keep(HWND dialog)
{
    std::vector<std::string> chosen;
    const auto& names = toolbarButtonNames();
    // Entry i of the list is taken to be names[i], so the list must keep the order in which fill
    // added the names. LB_GETSEL reports an error as a negative number, which the > 0 test counts
    // as not selected.
    for (size_t i = 0; i < names.size(); ++i)
        if (SendDlgItemMessage(dialog, kCustomizeToolbarList, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0)
            chosen.push_back(names[i]);
    WritePrivateProfileString(kToolbarSection, kButtonsKey, joined(chosen).c_str(), kClientIniFile);
}

BOOL customizeProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG: fill(dialog); return TRUE;
    case WM_COMMAND:
        if (wParam == IDOK) {
            keep(dialog);
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        if (wParam == IDCANCEL) {
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}

}  // namespace

const std::vector<std::string>& toolbarButtonNames()
{
    static const std::vector<std::string> names = {"Research", "Citation", "Download", "Client", "Options", "Help"};
    return names;
}

std::vector<std::string> shownToolbarButtons()
{
    char text[kButtonsTextSize] = {};
    // The default "\x01" tells a missing key from an empty one: without the key the call copies
    // that one character and returns 1, so the whole table is returned, while "Buttons=" gives an
    // empty text and no buttons.
    if (GetPrivateProfileString(kToolbarSection, kButtonsKey, "\x01", text, sizeof text, kClientIniFile) == 1 &&
        text[0] == '\x01')
        return toolbarButtonNames();
    std::vector<std::string> shown;
    std::string all = text;
    // Empty pieces are dropped, so "Research,,Help" gives Research and Help.
    for (size_t start = 0; start <= all.size();) {
        size_t comma = all.find(',', start);
        std::string name = all.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!name.empty())
            shown.push_back(name);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return shown;
}

int runCustomizeToolbarDialog(HWND frame)
{
    HINSTANCE instance = platform::instanceHandleOf(researchClientImage());
    return DialogBoxParam(instance, MAKEINTRESOURCE(kCustomizeToolbarTemplate), frame, &customizeProc, 0);
}

}  // namespace standin::research
