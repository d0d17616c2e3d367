// A text label: string, font, size, colour, alignment, wrapping and its preferred width.
#pragma once

#include "platform/ui/Graphic.h"

#include <string>

namespace pw {

class Text : public ComponentOf<Text, Graphic> {
public:
    static constexpr const char* kTypeName = "Text";

    Text() { raycastTarget = false; color = Color::black(); }

    std::string text;
    std::string font;          // resources-relative font file; empty: the game's default font
    float fontSize = 32.0f;    // layout units
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    // Fitting: a line wider than the label's rectangle is drawn smaller so that it fits (and
    // lines taller than the rectangle too); line breaks are drawn as spaces where the text then
    // fits on one line.
    bool shrinkToFit = false;
    bool joinLinesWhenFits = false;

    // Width of the text on one line, in layout units.
    float preferredWidth() const;
    // The string as drawn (the rich-text label strips its markup).
    virtual std::string displayText() const { return text; }
    // The string and the size (layout units) as drawn, after the fitting options.
    std::string fittedText() const;
    float fittedFontSize() const;

    void draw(UiDrawContext& ctx) override;
};

} // namespace pw
