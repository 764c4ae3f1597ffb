// How the "Select Saved Search" dialog shows the selected search, and the
// rules of its service check boxes.
#pragma once

#include "core/saved_search/srch_obj.h"
#include "platform/kernel/types.h"

namespace core::saved {

// The label of the request field (1054) for a kind: a string resource.
UINT requestLabelFor(SavedKind kind);

// The date choice the list shows: a choice above "Date Is" shows "N/A".
int shownDateChoice(int dateChoice);

// Shows `search` in the dialog's right-hand controls (the client choice
// only while it is enabled).
void showSearch(HINSTANCE module, HWND dialog, const CSrchObj& search);

// QUIRASTAT cannot go with the other services: while Riru-Viva, RUZARUV'U
// or QUIRASEE is checked it is cleared and disabled, and while it is
// checked the three are.
void applyServiceRules(HWND dialog);

// The four service bits of the check boxes.
int serviceBitsChecked(HWND dialog);

}  // namespace core::saved
