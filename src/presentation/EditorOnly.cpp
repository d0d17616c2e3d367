// Outside editor mode the object is switched off as soon as it first becomes active; in editor mode
// the object that holds it grows by its row.
#include "presentation/EditorOnly.h"

#include "platform/core/Device.h"

namespace pw {

void EditorOnly::Awake() {
    if (!Device::isEditor()) {
        gameObject()->SetActive(false);
        return;
    }
    if (grow) grow->sizeDelta = {grow->sizeDelta.x, grow->sizeDelta.y + growBy};
}

} // namespace pw
