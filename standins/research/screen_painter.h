// Paints the research client's 80-column screen: black text in a
// fixed-pitch face on white, one screen line per text row. The frame
// window's WM_PAINT and snapshots of it both paint through here. The face
// is sized to the window as a terminal program sizes it when maximised:
// the largest height at which 80 columns and 24 lines still fit.
#pragma once

#include "platform/kernel/types.h"

#include <string>
#include <vector>

namespace standin::research {

constexpr int kScreenFontHeightPx = 15;
constexpr const char* kScreenFace = "Courier New";

// The size in pixels the 24 x 80 screen takes in the screen face.
struct ScreenExtent {
    int width = 0;
    int height = 0;
};
ScreenExtent screenExtent(HDC dc, int fontHeightPx = kScreenFontHeightPx);

// The face height (pixels) at which the screen fills `area` as far as it
// can; never below kSmallestFontHeightPx.
constexpr int kSmallestFontHeightPx = 6;
int screenFontHeightFor(HDC dc, ScreenExtent area);

void paintScreen(HDC dc, const std::vector<std::string>& lines, int fontHeightPx = kScreenFontHeightPx);

}  // namespace standin::research
