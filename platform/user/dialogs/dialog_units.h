// Dialog units and the font metrics behind them.
//
// A dialog template measures in dialog units: a horizontal unit is a
// quarter of the dialog font's average character width, a vertical unit an
// eighth of its character height. List box tab stops are horizontal dialog
// units too.
//
// The metrics come from one place, fontMetricsFor(): until the drawing
// layer measures real fonts it answers the Windows 3.1 VGA system font
// (8 x 16 pixels) for every font, which is what GetDialogBaseUnits reports.
#pragma once

#include "platform/kernel/types.h"

namespace platform::user {

struct CharMetrics {
    int averageWidth = 8;  // pixels
    int height = 16;       // pixels, including the external leading
};

// The system font: GetDialogBaseUnits and dialogs without DS_SETFONT.
constexpr CharMetrics kSystemFontMetrics{8, 16};

// The metrics of a font handle (0: the system font).
CharMetrics fontMetricsFor(HFONT font);

struct DialogUnits {
    CharMetrics base = kSystemFontMetrics;

    int toPixelsX(int units) const { return units * base.averageWidth / 4; }
    int toPixelsY(int units) const { return units * base.height / 8; }
    int toUnitsX(int pixels) const { return pixels * 4 / base.averageWidth; }
    int toUnitsY(int pixels) const { return pixels * 8 / base.height; }
};

}  // namespace platform::user

// MAKELONG(average width, height) of the system font.
LONG GetDialogBaseUnits();
