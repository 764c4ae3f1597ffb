// Where a new document of the download is to be kept, asked when its first
// screen arrives. The word processors' documents get a file the user picks
// in a Save As dialog that starts in the research client's download
// directory; a Folio VIEWS or Bound VIEWS document gets a generated name in
// that directory, which only marks it as one that needs a new infobase (no
// file is made there). Every other target has nowhere to put a document.
#pragma once

#include "core/delivery/download/delivery_item.h"
#include "core/session/library_state.h"

#include <string>

namespace core::delivery {

inline constexpr const char kTargetDialogTitle[] = "Enter Filename for ";

// The Save As dialog's file types for the word processors; null for the
// others.
const char* targetFilter(config::AppType appType);

// The dialog's starting directory: the download directory without its
// trailing blanks and backslashes, never shorter than one character.
std::string initialDirectory(const std::string& downloadDirectory);

// Sets the item's target; false when the user cancelled, the dialog failed
// or the type has no documents of its own.
bool chooseTarget(DeliveryState& delivery, config::AppType appType, HWND owner, DeliveryItem& item);

}  // namespace core::delivery
