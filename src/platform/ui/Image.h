// A picture or a plain coloured panel, with horizontal fill, nine-slice borders and aspect keeping.
#pragma once

#include "platform/storage/AssetLoader.h"
#include "platform/ui/Graphic.h"

namespace pw {

class Image : public ComponentOf<Image, Graphic> {
public:
    static constexpr const char* kTypeName = "Image";

    enum class Type { Simple, Sliced, Filled };

    SpriteRef sprite;
    Type type = Type::Simple;
    float fillAmount = 1.0f;       // Filled: the visible part from the left, 0..1
    float border[4] = {0, 0, 0, 0};  // Sliced: left, bottom, right, top, in picture pixels
    float pixelsPerUnit = 1.0f;    // Sliced: picture pixels per layout unit at the borders
    bool fillCenter = true;        // Sliced: the middle piece is drawn too (a frame with an empty middle skips it)
    bool preserveAspect = false;

    void draw(UiDrawContext& ctx) override;
};

} // namespace pw
