// Registers the presentation's component types with their configurable fields and operations.
#include "presentation/PresentationComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Slider.h"
#include "presentation/EditorOnly.h"
#include "presentation/MainMenu.h"
#include "presentation/OnFinished.h"
#include "presentation/PlayerControl.h"
#include "presentation/setCamera.h"
#include "presentation/volumeSettings.h"

namespace pw {

void registerPresentationComponents() {
    auto& r = ComponentRegistry::instance();
    r.add<volumeSettings>()
        .field("volumeSlider", &volumeSettings::volumeSlider)
        .field("volumeIconObject", &volumeSettings::volumeIconObject)
        .field("iconVolumeNone", &volumeSettings::iconVolumeNone)
        .field("iconVolume", &volumeSettings::iconVolume)
        .op("SetVolume", &volumeSettings::SetVolume)
        .op("updateIcon", &volumeSettings::updateIcon);
    r.add<MainMenu>()
        .field("levelButtonTemplate", &MainMenu::levelButtonTemplate)
        .field("levelButtonContainer", &MainMenu::levelButtonContainer)
        .field("cameraDesiredLookAt", &MainMenu::cameraDesiredLookAt)
        .op("SetLevelTiles", &MainMenu::SetLevelTiles)
        .op("ResetSavedProgress", &MainMenu::ResetSavedProgress)
        .op("LoadLevel", &MainMenu::LoadLevel)
        .op("LookAtMenu", &MainMenu::LookAtMenu);
    r.add<setCamera>();
    r.add<OnFinished>().field("state", &OnFinished::state);
    r.add<PlayerControl>();
    r.add<EditorOnly>().field("grow", &EditorOnly::grow).field("growBy", &EditorOnly::growBy);
}

} // namespace pw
