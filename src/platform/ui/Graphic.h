// The base of everything a canvas draws: a colour tint and whether it takes pointer hits.
#pragma once

#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/core/DrawList.h"

namespace pw {

struct UiDrawContext {
    DrawList& list;
    float alpha = 1.0f;  // product of the enclosing canvas groups' alphas
    int screenHeight = 0;
};

class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Multiplied into the colour when drawn; set by a button to show its pressed/disabled state.
    Color stateTint = Color::white();
    Color drawColor(float alpha) const {
        Color c = color * stateTint;
        c.a *= alpha;
        return c;
    }

    // Appends this graphic's draw commands.
    virtual void draw(UiDrawContext& ctx) = 0;

    // The object's rectangle corners as draw-list corners (top-left origin, y down).
    void screenCorners(int screenHeight, Vector2 out[4]) const;
    // Rotation of the object around z in degrees, as seen on screen (clockwise).
    float screenRotation() const;
    // Starts a draw command of this graphic: its kind, screen corners, tint and rotation; false when
    // the tint leaves nothing visible to draw.
    bool beginCommand(const UiDrawContext& ctx, DrawCommand::Kind kind, DrawCommand& cmd) const;
};

} // namespace pw
