// The RUZARUV'U display definition dialog (dialog 1200): edits the selective
// display text from a list of history codes and a list of treatments.
#pragma once

#include "core/resources/dialog_ids.h"
#include "core/session/library_state.h"

inline constexpr WORD kDisplayDefinitionDialog = IDD_DISPLAY_DEFINITION;
inline constexpr int kHistoryList = IDC_DEFINITION_HISTORY;
inline constexpr int kTreatmentList = IDC_DEFINITION_TREATMENTS;
inline constexpr int kClearButton = IDC_DEFINITION_CLEAR;
inline constexpr int kSelectNegativeButton = IDC_DEFINITION_SELECT_NEGATIVE;

extern "C" {

// The dialog's procedure; DialogBoxParam's parameter is the selection
// buffer (65 bytes), which OK fills.
BOOL QUIRARUZARUVUDLGBOX(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // extern "C"

namespace core {

inline constexpr int kSelectionBytes = 65;

// 1 OK (the buffer holds the new selection), 2 Cancel (unchanged), -1 the
// lists could not be filled.
int defineRuzaruvuSelection(HINSTANCE module, HWND owner, char* selection);

}  // namespace core
