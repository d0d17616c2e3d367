// Builds the menu's picture tiles, turns the camera and hands scene names to the scene loader.
#include "presentation/MainMenu.h"

#include "platform/base/Log.h"
#include "platform/base/Quaternion.h"
#include "platform/core/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/storage/AssetLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "state/GameGlobalManger.h"

#include <algorithm>

namespace pw {

// Fills the menu with a tile for each picture of the current category and turns the camera a
// little further each frame toward the chosen object. A press on a tile passes its picture's name
// to LoadLevel as the scene to load. LookAtMenu only stores the target, and Update does the
// turning.
void MainMenu::Start() {
    if (Camera* cam = Camera::main()) cameraTransform = cam->gameObject();
    SetLevelTiles();
}

void MainMenu::SetLevelTiles() {
    GameGlobalManger* store = GameGlobalManger::Instance();
    Engine* engine = gameObject()->engine();
    if (!store || !engine || !levelButtonTemplate) {
        Log::info("level pictures: the menu needs the game state and a tile template");
        return;
    }
    for (const SpriteRef& picture : engine->assets().loadAllSprites("Levels/" + store->currentCategoryPath)) {
        // Each call adds a full set of tiles to those already in the container.
        GameObject* tile = engine->Instantiate(*levelButtonTemplate);
        if (auto* image = tile->GetComponent<Image>()) image->sprite = picture;
        tile->SetParent(levelButtonContainer, false);
        if (auto* button = tile->GetComponent<Button>()) {
            // The listener keeps its own copy of the name, since it runs long after this loop has
            // ended. It also holds this menu, which must outlive the tiles.
            const std::string sceneName = picture->name;
            button->onClick.AddListener([this, sceneName] { LoadLevel(sceneName); });
        }
    }
}

void MainMenu::Update() {
    // No turning until both a camera was found at start and a target was chosen; a null target
    // stops it.
    if (!cameraDesiredLookAt || !cameraTransform) return;
    // At 60 frames a second t is about 0.058, so the turn slows as it nears the target. A
    // half-second frame would give 1.75, and the clamp makes it land on the target instead of
    // overshooting.
    const float t = std::min(1.0f, Time::deltaTime() * kTurnRate);
    cameraTransform->setRotation(Quaternion::Slerp(cameraTransform->rotation(), cameraDesiredLookAt->rotation(), t));
}

void MainMenu::ResetSavedProgress() {
    GameGlobalManger* store = GameGlobalManger::Instance();
    if (!store) return;
    store->setDefaults();
    store->ResetLoadedLevelData();
    // Saved last, so that the stored progress is the reset one.
    store->Save();
}

void MainMenu::LoadLevel(const std::string& sceneName) {
    if (Engine* e = gameObject()->engine()) e->loadScene(sceneName);
}

void MainMenu::LookAtMenu(GameObject* menuTransform) { cameraDesiredLookAt = menuTransform; }

} // namespace pw
