// Clipping geometry: a Box is a rectangle in plain ints (so sums of 16-bit
// coordinates cannot overflow), a Region a set of disjoint boxes. A device
// context clips every drawing operation to one region: the part of its
// surface it may touch, narrowed by IntersectClipRect and ExcludeClipRect.
#pragma once

#include "platform/gdi/gdi_types.h"

#include <vector>

namespace platform::gdi {

struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static Box from(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }
    RECT toRect() const;
    bool empty() const { return right <= left || bottom <= top; }
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    Box intersect(const Box& o) const;
    Box offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    // Left/right and top/bottom swapped where needed, as GDI accepts them.
    Box normalized() const;
    bool operator==(const Box&) const = default;
};

class Region {
public:
    Region() = default;
    explicit Region(const Box& box);

    bool empty() const { return boxes_.empty(); }
    const std::vector<Box>& boxes() const { return boxes_; }
    Box bounds() const;
    bool contains(int x, int y) const;
    bool intersects(const Box& box) const;

    void intersect(const Box& box);
    void intersect(const Region& other);
    void subtract(const Box& box);
    void offset(int dx, int dy);
    // The answer the clipping functions give: NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int complexity() const;

private:
    std::vector<Box> boxes_;
};

}  // namespace platform::gdi
