/*
 * Decides whether a point hits a possibly slanted rectangle, cheapest tests first: empty area,
 * plain box, then the bounds around the slanted shape, and only then the exact edges for the
 * point's own row and column.
 */
#include "skin/HitTest.h"

#include <algorithm>

namespace vornex {
namespace {

bool Between(int low, int value, int high) {
    return low <= value && value <= high;
}

}  // namespace

bool Inside(const SkinRect& r, int shearX, int shearY, int x, int y) {
    if (r.right == r.left || r.bottom == r.top) return false;
    if (shearX == 0 && shearY == 0)
        return Between(r.left, x, r.right) && Between(r.top, y, r.bottom);
    if (shearY == 0 && !Between(r.top, y, r.bottom)) return false;
    if (shearX == 0 && !Between(r.left, x, r.right)) return false;
    const int minX = std::min(r.left, r.left + shearX);
    const int maxX = std::max(r.right, r.right + shearX);
    const int minY = std::min(r.top, r.top + shearY);
    const int maxY = std::max(r.bottom, r.bottom + shearY);
    if (!Between(minX, x, maxX) || !Between(minY, y, maxY)) return false;
    // The left edge depends on y: left 10, bottom 20, height 10 and shearX 4 put it at 14 for y 10
    // and at 10 for y 20.
    const int lx = shearX != 0 ? ShearedStart(r.left, r.bottom - y, shearX, r.Height()) : r.left;
    const int ty = shearY != 0 ? ShearedStart(r.top, r.right - x, shearY, r.Width()) : r.top;
    return Between(lx, x, lx + r.Width()) && Between(ty, y, ty + r.Height());
}

}  // namespace vornex
