// On the volume slider: letting go stores the slider's value as the master volume.
#pragma once

#include "platform/core/Component.h"
#include "platform/input/PointerEventData.h"

namespace pw {

class SliderDrag : public ComponentOf<SliderDrag>, public IPointerUpHandler {
public:
    static constexpr const char* kTypeName = "SliderDrag";
    void OnPointerUp(PointerEventData& e) override;
};

} // namespace pw
