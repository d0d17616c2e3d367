// Scene-file registration of the presentation's components: volume, menus, screen mode, labels.
#pragma once

namespace pw {

void registerPresentationComponents();

} // namespace pw
