// Registers the UI component types with their scene-file fields and bindable operations.
#include "platform/ui/UiComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicFields.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFramePasses.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace pw {

namespace {

// Ties string keys to member pointers of the UI component classes, so that scene data can set them
// by name. registerUiComponents adds each type to the shared registry and chains its fields onto
// the entry that add returns. Keys common to several types come from the two templates, which take
// the concrete class as T, and this alignment table serves both of them. The keys are part of the
// scene format: renaming one here breaks the match with scenes that use the old spelling.
const std::vector<std::pair<std::string, TextAlign>> kAlignments = {
    {"UpperLeft", TextAlign::UpperLeft},     {"UpperCenter", TextAlign::UpperCenter}, {"UpperRight", TextAlign::UpperRight},
    {"MiddleLeft", TextAlign::MiddleLeft},   {"MiddleCenter", TextAlign::MiddleCenter}, {"MiddleRight", TextAlign::MiddleRight},
    {"LowerLeft", TextAlign::LowerLeft},     {"LowerCenter", TextAlign::LowerCenter}, {"LowerRight", TextAlign::LowerRight}};

// T supplies the member pointers, so Text and RichTextLabel get the same keys from one list; a
// field added here reaches both. The fields shared by graphics are registered first through
// graphicFields.
template <class T> ComponentType& textFields(ComponentType& t) {
    graphicFields<T>(t)
        .field("text", &T::text)
        .field("font", &T::font)
        .field("fontSize", &T::fontSize)
        .enumField("alignment", &T::alignment, kAlignments)
        .field("wrap", &T::wrap)
        .field("bold", &T::bold)
        .field("shrinkToFit", &T::shrinkToFit)
        .field("fitWrapped", &T::fitWrapped)
        .field("joinLinesWhenFits", &T::joinLinesWhenFits);
    return t;
}

// Returns the end of the chain, which lets a caller append the fields of its own layout class
// after the shared padding and alignment.
template <class T> ComponentType& layoutFields(ComponentType& t) {
    return t.field("paddingLeft", &T::paddingLeft)
        .field("paddingRight", &T::paddingRight)
        .field("paddingTop", &T::paddingTop)
        .field("paddingBottom", &T::paddingBottom)
        .enumField("childAlignment", &T::childAlignment, kAlignments);
}

} // namespace

void registerUiComponents() {
    UiFramePasses::install();
    auto& r = ComponentRegistry::instance();
    r.add<Canvas>()
        .field("sortingOrder", &Canvas::sortingOrder)
        .field("overrideSorting", &Canvas::overrideSorting)
        .field("scaleWithScreen", &Canvas::scaleWithScreen)
        .field("referenceHeight", &Canvas::referenceHeight);
    r.add<CanvasGroup>()
        .field("alpha", &CanvasGroup::alpha)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .field("interactable", &CanvasGroup::interactable);

    auto& image = r.add<Image>();
    graphicFields<Image>(image)
        .field("sprite", &Image::sprite)
        .enumField("imageType", &Image::type, {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced}, {"Filled", Image::Type::Filled}})
        .field("fillAmount", &Image::fillAmount)
        .field("pixelsPerUnit", &Image::pixelsPerUnit)
        .field("fillCenter", &Image::fillCenter)
        .field("preserveAspect", &Image::preserveAspect);
    image.fields["border"].read = [](Component& c, const nlohmann::json& j, SceneContext&, std::string* err) {
        return readFloats(j, static_cast<Image&>(c).border, 4, err);
    };

    textFields<Text>(r.add<Text>());
    textFields<RichTextLabel>(r.add<RichTextLabel>());

    r.add<Button>()
        .field("interactable", &Button::interactable)
        .field("onClick", &Button::onClick)
        .field("targetGraphic", &Button::targetGraphic)
        .field("normalColor", &Button::normalColor)
        .field("pressedColor", &Button::pressedColor)
        .field("disabledColor", &Button::disabledColor);
    r.add<Slider>()
        .field("minValue", &Slider::minValue)
        .field("maxValue", &Slider::maxValue)
        .field("value", &Slider::configuredValue)
        .field("wholeNumbers", &Slider::wholeNumbers)
        .field("interactable", &Slider::interactable)
        .field("onValueChanged", &Slider::onValueChanged)
        .field("fillRect", &Slider::fillRect)
        .field("handleRect", &Slider::handleRect)
        .op("setValue", &Slider::setValue);
    r.add<ScrollRect>()
        .field("content", &ScrollRect::content)
        .field("horizontal", &ScrollRect::horizontal)
        .field("vertical", &ScrollRect::vertical);

    auto& grid = r.add<GridLayoutGroup>();
    layoutFields<GridLayoutGroup>(grid)
        .field("cellSize", &GridLayoutGroup::cellSize)
        .field("spacing", &GridLayoutGroup::spacing)
        .enumField("constraint", &GridLayoutGroup::constraint,
                   {{"Flexible", GridLayoutGroup::Constraint::Flexible},
                    {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                    {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}})
        .field("constraintCount", &GridLayoutGroup::constraintCount);
    layoutFields<VerticalLayoutGroup>(r.add<VerticalLayoutGroup>())
        .field("spacing", &VerticalLayoutGroup::spacing)
        .field("childForceExpandCross", &VerticalLayoutGroup::childForceExpandCross)
        .field("columns", &VerticalLayoutGroup::columns);
}

} // namespace pw
