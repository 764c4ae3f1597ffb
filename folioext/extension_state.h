// The library's data segment: the Folio windows that attached the
// extension, and the update request text of the last library description
// check.
#pragma once

#include "core/config/app_type.h"
#include "platform/kernel/image.h"
#include "platform/kernel/types.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace folioext {

// One Folio application window that attached the extension.
struct ExtensionInstance {
    HINSTANCE instance = 0;
    HWND frameWindow = 0;
    uint16_t menuBase = 0;
    char iniFile[30] = {};
    HMENU menu = 0;
};

inline constexpr size_t kUpdateRequestBytes = 258;

struct ExtensionState : platform::ModuleInstance {
    // Every attached instance; the slots point into these.
    std::vector<std::unique_ptr<ExtensionInstance>> attached;
    ExtensionInstance* viewsSlot = nullptr;
    ExtensionInstance* boundViewsSlot = nullptr;
    // The infobase title, "|", the library, ";" and the file(s).
    char updateRequest[kUpdateRequestBytes] = {};

    // Folio VIEWS has its own slot; every other type is Bound VIEWS.
    ExtensionInstance* slotOf(int16_t appType) const
    {
        return core::config::appTypeOf(appType) == core::config::AppType::FolioViews ? viewsSlot : boundViewsSlot;
    }
};

// The state of the loaded library (the caller runs inside it).
ExtensionState& extensionState();

}  // namespace folioext
