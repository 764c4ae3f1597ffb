// The research menu the extension adds to a Folio frame window: its items
// (menu resource 1; each command number is the item's id plus the menu
// base), their states before the menu shows, and their commands.
#pragma once

#include "folioext/extension_state.h"
#include "folioext/quirafvx_ids.h"

#include <cstdint>

namespace folioext {

namespace item {
inline constexpr uint16_t kCitation = IDM_QUIRAFVX_CITATION;
inline constexpr uint16_t kGet = IDM_QUIRAFVX_GET;
inline constexpr uint16_t kBoolean = IDM_QUIRAFVX_BOOLEAN;
inline constexpr uint16_t kQuiraCite = IDM_QUIRAFVX_QUIRACITE;
inline constexpr uint16_t kProsa = IDM_QUIRAFVX_PROSA;
inline constexpr uint16_t kUpdate = IDM_QUIRAFVX_UPDATE;
inline constexpr uint16_t kSearchList = IDM_QUIRAFVX_SEARCH_LIST;
inline constexpr uint16_t kOpenClose = IDM_QUIRAFVX_OPEN_CLOSE;
inline constexpr uint16_t kOptions = IDM_QUIRAFVX_OPTIONS;
inline constexpr uint16_t kAbout = IDM_QUIRAFVX_ABOUT;
}  // namespace item

// Enables and relabels the items of the shown menu.
void updateMenu(ExtensionState& state, const ExtensionInstance& folio, HMENU menu);
// Carries out the command of item `id`; unknown ids do nothing.
void runCommand(ExtensionState& state, const ExtensionInstance& folio, uint16_t id);

}  // namespace folioext
