// Filled shapes as rows of pixels: the ellipse inside a box and a polygon
// by a fill mode, one row at a time, so drawing needs only the rows the
// clip shows.
//
// An ellipse fills the pixels of its box whose centres lie inside it. A
// polygon's corners are pixels as a line's ends are, so its outline and
// its inside meet: pixel (x, y) is the point (x, y), and like Rectangle a
// polygon leaves out its right and bottom edges.
#pragma once

#include "platform/gdi/region.h"

#include <optional>
#include <utility>
#include <vector>

namespace platform::gdi {

// Pixels [first, second) of row y of the ellipse inscribed in `box`.
std::optional<std::pair<int, int>> ellipseRow(const Box& box, int y);

// Pixel runs [first, second) of row y inside the closed polygon; `winding`
// fills where the winding number is not zero, otherwise alternate runs.
std::vector<std::pair<int, int>> polygonRow(const std::vector<std::pair<int, int>>& points, int y, bool winding);

}  // namespace platform::gdi
