// Scene-file registration of the UI component types.
#pragma once

namespace pw {

// Canvas, canvas group, image, text, rich-text label, button, slider, scroll view, layouts.
void registerUiComponents();

} // namespace pw
