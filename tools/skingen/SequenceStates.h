#pragma once

#include "Thumbs.h"

namespace vornex::skingen {

// The state pictures of the macro editor's key-sequence rows: key press, key
// release, an unused square, mouse press, mouse release, 16 pixels each, side
// by side.
NamedImage PaintSequenceStates();

}  // namespace vornex::skingen
