// MUSCROLL.DLL, the MicroScroll custom control as a stand-in: a small pair
// of arrows (class "MicroScroll", registered for every module of the
// machine when the library loads) that steps the number in an edit.
//
// The owner makes the control its edit's partner with WM_USER+1 and the
// edit's window in wParam; from then on a click on the upper half sends the
// edit WM_VSCROLL SB_LINEUP, a click on the lower half SB_LINEDOWN (low
// word of lParam 0, high word the MicroScroll's window). Without a partner
// a click does nothing.
#pragma once

#include "platform/kernel/image.h"
#include "platform/kernel/installation.h"
#include "platform/kernel/types.h"

namespace standin::muscroll {

inline constexpr const char kClassName[] = "MicroScroll";
inline constexpr const char kModuleName[] = "MUSCROLL";
inline constexpr const char kLibraryPath[] = "C:\\WINDOWS\\SYSTEM\\MUSCROLL.DLL";
// WM_USER + 1: wParam the partner edit's window.
inline constexpr UINT kSetAssociate = 0x0400 + 1;

const platform::Image& muscrollImage();
platform::Manifest muscrollManifest();

}  // namespace standin::muscroll
