// The language flag: shows the current language's icon on a UI image when it starts.
#pragma once

#include "platform/core/Component.h"
#include "platform/storage/AssetLoader.h"

namespace pw {

class GameObject;

class loadFlag : public ComponentOf<loadFlag> {
public:
    static constexpr const char* kTypeName = "loadFlag";

    GameObject* FlagIconObject = nullptr;
    SpriteRef iconEnglish;
    SpriteRef iconNorwegian;

    // English icon for "English", Norwegian for "Norwegian", English for any other language.
    void Start() override;

};

} // namespace pw
