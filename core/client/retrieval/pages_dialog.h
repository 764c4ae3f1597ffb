// The pages dialog: before a document is retrieved the user
// may take fewer of its screens, skip it, or stop the retrieval, and
// chooses whether it starts a new target or is appended to the current one.
#pragma once

#include "core/client/service_flow.h"
#include "core/resources/dialog_ids.h"
#include "core/session/library_state.h"
#include "platform/user/user_types.h"

inline constexpr WORD kPagesDialog = IDD_PAGES;
inline constexpr int kPagesTitle = IDC_PAGES_TITLE;
inline constexpr int kPagesDocument = IDC_PAGES_DOCUMENT;
inline constexpr int kPagesScreens = IDC_PAGES_SCREENS;
inline constexpr int kPagesNumber = IDC_PAGES_NUMBER;
inline constexpr int kPagesSkip = IDC_PAGES_SKIP;
inline constexpr int kPagesTarget = IDC_PAGES_TARGET;
inline constexpr int kPagesHelp = IDC_HELP_BUTTON;
inline constexpr int kPagesNewTarget = IDC_PAGES_NEW_TARGET;
inline constexpr int kPagesAppend = IDC_PAGES_APPEND;
inline constexpr int kPagesArrows = IDC_PAGES_ARROWS;
inline constexpr DWORD kPagesHelpContext = 1700;

// What the dialog is given (in a shareable block) and gives back: the
// append flag, and its result, the number of screens (0: skip, -1: stop).
struct PagesDialogData {
    int16_t currentDocument;
    int16_t documentsFound;
    int16_t screenCount;
    int16_t appendFlag;
    char displayName[core::kFlowNameBytes];
    char requestText[core::kTextBytes];
    int16_t appType;
};

// The dialog procedure; the creation parameter is the locked data block.
extern "C" BOOL QUIRAPAGESDLGBOX(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

namespace core {

enum class PagesOutcome { Stop, Skip, Screens, Failed };

// Runs the dialog for the current document, owned by the caller's window,
// and applies its outcome to the flow: Stop ends the whole retrieval (no
// documents, no more services), Skip marks the document complete, Screens
// makes the number the screens to retrieve. The append choice comes back
// either way. Failed: the dialog's data block could not be had ("Out of
// memory." shown), the flow is left as it was.
PagesOutcome runPagesDialog(LibraryState& state, SessionRecord& session);

// The digits of the edit as a number from 0 to `screens`, or -1.
int validPageCount(const char* text, int screens);

}  // namespace core
