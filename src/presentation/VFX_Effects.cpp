// The reward effect as it stands: the coin counter shows the reward at once; the flying coins
// and the count-up animation build on this.
#include "presentation/VFX_Effects.h"

#include "platform/GameObject.h"
#include "platform/anim/Tween.h"
#include "platform/ui/Text.h"
#include "play/Manager.h"
#include "state/saturatingAdd.h"

namespace pw {

void VFX_Effects::SpawnClickedVFX() {}

void VFX_Effects::FromTo() {
    Manager* m = Manager::Instance();
    if (!m || !m->displayCurrencyText) return;
    if (auto* label = m->displayCurrencyText->GetComponent<Text>()) {
        label->text = std::to_string(saturatingAdd(m->getCurrencyText(), amount));
        Tween::PunchScale(m->displayCurrencyText, {0.25f, 0.25f, 0}, 0.2f);
        m->playSoundCoin();
    }
}

} // namespace pw
