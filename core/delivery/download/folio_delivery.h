// Handing the collected documents to Folio VIEWS or Bound VIEWS: start
// VIEWS unless a Folio frame window is up, then import each item through
// QuiraFolioImport of the extension library, loaded by file name for this
// one delivery and freed after it.
#pragma once

#include "core/delivery/download/delivery_item.h"
#include "core/session/library_state.h"

#include <cstdint>

namespace core::delivery {

inline constexpr const char kFolioFrameClass[] = "FolioFrame";
inline constexpr const char kExtensionLibrary[] = "quirafvx.dll";
inline constexpr const char kImportExport[] = "QuiraFolioImport";
// Bound VIEWS is started from the VIEWS row too.
inline constexpr config::AppType kFolioProgramType = config::AppType::FolioViews;

// QuiraFolioImport(type, temporary path, target path, document name): 1
// imported, 0 not.
using FolioImportProc = int16_t (*)(int16_t, const char*, const char*, const char*);

// 0 delivered (whatever each import answered), 1 no extension library,
// 2 VIEWS could not be started, 3 no program for it.
int16_t deliverToFolio(config::ConfigState& config, config::AppType appType, const DeliveryList& list);

}  // namespace core::delivery
