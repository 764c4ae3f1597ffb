#include "core/client/pricing/pricing_choice.h"

#include "core/client/client_link.h"
#include "core/client/pricing/pricing_dialog.h"
#include "core/client/signon/signon_strings.h"
#include "core/session/error_box.h"
#include "core/text/format_text.h"
#include "core/session/monitor/activity_monitor.h"
#include "core/text/resource_text.h"
#include "core/session/status_display.h"
#include "core/text/text_helpers.h"
#include "platform/kernel/ansi/blanks.h"
#include "platform/kernel/resources_api.h"
#include "platform/user/dialogs/dialog_api.h"

namespace core {

bool pricingMenuPresent(LibraryState& state, SessionRecord& session)
{
    for (int n = 1; n <= kPricingHeadingLines; ++n) {
        const char* line = screenLine(state, session, n);
        if (line == nullptr)
            return false;
        char text[kTextBytes];
        copyText(text, line, sizeof text);
        platform::ansi::trimInPlace(text);
        if (equalsResourceText(state.module, text, strings::kPricingHeading))
            return true;
    }
    return false;
}

bool choosePricing(LibraryState& state, SessionRecord& session)
{
    showStatus(state.module, state.session, nullptr, strings::kGettingPricing, Beep::No);
    // Owned by the research dialog, or by the desktop when it is closed.
    const HWND owner = session.dialogWindow;
    const int option = DialogBoxParam(state.module, MAKEINTRESOURCE(kPricingDialog), owner, &QUIRAMVPDLGBOX,
                                      reinterpret_cast<LPARAM>(&session));
    if (option == -1)
        return false;
    installInputHooks(state.module, state.monitor, session);
    showStatus(state.module, state.session, nullptr, strings::kSettingPricing, Beep::No);
    char format[kTextBytes] = {};
    LoadString(state.module, strings::kPricingCommand, format, sizeof format);
    formatText(session.command, sizeof session.command, format, option);
    if (execute(state, session, ExecuteMode::WaitForReady) != 0)
        return true;
    showError(state.module, state.monitor, state.session, owner, strings::kPricingFailed);
    return false;
}

}  // namespace core
