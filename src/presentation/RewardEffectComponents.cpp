// Scene-file registration of the reward effects: the game's coin effect and the showcase flight.
#include "presentation/RewardEffectComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Text.h"
#include "presentation/IncreaseMoneyScript.h"
#include "presentation/UI_VFX_FromTo.h"
#include "presentation/VFX_Effects.h"

namespace pw {

// Binds strings to member pointers in the shared ComponentRegistry, one chained entry per
// component type, so that scene data can fill fields and call ops by name. The strings are the
// contract with the scene files: a C++ member can be renamed freely while its string stays the
// same.
void registerRewardEffectComponents() {
    auto& r = ComponentRegistry::instance();
    // initialQuantity and nextPunch have no entry: they are running state, which SpawnClickedVFX
    // and NumberIncrease set during play.
    r.add<VFX_Effects>()
        .field("clickedVFX", &VFX_Effects::clickedVFX)
        .field("glowVFX", &VFX_Effects::glowVFX)
        .field("UIvfx", &VFX_Effects::UIvfx)
        .field("origin", &VFX_Effects::origin)
        .field("destination", &VFX_Effects::destination)
        .field("easeType", &VFX_Effects::easeType)
        .field("time", &VFX_Effects::time)
        .field("rate", &VFX_Effects::rate)
        .field("amount", &VFX_Effects::amount)
        .field("offset", &VFX_Effects::offset)
        .field("icon", &VFX_Effects::icon)
        .field("textObject", &VFX_Effects::textObject)
        .field("text", &VFX_Effects::text)
        .op("SpawnClickedVFX", &VFX_Effects::SpawnClickedVFX)
        .op("FromTo", &VFX_Effects::FromTo);
    // Takes moneyScript where VFX_Effects takes icon, textObject and text, since the counting is
    // left to that other component.
    r.add<UI_VFX_FromTo>()
        .field("moneyScript", &UI_VFX_FromTo::moneyScript)
        .field("clickedVFX", &UI_VFX_FromTo::clickedVFX)
        .field("glowVFX", &UI_VFX_FromTo::glowVFX)
        .field("UIvfx", &UI_VFX_FromTo::UIvfx)
        .field("origin", &UI_VFX_FromTo::origin)
        .field("destination", &UI_VFX_FromTo::destination)
        .field("easeType", &UI_VFX_FromTo::easeType)
        .field("time", &UI_VFX_FromTo::time)
        .field("rate", &UI_VFX_FromTo::rate)
        .field("amount", &UI_VFX_FromTo::amount)
        .field("offset", &UI_VFX_FromTo::offset)
        .op("SpawnClickedVFX", &UI_VFX_FromTo::SpawnClickedVFX)
        .op("FromTo", &UI_VFX_FromTo::FromTo);
    // Here initialQuantity is a scene field, so the starting number can be authored.
    r.add<IncreaseMoneyScript>()
        .field("icon", &IncreaseMoneyScript::icon)
        .field("text", &IncreaseMoneyScript::text)
        .field("initialQuantity", &IncreaseMoneyScript::initialQuantity);
}

} // namespace pw
