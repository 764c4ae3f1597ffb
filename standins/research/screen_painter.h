// Paints the research client's 80-column screen: black text in a
// fixed-pitch face on white, one screen line per text row. The frame
// window's WM_PAINT and snapshots of it both paint through here.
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
ScreenExtent screenExtent(HDC dc);

void paintScreen(HDC dc, const std::vector<std::string>& lines);

}  // namespace standin::research
