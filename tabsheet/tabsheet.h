// TABSHEET, the tab dialog library: index-card tabs for dialogs.
//
// A dialog template holds two custom controls of the registering module:
// a tab switcher ("TSWCTRL"), which draws one or more rows of tabs and lets
// the user pick one, and its border ("TSWBDRCTRL"), which draws the frame
// of the page below. The dialog owns the pages: the switcher asks it for
// its settings (TSW_GETINFO) and labels (TSW_GETTAB) while it is created,
// and tells it when the current tab changes (TSW_TABCHANGED), so the
// dialog shows the new page's controls and hides the old page's.
//
// Placing the two controls: the border sits right below the switcher, with
// the same left edge. The switcher draws the top line of the page (open
// below the current tab, so that tab joins the page) and the border draws
// the rest of the frame.
//
// Traps:
// - The switchers of the current dialog level are kept in one list. A
//   nested tabbed dialog must run between PUSHTABDLG and POPTABDLG, or
//   _TABSWITCH and _FTABSWITCHERACCEL reach the outer dialog's switcher.
//   The save slot holds one level only: a second push overwrites it.
// - The border, not the switcher, frees the switcher's record when it is
//   destroyed. (A switcher without a border frees its own.)
// - When a switcher cannot get its memory it stays on the screen as a blank
//   window that ignores input and is in no list.
#pragma once

#include "platform/kernel/image.h"
#include "platform/kernel/installation.h"
#include "platform/user/user_types.h"

#include <cstddef>
#include <cstdint>

// Messages between a switcher and its parent; wParam is the switcher's id.
constexpr UINT TSW_TABCHANGED = 0x5B0;  // lParam: low word previous tab, high word new tab
constexpr UINT TSW_GETTAB = 0x5B1;      // lParam: TSWITEM*; non-zero when the tab exists
constexpr UINT TSW_GETINFO = 0x5B2;     // lParam: TSWINFO*

// TSWINFO flags; the other bits are ignored.
constexpr int16_t TSWF_ONLYCURRENTENABLED = 0x04;
constexpr int16_t TSWF_MNEMONICS = 0x08;
constexpr int16_t TSWF_3D = 0x40;
constexpr int16_t TSWF_FIRSTPAINTNOTICE = 0x80;

// rows in TSWINFO: let the switcher choose.
constexpr int16_t TSW_ROWS_CHOOSE = -1;

constexpr int kTswLabelBytes = 256;  // 255 characters and the terminator

// What the parent answers to TSW_GETINFO, in a zeroed record.
struct TSWINFO {
    int16_t rows;
    int16_t currentTab;
    int16_t flags;
    int16_t borderId;
};

// One tab: the switcher sets the index, the parent fills the rest.
struct TSWITEM {
    int16_t index;
    char label[kTswLabelBytes];
    int16_t enabled;  // 0: greyed and not selectable
};

static_assert(sizeof(TSWINFO) == 8, "four 16-bit fields");
static_assert(offsetof(TSWITEM, label) == 2 && offsetof(TSWITEM, enabled) == 2 + kTswLabelBytes,
              "index, label, enabled flag");

extern "C" {
// Registers "TSWCTRL" and "TSWBDRCTRL" for the module of `instance`;
// non-zero on success.
int16_t INITTABSWITCHER(HINSTANCE instance);
// Deletes the library's fonts and focus brush; 1.
int16_t EXITTABSWITCHER();
LRESULT TABSWITCHERWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT TABBORDERWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Selects `tab` of the current list's switcher whose border is `borderId`,
// as if the user had chosen it; with `setFocus` non-zero it takes the focus.
void _TABSWITCH(int16_t borderId, int16_t tab, int16_t setFocus);
// Alt+character in a dialog: selects the tab of a switcher in `parent`
// whose mnemonic is the character; 1 when one was selected, else 0.
int16_t _FTABSWITCHERACCEL(HWND parent, int16_t character);
void PUSHTABDLG();
void POPTABDLG();
// Copies `count` bytes, overlapping or not; answers `destination`.
void* _LPBCOPYLPRGB(const void* source, void* destination, uint16_t count);
}

namespace tabsheet {

// The library's image (module "TABSHEET") and the file a default
// installation lays out for it.
const platform::Image& tabsheetImage();
inline constexpr const char kTabsheetPath[] = "C:\\WINDOWS\\SYSTEM\\TABSHEET.DLL";
platform::Manifest tabsheetManifest();

}  // namespace tabsheet
