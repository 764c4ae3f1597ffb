// FVEXTENSIONPROC: what Folio VIEWS and Bound VIEWS call the extension
// with, from attach to detach.
#include "folioext/extension_state.h"
#include "folioext/folio_interface.h"
#include "folioext/menu_commands.h"
#include "folioext/quirafvx_ids.h"
#include "folioext/extension_messages.h"
#include "folioext/query_capture.h"
#include "folioext/quirafvx.h"

#include "platform/kernel/modules.h"
#include "platform/user/menu_resources.h"
#include "platform/user/user.h"

#include <algorithm>
#include <cstring>

namespace folioext {

namespace {

constexpr WORD kMenuResource = IDM_QUIRAFVX;
constexpr char kBoundViewsMark[] = "Folio Bound";
constexpr int kFrameTitleBytes = 128;

void attach(ExtensionState& state, AttachBlock& block)
{
    // Allocated on its own, so its address stays the same when the list grows; the application and
    // the slots both hold that address.
    auto made = std::make_unique<ExtensionInstance>();
    ExtensionInstance& folio = *made;
    folio.instance = platform::instanceHandleOf(quirafvxImage());
    folio.frameWindow = block.frameWindow;
    folio.menuBase = block.menuBase;
    // The text is copied, at most 29 characters of it, so the application's string need not
    // outlive the call. The zero-filled array keeps the copy terminated.
    if (block.iniFile)
        std::strncpy(folio.iniFile, block.iniFile, sizeof folio.iniFile - 1);

    block.size = kAttachBlockSize;
    std::strncpy(block.menuTitle, kMenuTitle, sizeof block.menuTitle - 1);
    folio.menu = LoadMenu(folio.instance, MAKEINTRESOURCE(kMenuResource));
    block.menu = folio.menu;
    block.instance = &folio;
    state.attached.push_back(std::move(made));

    // The instance is already in the list, so a call that comes back during this send is
    // recognised. The slots are set only afterwards.
    SendMessage(folio.frameWindow, kExtensionHello, kExtensionHelloCode, MAKELPARAM(folio.instance, 0));
    char title[kFrameTitleBytes] = {};
    // The title decides the kind: one that contains "Folio Bound" goes to the Bound VIEWS slot,
    // any other to the VIEWS slot.
    GetWindowText(folio.frameWindow, title, sizeof title);
    // A later attach of the same kind takes the slot over.
    (std::strstr(title, kBoundViewsMark) ? state.boundViewsSlot : state.viewsSlot) = &folio;
    SetActiveWindow(folio.frameWindow);
}

void detach(ExtensionState& state, ExtensionInstance* folio)
{
    // A slot is cleared only if it still points to this instance, since a later attach may have
    // taken it over. This must come before the erase, which frees the instance and would leave the
    // slot dangling.
    if (state.viewsSlot == folio)
        state.viewsSlot = nullptr;
    if (state.boundViewsSlot == folio)
        state.boundViewsSlot = nullptr;
    std::erase_if(state.attached, [folio](const auto& owned) { return owned.get() == folio; });
}

// Only instances this library handed out are worked with.
ExtensionInstance* known(ExtensionState& state, void* instance)
{
    // Compares addresses without reading through the given pointer, so a null or already detached
    // instance simply gives nullptr.
    for (const auto& owned : state.attached)
        if (owned.get() == instance)
            return owned.get();
    return nullptr;
}

}  // namespace

}  // namespace folioext

using namespace folioext;

extern "C" int16_t FVEXTENSIONPROC(void* instance, uint16_t message, uint16_t wParam, void* lParam)
{
    ExtensionState& state = extensionState();
    // Comes before the lookup because an attaching window has no instance yet.
    if (message == kAttach) {
        if (lParam)
            attach(state, *static_cast<AttachBlock*>(lParam));
        return 0;
    }
    ExtensionInstance* folio = known(state, instance);
    if (!folio)
        return 0;
    // Up to 99 the message number is itself the command: message 7 runs command 7.
    if (message <= kLastMenuCommand)
        runCommand(state, *folio, message);
    else if (message == kDetach)
        detach(state, folio);
    else if (message == kMenuShown)
        updateMenu(state, *folio, static_cast<HMENU>(wParam));
    else if (message == kTextRequest && lParam)
        static_cast<char*>(lParam)[0] = '\0';
    else if (message == kNotification && wParam == kQueryRanCode)
        captureQuery(folio->frameWindow, state.updateRequest);
    return 0;
}
