// Dialog units and the font metrics behind them.
//
// A dialog template measures in dialog units: a horizontal unit is a
// quarter of the dialog font's average character width, a vertical unit an
// eighth of its character height. List box tab stops are horizontal dialog
// units too.
//
// The metrics come from one place, fontMetricsFor(): the system font (a
// null handle) is the Windows 3.1 VGA system font, 8 x 16 pixels, which is
// what GetDialogBaseUnits reports; any other font is measured by the
// drawing layer: its height, and as average width the width of the 52
// letters A-Z a-z over 52, rounded, as Windows takes it for dialogs.
#pragma once

#include "platform/kernel/types.h"

#include <string>

namespace platform::user {

struct CharMetrics {
    int averageWidth = 8;  // pixels
    int height = 16;       // pixels
};

// The system font: GetDialogBaseUnits and dialogs without DS_SETFONT.
constexpr CharMetrics kSystemFontMetrics{8, 16};

// The metrics of a font handle (0, or a handle that is no font: the
// system font's).
CharMetrics fontMetricsFor(HFONT font);
// The width of a text in a font, in pixels.
int textExtentIn(HFONT font, const std::string& text);
// The font of a template's FONT statement, as Windows 3.1 makes it for
// dialogs: the face at that point size, bold. 0 when it cannot be made.
HFONT createDialogFont(int pointSize, const std::string& face);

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
