// What QUIRAFVX needs of the extension interface of Folio VIEWS and Bound
// VIEWS: the blocks the application and the extension exchange and the
// messages its frame window answers. The application owns this interface;
// these are the extension's own copies of its numbers and layouts.
#pragma once

#include "platform/kernel/types.h"

#include <cstddef>
#include <cstdint>

namespace folioext {

// Messages the application sends to the extension procedure.
inline constexpr uint16_t kLastMenuCommand = 99;  // 0-99: a command of the extension's menu
inline constexpr uint16_t kAttach = 100;          // lParam: AttachBlock*
inline constexpr uint16_t kDetach = 101;
inline constexpr uint16_t kMenuShown = 102;     // wParam: the extension's menu
inline constexpr uint16_t kTextRequest = 103;   // lParam: a text buffer
inline constexpr uint16_t kNotification = 104;  // wParam: the notification code
inline constexpr uint16_t kQueryRanCode = 4;

// The attach block. The application fills the frame window, the menu base
// and its configuration file; the extension writes the rest. The size the
// extension writes is the application's own count of the block's bytes.
struct AttachBlock {
    uint32_t size = 0;
    HWND frameWindow = 0;
    uint16_t menuBase = 0;
    const char* iniFile = nullptr;
    char menuTitle[40] = {};
    HMENU menu = 0;
    void* instance = nullptr;
};
inline constexpr uint32_t kAttachBlockSize = 58;

// Frame window messages; each answers 0 when it did its work.
inline constexpr UINT kActiveInfobase = 0x603;    // lParam: HWND* (0: no infobase open)
inline constexpr UINT kInfobaseMade = 0x607;      // wParam: the new infobase's window
inline constexpr UINT kInfobaseWritable = 0x609;  // lParam: uint16_t* flag
inline constexpr UINT kCurrentQuery = 0x60A;      // lParam: kQueryBufferSize bytes
inline constexpr UINT kInfobaseTitle = 0x60E;     // lParam: a text buffer
inline constexpr UINT kInfobasePath = 0x60F;      // wParam: 0 (active) or window; lParam: kPathBufferSize bytes
inline constexpr UINT kImportFile = 0x610;        // wParam: infobase window; lParam: ImportBlock*
inline constexpr UINT kExtensionHello = 0x614;    // wParam 4; lParam low word: the extension's instance
inline constexpr uint16_t kExtensionHelloCode = 4;

inline constexpr size_t kQueryBufferSize = 1024;
inline constexpr size_t kPathBufferSize = 128;

// WM_COMMAND ids of the frame window.
inline constexpr WPARAM kCommandNewInfobase = 100;    // returns when the user has finished
inline constexpr WPARAM kCommandCopySelection = 202;  // the selection onto the clipboard

// The import block of message 0x610.
inline constexpr uint16_t kImportAtCursor = 0;
inline constexpr uint16_t kImportIntoNew = 1;
inline constexpr uint16_t kImportAppend = 2;

struct ImportBlock {
    uint16_t size = 0;
    uint16_t reserved = 0;
    uint16_t mode = kImportAppend;
    char file[128] = {};
    char filter[128] = {};
    char filterArgument[128] = {};
};
inline constexpr uint16_t kImportBlockSize = 390;
static_assert(sizeof(ImportBlock) == kImportBlockSize);

// The classes of the application's windows the extension looks for.
inline constexpr char kTextViewClass[] = "FolioFwnd";
inline constexpr int kMdiClientId = 1;

}  // namespace folioext
