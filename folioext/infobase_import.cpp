// The three exports the core library calls: the import of a downloaded
// file into an infobase, the state of the application's active infobase,
// and the download choices the research dialog may offer.
#include "folioext/infobase_import.h"

#include "folioext/folio_interface.h"
#include "folioext/import_filter.h"
#include "folioext/extension_messages.h"
#include "folioext/quirafvx.h"

#include "platform/kernel/ansi/ansi.h"
#include "platform/kernel/profile_api.h"
#include "platform/user/dialogs/dialog_api.h"
#include "platform/user/user.h"

#include <cstring>
#include <string>

namespace folioext {

namespace {

constexpr char kSystemIni[] = "QUIRA-VK.INI";
constexpr char kOptionsSection[] = "Options";
constexpr char kFolioInsertKey[] = "FolioInsert";

// The keys that bring the infobase's text view to its top, as typed:
// Ctrl down, Home down, Home up, Ctrl up.
struct PostedKey {
    UINT message;
    WPARAM key;
    // Laid out as the system does for key messages: the low word is the repeat count, then come
    // the scan code, the extended-key bit and, on release, the two top bits. 0xC1470001 is thus
    // one release of extended key 0x47.
    uint32_t lParam;
};
constexpr PostedKey kCtrlHome[] = {
    {WM_KEYDOWN, 17, 0x001D0001u},
    {WM_KEYDOWN, 36, 0x01470001u},
    {WM_KEYUP, 36, 0xC1470001u},
    {WM_KEYUP, 17, 0xC01D0001u},
};

void showImportMessage(HWND owner, const std::string& text) { MessageBox(owner, text.c_str(), kMessageCaption, MB_OK); }

// The frame makes a new infobase through its own dialog; true when there
// is a new active infobase afterwards.
bool makeNewInfobase(HWND frame, const char* documentName)
{
    if (documentName && *documentName)
        MessageBox(0, (std::string(kEnterFilenameFor) + documentName).c_str(), kMessageCaption, MB_OK);
    // Remembered because success is judged by a change of the active infobase: if the user
    // cancels, the old one is still active and the result is false.
    const HWND before = activeInfobase(frame);
    SetActiveWindow(frame);
    ReleaseCapture();
    // Sent, not posted, so the next line runs only after the user has finished with the
    // application's dialog.
    SendMessage(frame, WM_COMMAND, kCommandNewInfobase, 0);
    const HWND made = activeInfobase(frame);
    if (!made || made == before)
        return false;
    SendMessage(frame, kInfobaseMade, made, 0);
    char path[kPathBufferSize] = {};
    SendMessage(frame, kInfobasePath, made, reinterpret_cast<LPARAM>(path));
    return true;
}

HWND firstTextView(HWND infobase)
{
    for (HWND child = GetWindow(infobase, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char cls[32] = {};
        GetClassName(child, cls, sizeof cls);
        // lstrcmpi ignores case, so the class name matches in any capitalisation.
        if (lstrcmpi(cls, kTextViewClass) == 0)
            return child;
    }
    return 0;
}

void moveToTop(HWND frame)
{
    const HWND view = firstTextView(activeInfobase(frame));
    if (!view)
        return;
    SetFocus(view);
    // Posted, so the view handles the keys later, when the application next reads its queue. The
    // array order matters: Home must go down and up while Ctrl is held.
    for (const PostedKey& key : kCtrlHome)
        PostMessage(view, key.message, key.key, static_cast<LPARAM>(key.lParam));
}

int16_t importInto(const ExtensionInstance& folio, const char* temporaryPath, const char* targetPath,
                   const char* documentName)
{
    const HWND frame = folio.frameWindow;
    bool madeNew = false;
    const HWND activeBefore = activeInfobase(frame);
    // A new infobase is made when a target is named or when none is open. Only whether the target
    // is empty counts here; its text is not passed on.
    if ((targetPath && *targetPath) || !activeBefore) {
        if (!makeNewInfobase(frame, documentName))
            return 0;
        madeNew = true;
    }
    // Asked again, because making a new infobase changes which one is active.
    const HWND infobase = activeInfobase(frame);
    if (!infobase) {
        showImportMessage(frame, kNoInfobaseToDownloadInto);
        return 0;
    }
    if (!activeInfobaseWritable(frame)) {
        showImportMessage(frame, kInfobaseNotWritable);
        return 0;
    }

    ImportBlock block;
    block.size = kImportBlockSize;
    block.reserved = 0;
    // Read at every import, so a changed setting applies to the next one. Any value but 0 means
    // insertion at the cursor; a missing key means append. A newly made infobase overrides both.
    block.mode =
        GetPrivateProfileInt(kOptionsSection, kFolioInsertKey, 0, kSystemIni) != 0 ? kImportAtCursor : kImportAppend;
    if (madeNew)
        block.mode = kImportIntoNew;
    // Takes at most 127 characters; the block starts zeroed, so the name stays terminated.
    std::strncpy(block.file, temporaryPath, sizeof block.file - 1);

    const std::string entry = chooseFilterEntry(folio.iniFile, temporaryPath);
    // Empty means that no download filter applied and the generic entry is missing too, so the
    // message names the generic one.
    if (entry.empty()) {
        showImportMessage(frame,
                          std::string(kFilterEntryMissingBefore) + kGenericTextFilter + kFilterEntryMissingAfter);
        return 0;
    }
    splitFilterEntry(entry, block);

    // The block lives on this stack frame, which is enough because SendMessage returns only after
    // the frame window has handled it.
    SendMessage(frame, kImportFile, infobase, reinterpret_cast<LPARAM>(&block));
    moveToTop(frame);
    return 1;
}

// Whether Bound VIEWS offers its first File command now: the File menu
// follows the maximised child's system menu when there is one.
UINT firstFileItemState(HWND frame)
{
    const HMENU bar = GetMenu(frame);
    const HWND client = GetDlgItem(frame, kMdiClientId);
    // WM_MDIGETACTIVE returns the child in the low word and its maximised flag in the high word,
    // so the handle has to be cut out.
    const HWND child = LOWORD(SendMessage(client, WM_MDIGETACTIVE, 0, 0));
    // A maximised child puts its system menu at position 0 of the bar, which moves File from 0 to
    // 1.
    const int position = child && IsZoomed(child) ? 1 : 0;
    const HMENU file = GetSubMenu(bar, position);
    // Lets the application enable or grey its items as it would before showing the menu; without
    // this the state read next could be out of date. The zero high word says that it is not a
    // system menu.
    SendMessage(frame, WM_INITMENUPOPUP, file, MAKELPARAM(static_cast<WORD>(position), 0));
    return GetMenuState(file, 0, MF_BYPOSITION);
}

}  // namespace

HWND activeInfobase(HWND frame)
{
    HWND active = 0;
    // Any answer but 0 means the request was not carried out, so the handle is then ignored.
    if (SendMessage(frame, kActiveInfobase, 0, reinterpret_cast<LPARAM>(&active)) != 0)
        return 0;
    return active;
}

bool activeInfobaseWritable(HWND frame)
{
    // Starts at 0, so an application that answers without setting the flag counts as read-only.
    uint16_t writable = 0;
    return SendMessage(frame, kInfobaseWritable, 0, reinterpret_cast<LPARAM>(&writable)) == 0 && writable != 0;
}

// The checks go from application to infobase to write access, and the first one that fails decides
// the result. With show false the same result comes back without a message box.
int16_t infobaseState(const ExtensionState& state, int16_t appType, bool show)
{
    const ExtensionInstance* folio = state.slotOf(appType);
    int16_t result = kInfobaseWritableState;
    const char* message = nullptr;
    if (!folio) {
        result = kNotRunningState;
        message = kApplicationNotRunning;
    } else if (!activeInfobase(folio->frameWindow)) {
        result = kNoInfobaseState;
        message = kNoInfobaseOpen;
    } else if (!activeInfobaseWritable(folio->frameWindow)) {
        result = kInfobaseReadOnlyState;
        message = kInfobaseReadOnly;
    }
    // Owned by the active window, not the frame, because in the not-running case there is no frame
    // to use.
    if (message && show)
        MessageBox(GetActiveWindow(), message, kMessageCaption, MB_OK | MB_ICONEXCLAMATION);
    return result;
}

}  // namespace folioext

using namespace folioext;

extern "C" int16_t QUIRAFOLIOIMPORT(int16_t appType, const char* temporaryPath, const char* targetPath,
                                    const char* documentName)
{
    const ExtensionInstance* folio = extensionState().slotOf(appType);
    // Only the application and the temporary file are required; the target path and document name
    // may be null.
    if (!folio || !temporaryPath)
        return 0;
    return importInto(*folio, temporaryPath, targetPath, documentName);
}

extern "C" int16_t GETACTIVEINFOBASESTATE(int16_t appType, int16_t show)
{
    return infobaseState(extensionState(), appType, show != 0);
}

extern "C" int16_t GETNEWAPPENDFLAGS(int16_t appType, int16_t* newEnabled, int16_t* newChecked, int16_t* appendEnabled,
                                     int16_t* appendChecked)
{
    if (!newEnabled || !newChecked || !appendEnabled || !appendChecked)
        return 0;
    const ExtensionState& state = extensionState();
    // For Folio VIEWS a new infobase is offered and preselected in every case, while appending is
    // enabled only when the active infobase is writable.
    if (core::config::appTypeOf(appType) == core::config::AppType::FolioViews) {
        *newEnabled = 1;
        *newChecked = 1;
        *appendChecked = 0;
        if (!state.viewsSlot) {
            // The caller reads no result here; it gets what the state says.
            *appendEnabled = 0;
            return kNotRunningState;
        }
        const int16_t result = infobaseState(state, appType, false);
        *appendEnabled = result == kInfobaseWritableState ? 1 : 0;
        return result;
    }
    const int16_t result = infobaseState(state, appType, false);
    // With nothing open in Bound VIEWS neither choice can be offered, so all four flags are
    // cleared.
    if (result == kNoInfobaseState || result == kNotRunningState) {
        *newEnabled = *newChecked = *appendEnabled = *appendChecked = 0;
        return result;
    }
    // The slot is not null here, as a missing instance has already returned with the not-running
    // state.
    const UINT menuState = firstFileItemState(state.boundViewsSlot->frameWindow);
    *newEnabled = menuState == 0 ? 1 : 0;
    if (result == kInfobaseWritableState) {
        *appendEnabled = 1;
        *appendChecked = 1;
    } else {
        *appendEnabled = 0;
    }
    // On this path the caller gets the menu item's state, 0 when the item is enabled and
    // unchecked, not one of the infobase state codes.
    return static_cast<int16_t>(menuState);
}
