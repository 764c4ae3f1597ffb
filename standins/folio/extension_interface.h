// The extension interface of Folio VIEWS and Bound VIEWS as an extension
// library sees it: the extension procedure the application calls, the
// blocks it passes, and the window messages the application's frame
// window answers. Both stand-ins and the libraries they load share these
// numbers and layouts.
#pragma once

#include "standins/folio/folio_resource_ids.h"

#include "platform/kernel/types.h"

#include <cstdint>

namespace standin::folio {

// The export the application looks up in each extension library (found by
// name without regard to case) and calls with the instance the extension
// handed back at attach (null for the attach call itself).
inline constexpr const char kExtensionProcName[] = "FVEXTENSIONPROC";
using ExtensionProc = int16_t (*)(void* instance, uint16_t message, uint16_t wParam, void* lParam);

// Messages to the extension procedure.
inline constexpr uint16_t kExtAttach = 100;  // lParam: AttachBlock*
inline constexpr uint16_t kExtDetach = 101;
inline constexpr uint16_t kExtMenuShown = 102;    // wParam: the extension's menu
inline constexpr uint16_t kExtTextRequest = 103;  // lParam: a text buffer
inline constexpr uint16_t kExtNotify = 104;       // wParam: a notification code
inline constexpr uint16_t kExtLastCommand = 99;   // 0-99: a command of the extension's menu
inline constexpr uint16_t kNotifyQueryRan = 4;

// The block of the attach call. The application fills the frame window,
// the menu base and its configuration file; the extension writes the rest.
struct AttachBlock {
    uint32_t size = 0;  // written by the extension
    HWND frameWindow = 0;
    uint16_t menuBase = 0;  // added to the ids of the extension's menu
    const char* iniFile = nullptr;
    char menuTitle[40] = {};   // written by the extension
    HMENU menu = 0;            // written by the extension; 0: no menu
    void* instance = nullptr;  // written by the extension
};

// Frame window messages. "Out" parameters are pointers in lParam; every
// message answers 0 when it did its work and 1 when it could not.
inline constexpr UINT kFolioActiveInfobase = 0x603;    // out: HWND of the active infobase window, 0: none
inline constexpr UINT kFolioInfobaseMade = 0x607;      // wParam: the new infobase's window
inline constexpr UINT kFolioInfobaseWritable = 0x609;  // out: uint16_t flag
inline constexpr UINT kFolioCurrentQuery = 0x60A;      // out: text buffer of kQueryBufferSize bytes
inline constexpr UINT kFolioInfobaseTitle = 0x60E;     // out: text buffer of kTitleBufferSize bytes
inline constexpr UINT kFolioInfobasePath = 0x60F;      // wParam: 0 (active) or window; out: kPathBufferSize bytes
inline constexpr UINT kFolioImportFile = 0x610;        // wParam: infobase window; lParam: ImportBlock*
inline constexpr UINT kFolioExtensionHello = 0x614;    // wParam 4; lParam low word: the extension's instance

inline constexpr size_t kQueryBufferSize = 1024;
inline constexpr size_t kTitleBufferSize = 128;
inline constexpr size_t kPathBufferSize = 128;
inline constexpr uint16_t kExtensionHelloCode = 4;

// WM_COMMAND ids of the frame window that extensions use.
inline constexpr WPARAM kCommandNewInfobase = 100;               // the new-infobase dialog; returns when it is done
inline constexpr WPARAM kCommandCopySelection = IDM_FOLIO_COPY;  // the selection onto the clipboard (CF_TEXT)
// The File menu's own id for the new-infobase command (the same dialog);
// the dialog hook library opens the dialog through it.
inline constexpr WPARAM kCommandNewInfobaseMenu = IDM_FOLIO_NEW_INFOBASE;

// The block of an import (message 0x610).
enum ImportMode : uint16_t { kImportAtCursor = 0, kImportIntoNew = 1, kImportAppend = 2 };

struct ImportBlock {
    uint16_t size = 0;  // kImportBlockSize
    uint16_t reserved = 0;
    uint16_t mode = kImportAppend;
    char file[128] = {};            // the text file to import
    char filter[128] = {};          // the import filter library
    char filterArgument[128] = {};  // what the filter is told
};
inline constexpr uint16_t kImportBlockSize = 390;
static_assert(sizeof(ImportBlock) == kImportBlockSize);

// The new-infobase dialog's controls.
inline constexpr int kNewInfobaseDialog = IDD_NEW_INFOBASE;
inline constexpr int kNewInfobaseTitle = IDC_INFOBASE_TITLE;
inline constexpr int kNewInfobaseFile = IDC_INFOBASE_FILE;

}  // namespace standin::folio
