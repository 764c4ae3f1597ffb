// What the platform itself asks of a list box beyond its messages: its tab
// stops in pixels (for drawing its tabbed texts) and the directory listing
// shared with combo boxes (LB_DIR, CB_DIR).
#pragma once

#include "platform/user/controls/list_model.h"
#include "platform/user/user_types.h"

#include <string>
#include <vector>

namespace platform::user {

// Tab stops in pixels from the list's left edge; empty when the list has
// the default stops (every 32 dialog units) or is not a list box.
std::vector<int> listBoxTabStops(HWND listBox);
// The stop positions for LB_SETTABSTOPS's dialog units in a font whose
// average character width is `averageWidth`: none gives every 32 units,
// one gives a stop every that many units.
std::vector<int> tabStopsInPixels(const std::vector<int16_t>& dialogUnits, int averageWidth, int extentPixels);

// Adds the names LB_DIR lists for `pattern` with DDL_ attributes: files,
// "[directory]" entries, "[-c-]" drives. The index of the last name added,
// LB_ERR when the pattern names no directory, LB_ERRSPACE when full.
LRESULT listDirectory(ListModel& model, UINT attributes, const std::string& pattern);

}  // namespace platform::user
