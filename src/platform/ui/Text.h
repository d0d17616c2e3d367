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
    // Wrapped text drawn smaller where its lines, wrapped at the rectangle's width as the backend
    // draws them, would be taller (or a word wider) than the rectangle.
    bool fitWrapped = false;

    // Every text drawn this many times its font size (a player's larger text: 1, or about 1.3);
    // the fitting options then fit the larger size.
    static void setReadingScale(float scale) { readingScale_ = scale > 0.0f ? scale : 1.0f; }
    static float readingScale() { return readingScale_; }
    // The font size drawn before fitting: fontSize at the reading scale, in layout units.
    float scaledFontSize() const { return fontSize * readingScale_; }

    // Width of the text on one line, in layout units.
    float preferredWidth() const;
    // The string as drawn (the rich-text label strips its markup).
    virtual std::string displayText() const { return text; }
    // The string and the size (layout units) as drawn, after the fitting options.
    std::string fittedText() const;
    float fittedFontSize() const;

    void draw(UiDrawContext& ctx) override;

private:
    // The largest size up to start (layout units) at which the text, laid out by the backend (wrapped
    // or not), fits the rectangle.
    float largestFitting(float start, bool wrapped) const;
    // The last fit: what it was worked out for and the size it gave.
    struct Fit {
        std::string text;
        float start = 0, width = 0, height = 0;
        bool wrapped = false;
        float size = 0;
        bool operator==(const Fit& o) const {
            return text == o.text && start == o.start && width == o.width && height == o.height && wrapped == o.wrapped;
        }
    };
    mutable Fit lastFit_;
    static inline float readingScale_ = 1.0f;
};

} // namespace pw
