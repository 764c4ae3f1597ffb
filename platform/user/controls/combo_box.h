// What the platform asks of an open combo box beyond its messages: where
// its drop-down list lies and which entry it shows first, so the scripted
// user can click an entry as a person would.
#pragma once

#include "platform/user/user_types.h"

#include <optional>

namespace platform::user {

struct DroppedList {
    RECT screen{};  // the list below the combo, in screen coordinates
    int topIndex = 0;
    int itemHeight = 0;
    int rows = 0;  // entries the list shows at once
};

// Empty unless the combo box's list is open (a simple combo's always is).
std::optional<DroppedList> droppedListOf(HWND combo);

}  // namespace platform::user
