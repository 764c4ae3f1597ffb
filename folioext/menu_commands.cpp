#include "folioext/menu_commands.h"

#include "folioext/folio_interface.h"
#include "folioext/library_description.h"
#include "folioext/extension_messages.h"
#include "folioext/runtime_libraries.h"

#include "platform/kernel/global_memory.h"
#include "platform/kernel/modules.h"
#include "platform/user/user.h"

#include <cstring>
#include <string>

namespace folioext {

namespace {

constexpr char kResearchClientModule[] = "QUIRA";
constexpr char kResearchClientClass[] = "QuiraFrame";
constexpr char kDlgtrapFile[] = "DLGTRAP.DLL";
constexpr char kDlgtrapFileLower[] = "dlgtrap.dll";
constexpr int16_t kToolbarPause = 2;  // about three quarters of a second
constexpr int16_t kNoPause = -1;
constexpr char kDialogVersion[] = "2.8";
constexpr char kViewsTitle[] = "VIEWS 3.1";
constexpr char kBoundViewsTitle[] = "Bound VIEWS 3.1";
constexpr int16_t kDownloadAsked = 4;
constexpr size_t kSelectionLimit = 256;

// The research dialog's function for each research command.
struct ResearchCommand {
    uint16_t id;
    int16_t function;
};
constexpr ResearchCommand kResearchCommands[] = {
    {item::kCitation, 1},  {item::kGet, 8},    {item::kBoolean, 2},    {item::kProsa, 3},
    {item::kQuiraCite, 4}, {item::kUpdate, 6}, {item::kSearchList, 5},
};
constexpr uint16_t kAlwaysEnabled[] = {item::kCitation,  item::kGet,   item::kBoolean,
                                       item::kQuiraCite, item::kProsa, item::kSearchList,
                                       item::kOptions,   item::kAbout, item::kOpenClose};

UINT commandOf(const ExtensionInstance& folio, uint16_t id) { return static_cast<UINT>(folio.menuBase + id); }

// The clipboard as the selection's way out of Folio: a placeholder goes on
// first, so an empty selection (which leaves the clipboard alone) reads as
// "(none selected)". A selection of kSelectionLimit characters or more is
// not taken: the research dialog then opens with an empty request.
std::string currentSelection(HWND frame)
{
    if (OpenClipboard(frame)) {
        EmptyClipboard();
        if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, sizeof kNoneSelected)) {
            if (auto* text = static_cast<char*>(GlobalLock(block))) {
                std::memcpy(text, kNoneSelected, sizeof kNoneSelected);
                GlobalUnlock(block);
            }
            if (!SetClipboardData(CF_TEXT, block))
                GlobalFree(block);
        }
        CloseClipboard();
    }
    SendMessage(frame, WM_COMMAND, kCommandCopySelection, 0);
    std::string selection;
    if (OpenClipboard(frame)) {
        if (HGLOBAL block = GetClipboardData(CF_TEXT)) {
            if (const auto* text = static_cast<const char*>(GlobalLock(block))) {
                const size_t length = strnlen(text, kSelectionLimit);
                if (length < kSelectionLimit)
                    selection.assign(text, length);
                GlobalUnlock(block);
            }
        }
        CloseClipboard();
    }
    return selection;
}

const char* applicationTitle(const ExtensionState& state, const ExtensionInstance& folio)
{
    return state.viewsSlot == &folio ? kViewsTitle : kBoundViewsTitle;
}

// The research dialog runs for long while Folio's messages flow, so the
// command keeps its own copies of what it needs from the instance and the
// update request.
void runResearch(ExtensionState& state, const ExtensionInstance& instance, uint16_t id, int16_t function)
{
    const HWND frame = instance.frameWindow;
    const std::string title = applicationTitle(state, instance);
    startResearchToolbar(kDlgtrapFile, kToolbarPause);
    const CoreLibrary core;
    if (!core.usable())
        return;
    const std::string request = id == item::kUpdate ? std::string(state.updateRequest) : currentSelection(frame);
    const int16_t result =
        core.entry().dialog(frame, request.c_str(), "", title.c_str(), kDialogVersion, function, 0, 0);
    // The research dialog's Update form turns the request into a service
    // search through the core library's Folio query translation; the
    // extension only hands it the infobase's source.
    if (result == kDownloadAsked)
        core.entry().downloadToApp(frame);
    else
        core.entry().endSession();
}

void openOrCloseResearchClient()
{
    if (GetModuleHandle(kResearchClientModule) == 0) {
        startResearchToolbar(kDlgtrapFileLower, kNoPause);
        return;
    }
    if (HWND client = FindWindow(kResearchClientClass, nullptr))
        PostMessage(client, WM_CLOSE, 0, 0);
}

}  // namespace

void updateMenu(ExtensionState& state, const ExtensionInstance& folio, HMENU menu)
{
    for (uint16_t id : kAlwaysEnabled)
        EnableMenuItem(menu, commandOf(folio, id), MF_BYCOMMAND | MF_ENABLED);
    const bool updatable = checkLibraryDescription(folio.frameWindow, state.updateRequest);
    EnableMenuItem(menu, commandOf(folio, item::kUpdate), MF_BYCOMMAND | (updatable ? MF_ENABLED : MF_GRAYED));
    const char* label = FindWindow(kResearchClientClass, nullptr) ? kCloseResearchClient : kOpenResearchClient;
    ModifyMenu(menu, commandOf(folio, item::kOpenClose), MF_BYCOMMAND | MF_STRING, commandOf(folio, item::kOpenClose),
               label);
}

void runCommand(ExtensionState& state, const ExtensionInstance& folio, uint16_t id)
{
    for (const ResearchCommand& command : kResearchCommands)
        if (command.id == id) {
            runResearch(state, folio, id, command.function);
            return;
        }
    if (id == item::kOpenClose) {
        openOrCloseResearchClient();
    } else if (id == item::kOptions) {
        const CoreLibrary core;
        if (core.usable())
            core.entry().configOptions(nullptr, 0, 0, 0, nullptr, nullptr, nullptr, 0, nullptr);
    } else if (id == item::kAbout) {
        const CoreLibrary core;
        if (core.usable())
            core.entry().about();
    }
}

}  // namespace folioext
