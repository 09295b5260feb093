#pragma once

namespace vornex {

// Makes the colour picker's field and bar read as colour choosers whose
// value is the hue and saturation (the field) or the brightness (the bar);
// the widgets call it.
void InstallColorAccessibility();

}  // namespace vornex
