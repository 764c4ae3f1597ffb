// The library's data: the list of the current dialog level's switchers,
// the one save slot of PUSHTABDLG, the two label fonts and the focus brush
// that the first switcher makes and EXITTABSWITCHER deletes.
#pragma once

#include "platform/kernel/image.h"
#include "platform/kernel/types.h"

#include <vector>

namespace tabsheet {

// The dialog font file the first switcher adds for its two faces.
constexpr char kFontResource[] = "DIALOG.FON";

struct TabsheetState : platform::ModuleInstance {
    HGLOBAL listHead = 0;
    HGLOBAL savedListHead = 0;
    // Every record entered in a list and not yet freed, whichever list holds
    // it now (or none, after a pop that dropped a level): a border finds its
    // own switcher here, and the library's exit frees what is left.
    std::vector<HGLOBAL> records;
    HFONT boldFont = 0;
    HFONT lightFont = 0;
    HBRUSH focusBrush = 0;
    bool fontResourceAdded = false;
};

// The state of the loaded library; null when it is not loaded (a window
// of its classes outliving it does nothing then).
TabsheetState* tabsheetState();

// Puts the record at the end of the current list.
void appendToList(TabsheetState& state, HGLOBAL record);
// Takes the record out of whichever list holds it and out of `records`.
void forgetRecord(TabsheetState& state, HGLOBAL record);
// The current list's first switcher whose border id matches; 0: none.
HGLOBAL findInCurrentList(const TabsheetState& state, int16_t borderId);
// The switcher of a border: same border id, same parent, in any list.
HGLOBAL findSwitcherOfBorder(const TabsheetState& state, int16_t borderId, HWND parent);
// The current list's records, in order.
std::vector<HGLOBAL> currentList(const TabsheetState& state);

}  // namespace tabsheet
