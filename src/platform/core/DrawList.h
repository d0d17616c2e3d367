// What the engine asks a backend to draw in one frame, in back-to-front order, in screen pixels.
#pragma once

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"

#include <string>
#include <vector>

namespace pw {

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                       LowerLeft, LowerCenter, LowerRight };

struct DrawCommand {
    enum class Kind { Quad, Text };
    Kind kind = Kind::Quad;

    // The four corners in screen pixels, origin at the top-left, y down: top-left, top-right,
    // bottom-right, bottom-left. Corners may describe a rotated rectangle.
    Vector2 corners[4];
    Color color;              // tint, alpha already multiplied by enclosing canvas groups

    // Quad: a picture (empty path: a plain coloured quad).
    std::string texture;
    float fillAmount = 1.0f;  // horizontal fill from the left, 0..1
    float border[4] = {0, 0, 0, 0};   // nine-slice borders in texture pixels: left, bottom, right, top
    float borderScale = 1.0f;          // screen pixels per texture pixel of the borders
    bool fillCenter = true;            // nine-slice: the middle piece is drawn (not for an empty middle)
    float rotationDegrees = 0.0f;      // rotation of the quad around its centre, clockwise on screen

    // Text: the string, font file, pixel size, alignment and wrapping inside the corners' rectangle.
    std::string text;
    std::string font;
    float fontSize = 0.0f;
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;
    bool bold = false;

    bool operator==(const DrawCommand&) const = default;
};

struct DrawList {
    int screenWidth = 0;
    int screenHeight = 0;
    Color clearColor = Color::from255(240, 244, 250);
    std::vector<DrawCommand> commands;

    bool operator==(const DrawList&) const = default;
};

} // namespace pw
