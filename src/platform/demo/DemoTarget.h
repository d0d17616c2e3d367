// A demo drop zone: takes a dropped token, remembers it and fires its drop event.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/UiEvent.h"
#include "platform/input/PointerEventData.h"

namespace pw {

class DemoTarget : public ComponentOf<DemoTarget>, public IDropHandler {
public:
    static constexpr const char* kTypeName = "DemoTarget";

    UiEvent onDrop;  // runs after a token has landed; lastToken() names it

    // The token of the latest drop, or nullptr when there was none or it is gone.
    GameObject* lastToken() const;
    int drops() const { return drops_; }

    void OnDrop(PointerEventData& e) override;

private:
    ObjectHandle lastToken_;
    int drops_ = 0;
};

} // namespace pw
