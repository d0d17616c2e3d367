// The level-picture menu: one tile per picture of the current category, each asking for the scene
// named like its picture, and a camera that turns toward a chosen part of the menu.
#pragma once

#include "platform/core/Component.h"

#include <string>

namespace pw {

class MainMenu : public ComponentOf<MainMenu> {
public:
    static constexpr const char* kTypeName = "MainMenu";
    // The camera turns this fraction of the remaining turn per second of frame time (clamped to 1).
    static constexpr float kTurnRate = 3.5f;

    GameObject* levelButtonTemplate = nullptr;  // one tile: a button with an image
    GameObject* levelButtonContainer = nullptr; // lays the tiles out
    GameObject* cameraTransform = nullptr;      // the main camera, found at start
    GameObject* cameraDesiredLookAt = nullptr;  // the orientation the camera turns toward

    void Start() override;
    void Update() override;

    // One tile per picture under "Levels/" + the current category's folder, in the loader's order.
    void SetLevelTiles();
    // Starts the progress afresh: defaults, a fresh level state, saved.
    void ResetSavedProgress();
    void LoadLevel(const std::string& sceneName);
    void LookAtMenu(GameObject* menuTransform);
};

} // namespace pw
