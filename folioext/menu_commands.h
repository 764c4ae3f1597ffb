// The research menu the extension adds to a Folio frame window: its items
// (menu resource 1; each command number is the item's id plus the menu
// base), their states before the menu shows, and their commands.
#pragma once

#include "folioext/extension_state.h"

#include <cstdint>

namespace folioext {

namespace item {
inline constexpr uint16_t kCitation = 5;
inline constexpr uint16_t kGet = 7;
inline constexpr uint16_t kBoolean = 10;
inline constexpr uint16_t kQuiraCite = 20;
inline constexpr uint16_t kProsa = 25;
inline constexpr uint16_t kUpdate = 30;
inline constexpr uint16_t kSearchList = 35;
inline constexpr uint16_t kOpenClose = 40;
inline constexpr uint16_t kOptions = 50;
inline constexpr uint16_t kAbout = 55;
}  // namespace item

// Enables and relabels the items of the shown menu.
void updateMenu(ExtensionState& state, const ExtensionInstance& folio, HMENU menu);
// Carries out the command of item `id`; unknown ids do nothing.
void runCommand(ExtensionState& state, const ExtensionInstance& folio, uint16_t id);

}  // namespace folioext
