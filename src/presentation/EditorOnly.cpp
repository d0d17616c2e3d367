// Outside editor mode the object is switched off as soon as it first becomes active; in editor mode
// the object that holds it grows by its row.
#include "presentation/EditorOnly.h"

#include "platform/core/Device.h"
#include "presentation/WideRect.h"

namespace pw {

void EditorOnly::Awake() {
    if (!Device::isEditor()) {
        gameObject()->SetActive(false);
        return;
    }
    if (grow) WideRect::growTaller(*grow, growBy);
}

} // namespace pw
