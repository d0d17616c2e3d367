// Drop handling of the demo drop zone: only demo tokens are taken.
#include "platform/demo/DemoTarget.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/demo/DemoToken.h"

namespace pw {

GameObject* DemoTarget::lastToken() const {
    Engine* engine = gameObject() ? gameObject()->engine() : nullptr;
    return engine ? engine->findByInstanceId(lastTokenId_) : nullptr;
}

void DemoTarget::OnDrop(PointerEventData& e) {
    DemoToken* token = e.pointerDrag ? e.pointerDrag->GetComponent<DemoToken>() : nullptr;
    if (!token) return;
    token->land();
    lastTokenId_ = token->gameObject()->instanceId();
    ++drops_;
    onDrop.Invoke();
}

} // namespace pw
