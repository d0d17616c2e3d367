// The solved level on the completion panel: a copy of the whole picture and the answer word.
#pragma once

#include "platform/core/Component.h"

namespace pw {

class Image;
class Text;

class CompletionPicture : public ComponentOf<CompletionPicture> {
public:
    static constexpr const char* kTypeName = "CompletionPicture";

    // Configured on the panel: where the picture and the word are shown, and the level's picture.
    Image* picture = nullptr;
    Text* word = nullptr;
    Image* source = nullptr;

    // Shows the level's picture and answer; runs each time the panel opens.
    void OnEnable() override;
};

} // namespace pw
