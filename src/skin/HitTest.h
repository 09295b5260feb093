#pragma once

#include "skin/SkinTypes.h"

namespace vornex {

// Whether (x, y) hits rectangle `r` of an element sheared by (shearX, shearY).
// Both edges count: the column right of and the row below the painted area are
// still inside. shearX slants the area like its painted copy (the top row sits
// shearX pixels right of the bottom row); shearY puts the left column shearY
// pixels lower than the right one. An area of zero width or height is never hit.
bool Inside(const SkinRect& r, int shearX, int shearY, int x, int y);

}  // namespace vornex
