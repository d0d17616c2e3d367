// Stores the volume when the slider is let go.
#include "play/SliderDrag.h"

#include "platform/ui/Slider.h"
#include "state/GameGlobalManger.h"

namespace pw {

void SliderDrag::OnPointerUp(PointerEventData&) {
    auto* slider = GetComponent<Slider>();
    GameGlobalManger* store = GameGlobalManger::Instance();
    if (!slider || !store) return;
    store->masterVolume = slider->value();
    store->Save();
}

} // namespace pw
