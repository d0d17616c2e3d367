// Scene-file registration of the localization component types.
#pragma once

namespace pw {

// The localization store, localized labels and the language flag.
void registerLocalizationComponents();

} // namespace pw
