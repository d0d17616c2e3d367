// Outside editor mode the object is switched off as soon as it first becomes active.
#include "presentation/EditorOnly.h"

#include "platform/Device.h"

namespace pw {

void EditorOnly::Awake() {
    if (!Device::isEditor()) gameObject()->SetActive(false);
}

} // namespace pw
