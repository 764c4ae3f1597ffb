// The RUZARUV'U display definition dialog (dialog 1200): edits the selective
// display text from a list of history codes and a list of treatments.
#pragma once

#include "core/session/library_state.h"

inline constexpr WORD kDisplayDefinitionDialog = 1200;
inline constexpr int kHistoryList = 1202;
inline constexpr int kTreatmentList = 1203;
inline constexpr int kClearButton = 1204;
inline constexpr int kSelectNegativeButton = 1012;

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
