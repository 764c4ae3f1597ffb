/*
 * Finds a window by title and closes or shows it, honouring the one-letter actions only when the
 * title given is the research client's own in full, in upper or lower case.
 */
#include "core/client/app_activate.h"

#include "core/client/window_lookup.h"
#include "core/session/library_state.h"
#include "platform/kernel/ansi/ansi.h"
#include "platform/user/user.h"

extern "C" int16_t QUIRAAPPACTIVATE(const char* title, const char* action)
{
    const HWND window = core::findWindowByTitle(title);
    if (window == 0)
        return 0;
    // A title that is only the beginning of the client's fails this comparison, so its action is
    // ignored and the window is shown normally.
    if (title && lstrcmpi(title, kResearchClientTitle) == 0 && action) {
        char choice[2] = {action[0], '\0'};
        AnsiUpper(choice);
        switch (choice[0]) {
        case 'C':
            core::libraryState().link.clientRunning = false;
            return static_cast<int16_t>(SendMessage(window, WM_CLOSE, 0, 0));
        case 'N': return ShowWindow(window, SW_SHOWMINIMIZED);
        case 'X': SetActiveWindow(window); return ShowWindow(window, SW_SHOWMAXIMIZED);
        default: break;
        }
    }
    SetActiveWindow(window);
    return ShowWindow(window, SW_SHOWNORMAL);
}
