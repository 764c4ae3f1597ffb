#include "core/client/pricing/pricing_dialog.h"

#include "core/client/client_interface.h"
#include "core/client/client_link.h"
#include "core/session/monitor/activity_monitor.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/ansi/ansi.h"
#include "platform/kernel/ansi/blanks.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

namespace {

// Option numbers start at 1, so -1 cannot be mistaken for a choice.
constexpr int kFillingFailed = -1;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Adds every option line of the screen to the list. True when the whole
// screen was read and at least one option was added.
bool fillOptions(HWND dialog, core::LibraryState& state, core::SessionRecord& session)
{
    int added = 0;
    for (int n = 1; n <= core::client::kScreenLines; ++n) {
        const char* line = core::screenLine(state, session, n);
        if (line == nullptr)
            return false;
        char option[core::kTextBytes];
        core::copyText(option, line, sizeof option);
        platform::ansi::trimInPlace(option);
        if (!isDigit(option[0]))
            continue;
        const LRESULT at =
            SendDlgItemMessage(dialog, kPricingOptionList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(option));
        if (at == LB_ERR || at == LB_ERRSPACE)
            return false;
        ++added;
    }
    return added > 0;
}

void chooseSelected(HWND dialog)
{
    const LRESULT selected = SendDlgItemMessage(dialog, kPricingOptionList, LB_GETCURSEL, 0, 0);
    // List positions count from 0: the second entry has position 1 and ends the dialog with 2.
    // Without a selection the dialog stays open.
    if (selected != LB_ERR)
        EndDialog(dialog, static_cast<int>(selected) + 1);
}

}  // namespace

extern "C" BOOL QUIRAMVPDLGBOX(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        core::LibraryState& state = core::libraryState();
        auto* session = reinterpret_cast<core::SessionRecord*>(lParam);
        if (session == nullptr || !fillOptions(dialog, state, *session)) {
            EndDialog(dialog, kFillingFailed);
            return TRUE;
        }
        SendDlgItemMessage(dialog, kPricingOptionList, LB_SETCURSEL, 0, 0);
        // The user chooses now; the sign-on installs the hooks again.
        core::removeInputHooks(state.monitor);
        return TRUE;
    }
    case WM_COMMAND:
        if (wParam == IDOK || (wParam == kPricingOptionList && HIWORD(lParam) == LBN_DBLCLK)) {
            chooseSelected(dialog);
            return TRUE;
        }
        return FALSE;
    default: return FALSE;
    }
}
