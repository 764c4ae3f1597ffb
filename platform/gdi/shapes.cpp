/*
 * Works out which pixels one row of an ellipse or a polygon covers, as half-open runs. Neither
 * function keeps state, so rows can be asked for in any order.
 */
#include "platform/gdi/shapes.h"

#include <algorithm>
#include <cmath>

namespace platform::gdi {

std::optional<std::pair<int, int>> ellipseRow(const Box& box, int y)
{
    // An empty box must leave here, since ry below would otherwise be zero or negative.
    if (box.empty() || y < box.top || y >= box.bottom)
        return std::nullopt;
    double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
    double rx = box.width() / 2.0, ry = box.height() / 2.0;
    double dy = (y + 0.5 - cy) / ry;
    if (std::abs(dy) > 1.0)
        return std::nullopt;
    double half = rx * std::sqrt(1.0 - dy * dy);
    // For an 8 x 4 box at the origin, row 0 has half about 2.65, giving left 1 and right 7.
    int left = static_cast<int>(std::ceil(cx - half - 0.5));
    int right = static_cast<int>(std::floor(cx + half - 0.5)) + 1;
    if (right <= left)
        return std::nullopt;
    return std::make_pair(left, right);
}

std::vector<std::pair<int, int>> polygonRow(const std::vector<std::pair<int, int>>& points, int y, bool winding)
{
    struct Crossing {
        double x;
        int direction;
    };
    std::vector<Crossing> crossings;
    double yc = y;
    size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        auto [x0, y0] = points[i];
        auto [x1, y1] = points[(i + 1) % n];
        if (y0 == y1)
            continue;
        double lo = std::min(y0, y1), hi = std::max(y0, y1);
        // Half-open, so a corner shared by two edges going the same way is crossed once, not
        // twice.
        if (yc < lo || yc >= hi)
            continue;
        double x = x0 + (yc - y0) * (x1 - x0) / static_cast<double>(y1 - y0);
        crossings.push_back({x, y1 > y0 ? 1 : -1});
    }
    std::sort(crossings.begin(), crossings.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
    std::vector<std::pair<int, int>> runs;
    auto addRun = [&](double from, double to) {
        int left = static_cast<int>(std::ceil(from)), right = static_cast<int>(std::ceil(to));
        if (right > left)
            runs.emplace_back(left, right);
    };
    int count = 0;
    for (size_t i = 0; i + 1 < crossings.size(); ++i) {
        // In alternate mode count is just the number of crossings passed, so odd means inside.
        count += winding ? crossings[i].direction : 1;
        bool inside = winding ? count != 0 : (count % 2) == 1;
        if (inside)
            addRun(crossings[i].x, crossings[i + 1].x);
    }
    return runs;
}

}  // namespace platform::gdi
