// The tab switcher's parts, shared by its window procedure, the border and
// the exports: creation, selection, the mnemonic search and painting.
#pragma once

#include "tabsheet/switcher_record.h"
#include "tabsheet/tabsheet_state.h"

#include "platform/user/user_types.h"

namespace tabsheet {

// The record's handle lives in the switcher's first extra window word; 0
// while the switcher has none (it failed, or its border freed it).
constexpr int kRecordWord = 0;
constexpr int kExtraWindowBytes = 4;
HGLOBAL recordOf(HWND switcher);

// WM_CREATE: builds the record, asks the parent for its settings and tabs
// and enters the switcher in the current list. On a failed allocation the
// window is left without a record.
void createSwitcher(HWND switcher, TabsheetState& state);

// Selects a tab as the user would: with `setFocus` the switcher takes the
// focus first; choosing the current tab again changes nothing; otherwise
// the rows turn, the parent hears TSW_TABCHANGED and the switcher repaints.
void selectTab(HWND switcher, int tab, bool setFocus);

// The first enabled tab after the current one (wrapping round to it) whose
// mnemonic is the character; -1: none.
int tabWithMnemonic(HGLOBAL record, unsigned char character);

// Draws the switcher into its off-screen bitmap and copies that to `hdc`.
void paintSwitcher(HGLOBAL record, const TabsheetState& state, HDC hdc);

// A straight or 45-degree line with both ends drawn; nothing without a pen.
void drawLine(HDC dc, HPEN pen, int x0, int y0, int x1, int y1);

// The colour behind tabs and pages.
COLORREF backgroundColor(uint16_t flags);

// Frees a record and tells its switcher, if the window is still there.
void releaseRecord(TabsheetState& state, HGLOBAL record);

}  // namespace tabsheet
