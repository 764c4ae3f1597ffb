// Running the research dialog as its callers do: QUIRADIALOG on a machine
// with QUIRA-VK, and a user who works the dialog while the call waits.
#pragma once

#include "core/dialogs/research/research_controls.h"
#include "core/session/session_entry.h"
#include "core/session/tests/quira_vk_test_machine.h"

#include <functional>
#include <string>

namespace core::research::tests {

using platform::user::DialogSteps;
using platform::user::ScriptedUser;
using platform::user::WindowQuery;

inline constexpr char kResearchDialogQuery[] = "[CLASS:#32770; TITLE:QUIRA-MERVA Tessaline]";

// The dialog once its first page is on show.
inline HWND waitForResearchDialog(ScriptedUser& u)
{
    const HWND dialog = u.waitWindow(WindowQuery::parse(kResearchDialogQuery));
    const bool shown = u.waitUntil(
        [dialog] {
            for (int control : {316, 907, 1019})
                if (IsWindowVisible(GetDlgItem(dialog, control)))
                    return true;
            return false;
        },
        5000);
    if (!shown)
        u.fail("the research dialog showed no page");
    return dialog;
}

struct DialogRun {
    int16_t openingArgument = 0;
    const char* request = "214 ARD 771";
    const char* client = "SMITH";
    const char* callerTitle = "Microsoft Word";
};

using DialogUser = std::function<void(ScriptedUser&, DialogSteps&, HWND)>;

// Opens the dialog and lets `act` work it; answers QUIRADIALOG's result.
// `act` must end the dialog (Cancel, or a run that ends it).
inline int16_t runResearchDialog(core::tests::QuiraVkMachine& m, const DialogRun& run, DialogUser act,
                                 const std::function<void()>& beforeCall = {})
{
    int16_t result = 99;
    m.run([&](const core::tests::LoadedLibrary& lib) {
        const HWND caller = core::tests::makeCallerWindow("Microsoft Word - Brief.doc");
        if (beforeCall)
            beforeCall();
        m.user([&](ScriptedUser& u, DialogSteps& steps) { act(u, steps, waitForResearchDialog(u)); });
        result = lib.dialog(caller, run.request, run.client, run.callerTitle, run.openingArgument);
        m.finishUsers();
        DestroyWindow(caller);
    });
    return result;
}

}  // namespace core::research::tests
