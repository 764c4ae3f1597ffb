/*
 * Represents an area as a list of boxes and clips, cuts, moves and tests it. The operations here
 * keep the list free of empty and overlapping boxes, so an empty list means an empty area. Pieces
 * are not merged again, so repeated cuts can lengthen the list.
 */
#include "platform/gdi/region.h"

#include "platform/gdi/gdi_constants.h"

#include <algorithm>

namespace platform::gdi {

// Box coordinates can exceed 16 bits; they saturate, so 40000 becomes 32767.
RECT Box::toRect() const { return {clampTo16(left), clampTo16(top), clampTo16(right), clampTo16(bottom)}; }

Box Box::intersect(const Box& o) const
{
    Box r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    // Boxes that do not meet would give crossed edges; every such result becomes the same default
    // box.
    if (r.empty())
        return {};
    return r;
}

// Swaps crossed edges: left 10 and right 4 become 4 and 10.
Box Box::normalized() const
{
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

Region::Region(const Box& box)
{
    if (!box.empty())
        boxes_.push_back(box);
}

Box Region::bounds() const
{
    if (boxes_.empty())
        return {};
    // Starting from the first box, not a zero one, keeps the origin out of the bounds.
    Box b = boxes_.front();
    for (auto& x : boxes_) {
        b.left = std::min(b.left, x.left);
        b.top = std::min(b.top, x.top);
        b.right = std::max(b.right, x.right);
        b.bottom = std::max(b.bottom, x.bottom);
    }
    return b;
}

bool Region::contains(int x, int y) const
{
    return std::any_of(boxes_.begin(), boxes_.end(), [&](const Box& b) { return b.contains(x, y); });
}

bool Region::intersects(const Box& box) const
{
    return std::any_of(boxes_.begin(), boxes_.end(), [&](const Box& b) { return !b.intersect(box).empty(); });
}

void Region::intersect(const Box& box)
{
    std::vector<Box> out;
    for (auto& b : boxes_) {
        Box i = b.intersect(box);
        if (!i.empty())
            out.push_back(i);
    }
    boxes_ = std::move(out);
}

// Pairs every box with every box of the other region. The list is replaced only after the loops,
// so intersecting a region with itself works too.
void Region::intersect(const Region& other)
{
    std::vector<Box> out;
    for (auto& a : boxes_)
        for (auto& b : other.boxes_) {
            Box i = a.intersect(b);
            if (!i.empty())
                out.push_back(i);
        }
    boxes_ = std::move(out);
}

// Cutting (2,2,5,5) from (0,0,10,10) leaves above (0,0,10,2), below (0,5,10,10), left (0,2,2,5)
// and right (5,2,10,5): 20 + 50 + 6 + 15 = 91 pixels, the original 100 less 9.
void Region::subtract(const Box& cut)
{
    if (cut.empty())
        return;
    std::vector<Box> out;
    for (auto& b : boxes_) {
        Box i = b.intersect(cut);
        if (i.empty()) {
            out.push_back(b);
            continue;
        }
        // What is left of b around the cut: a band above, a band below, and
        // the pieces left and right of the cut between them.
        Box above{b.left, b.top, b.right, i.top};
        Box below{b.left, i.bottom, b.right, b.bottom};
        Box left{b.left, i.top, i.left, i.bottom};
        Box right{i.right, i.top, b.right, i.bottom};
        // Where the cut reaches an edge of b, the piece on that side is empty and is dropped.
        for (const Box& piece : {above, below, left, right})
            if (!piece.empty())
                out.push_back(piece);
    }
    boxes_ = std::move(out);
}

void Region::offset(int dx, int dy)
{
    for (auto& b : boxes_)
        b = b.offset(dx, dy);
}

// Judged by the number of boxes, so a rectangular area held as two touching boxes still counts as
// complex.
int Region::complexity() const
{
    if (boxes_.empty())
        return NULLREGION;
    return boxes_.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace platform::gdi
