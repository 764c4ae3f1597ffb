// The about box and the help of the research dialog: the help
// file, the help contexts, and the F1 hook that presses Help in the research
// dialog and in every dialog it opens.
#pragma once

#include "core/resources/dialog_ids.h"
#include "core/session/library_state.h"
#include "platform/user/user_types.h"

inline constexpr WORD kAboutDialog = IDD_ABOUT;
// The Help button of every dialog of the library; F1 presses it.
inline constexpr int kHelpButton = IDC_HELP_BUTTON;

extern "C" {

// Shows the about box over the active window; its answer means nothing.
int16_t DQUIRAABOUT();

// The message filter that turns F1 in a dialog into a press of its Help
// button (WM_COMMAND 1002 posted to the dialog); the key is then consumed.
LRESULT HELPHOOKDLG(int16_t code, WPARAM wParam, LPARAM lParam);

}  // extern "C"

namespace core {

inline constexpr const char kHelpFile[] = "quira-vk.hlp";

// Help contexts of the dialogs' pages.
namespace help {
inline constexpr DWORD kCitation = 1100;
inline constexpr DWORD kGet = 1150;
inline constexpr DWORD kBoolean = 1200;
inline constexpr DWORD kProsa = 1300;
inline constexpr DWORD kQuiracite = 1400;
inline constexpr DWORD kUpdateInfobase = 1500;
inline constexpr DWORD kOptionsGeneral = 2100;
inline constexpr DWORD kOptionsCitations = 2200;
inline constexpr DWORD kOptionsSources = 2300;
inline constexpr DWORD kOptionsSaveDownload = 2400;
inline constexpr DWORD kSaveThisSearch = 1620;
inline constexpr DWORD kAddConnector = 1630;
inline constexpr DWORD kDisplayDefinition = 1640;
inline constexpr DWORD kSelectSavedSearch = 3000;
}  // namespace help

// The about box, modal to `owner`, centred on the screen.
void showAboutBox(HINSTANCE module, HWND owner);

// The message-filter hook for the current task; nothing when one is
// installed already.
void installHelpHook(HINSTANCE module, DialogsState& dialogs);
void removeHelpHook(DialogsState& dialogs);

// WinHelp with the library's help file and `context`.
void showHelpContext(HWND window, DWORD context);

}  // namespace core
