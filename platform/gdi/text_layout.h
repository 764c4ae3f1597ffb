// DrawText's layout as a plain function: where each line of a text goes in
// a rectangle for a given format, measured with a font's advances. The
// device context draws what this returns, and DT_CALCRECT answers from it,
// so measuring and drawing cannot disagree.
//
// Choices where Windows leaves room: a word wider than the rectangle stays
// whole on its own line (and is clipped); an empty text has no lines.
#pragma once

#include "platform/gdi/prefixed_text.h"
#include "platform/gdi/region.h"

#include <functional>
#include <string_view>
#include <vector>

namespace platform::gdi {

struct TextMeasure {
    int lineHeight = 0;    // tmHeight, plus tmExternalLeading with DT_EXTERNALLEADING
    int averageWidth = 0;  // tmAveCharWidth, for tab stops
    std::function<int(unsigned char)> advance;
};

struct LaidOutLine {
    std::string text;              // may hold expanded tabs, which draw nothing
    std::vector<bool> underlined;  // per character
    std::vector<int> offsets;      // x of each character from the line's start
    int x = 0;                     // where the line starts
    int y = 0;                     // top of the line's cell
    int width = 0;
};

struct TextLayout {
    std::vector<LaidOutLine> lines;
    Box extent;      // the rectangle DT_CALCRECT answers
    int result = 0;  // DrawText's return value: the height of the text
};

TextLayout layoutText(std::string_view text, UINT format, const Box& rect, const TextMeasure& measure);

// Default tab stops are eight average characters apart.
constexpr int kDefaultTabCharacters = 8;

}  // namespace platform::gdi
