// Drop handling of the demo drop zone: only demo tokens are taken.
#include "platform/demo/DemoTarget.h"

#include "platform/core/GameObject.h"
#include "platform/demo/DemoToken.h"

namespace pw {

GameObject* DemoTarget::lastToken() const { return lastToken_.get(); }

void DemoTarget::OnDrop(PointerEventData& e) {
    GameObject* dragged = e.pointerDrag.get();
    DemoToken* token = dragged ? dragged->GetComponent<DemoToken>() : nullptr;
    if (!token) return;
    token->land();
    lastToken_ = token->gameObject();
    ++drops_;
    onDrop.Invoke();
}

} // namespace pw
