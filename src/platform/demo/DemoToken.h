// A draggable demo token: follows the pointer and glides home unless a drop zone takes it.
#pragma once

#include "platform/anim/Easing.h"
#include "platform/base/Vector3.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/input/PointerEventData.h"

namespace pw {

class DemoToken : public ComponentOf<DemoToken>, public IBeginDragHandler, public IDragHandler,
                  public IEndDragHandler {
public:
    static constexpr const char* kTypeName = "DemoToken";

    float returnSeconds = 0.35f;  // the glide back home

    // The object the token belongs to (its parent when the scene starts) and whether a drag runs.
    GameObject* home() const;
    bool dragging() const { return dragging_; }
    // Called by a drop zone while the drop is handled: the token stays where the zone puts it.
    void land() { landed_ = true; }
    // Whether the last drag ended on a drop zone.
    bool landed() const { return landed_; }

    // Glides (Tween::MoveTo) to a world position above everything else, then becomes a child of
    // the new parent where it arrived; nothing is re-parented when the parent is gone by then.
    void glideInto(GameObject* newParent, Vector3 worldPosition, float seconds, EaseType ease);

    void Awake() override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    void setBlocksRaycasts(bool blocks);
    void liftToTop();
    void returnHome();

    ObjectHandle home_;
    Vector3 homeLocal_;
    Vector3 grabOffset_;
    bool dragging_ = false;
    bool landed_ = false;
};

} // namespace pw
