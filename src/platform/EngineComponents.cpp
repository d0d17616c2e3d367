// Registers the engine's component types with their scene-file fields and bindable operations.
#include "platform/core/Camera.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Rigidbody2D.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/TweenRunner.h"
#include "platform/audio/AudioSource.h"
#include "platform/sdk/ads/HouseAdvertOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichTextLabel.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace pw {

namespace {

const std::vector<std::pair<std::string, TextAlign>> kAlignments = {
    {"UpperLeft", TextAlign::UpperLeft},     {"UpperCenter", TextAlign::UpperCenter}, {"UpperRight", TextAlign::UpperRight},
    {"MiddleLeft", TextAlign::MiddleLeft},   {"MiddleCenter", TextAlign::MiddleCenter}, {"MiddleRight", TextAlign::MiddleRight},
    {"LowerLeft", TextAlign::LowerLeft},     {"LowerCenter", TextAlign::LowerCenter}, {"LowerRight", TextAlign::LowerRight}};

template <class G> ComponentType& graphicFields(ComponentType& t) {
    return t.field("color", &G::color).field("raycastTarget", &G::raycastTarget);
}

template <class T> ComponentType& textFields(ComponentType& t) {
    graphicFields<T>(t)
        .field("text", &T::text)
        .field("font", &T::font)
        .field("fontSize", &T::fontSize)
        .enumField("alignment", &T::alignment, kAlignments)
        .field("wrap", &T::wrap)
        .field("bold", &T::bold)
        .field("shrinkToFit", &T::shrinkToFit)
        .field("joinLinesWhenFits", &T::joinLinesWhenFits);
    return t;
}

template <class T> ComponentType& layoutFields(ComponentType& t) {
    return t.field("paddingLeft", &T::paddingLeft)
        .field("paddingRight", &T::paddingRight)
        .field("paddingTop", &T::paddingTop)
        .field("paddingBottom", &T::paddingBottom)
        .enumField("childAlignment", &T::childAlignment, kAlignments);
}

// Animation clips by trigger name: {"LetterEnter": {...}, ...}.
struct ClipsField {
    static bool read(const nlohmann::json& j, std::map<std::string, AnimationClip>& v, SceneContext&, std::string* err) {
        if (!j.is_object()) { *err = "expected an object of animations by trigger name"; return false; }
        for (auto& [name, clip] : j.items()) {
            AnimationClip c;
            std::string why;
            if (!AnimationClip::fromJson(clip, c, &why)) { *err = "animation \"" + name + "\": " + why; return false; }
            v[name] = std::move(c);
        }
        return true;
    }
};

} // namespace

template <> struct FieldCodec<std::map<std::string, AnimationClip>> : ClipsField {};

void registerEngineComponents() {
    static bool done = false;
    if (done) return;
    done = true;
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
        .field("preserveAspect", &Image::preserveAspect);
    image.fields["border"].read = [](Component& c, const nlohmann::json& j, SceneContext&, std::string* err) {
        return readFloats(j, static_cast<Image&>(c).border, 4, err);
    };

    textFields<Text>(r.add<Text>());
    textFields<RichTextLabel>(r.add<RichTextLabel>());

    r.add<HouseAdvertOverlay>()
        .field("pages", &HouseAdvertOverlay::pages)
        .field("countdownText", &HouseAdvertOverlay::countdownText)
        .field("countdownBadge", &HouseAdvertOverlay::countdownBadge)
        .field("closeButton", &HouseAdvertOverlay::closeButton)
        .field("rewardPending", &HouseAdvertOverlay::rewardPending)
        .field("rewardEarned", &HouseAdvertOverlay::rewardEarned)
        .field("interstitialCaption", &HouseAdvertOverlay::interstitialCaption)
        .op("close", &HouseAdvertOverlay::close);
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
    layoutFields<HorizontalLayoutGroup>(r.add<HorizontalLayoutGroup>())
        .field("spacing", &HorizontalLayoutGroup::spacing)
        .field("childForceExpandCross", &HorizontalLayoutGroup::childForceExpandCross);
    layoutFields<VerticalLayoutGroup>(r.add<VerticalLayoutGroup>())
        .field("spacing", &VerticalLayoutGroup::spacing)
        .field("childForceExpandCross", &VerticalLayoutGroup::childForceExpandCross);

    r.add<EventTrigger>()
        .field("pointerDown", &EventTrigger::pointerDown)
        .field("pointerUp", &EventTrigger::pointerUp)
        .field("pointerClick", &EventTrigger::pointerClick)
        .field("drop", &EventTrigger::drop)
        .field("pointerEnter", &EventTrigger::pointerEnter)
        .field("pointerExit", &EventTrigger::pointerExit);

    r.add<Animator>()
        .field("clips", &Animator::clips)
        .field("updateOnUnscaledTime", &Animator::updateOnUnscaledTime)
        .field("playOnEnable", &Animator::playOnEnable)
        .op("SetTrigger", &Animator::SetTrigger);

    auto& ps = r.add<ParticleSystem>();
    graphicFields<ParticleSystem>(ps)
        .field("duration", &ParticleSystem::duration)
        .field("looping", &ParticleSystem::looping)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("rateOverTime", &ParticleSystem::rateOverTime)
        .field("burstCount", &ParticleSystem::burstCount)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("startLifetimeMin", &ParticleSystem::startLifetimeMin)
        .field("startLifetimeMax", &ParticleSystem::startLifetimeMax)
        .field("startSpeedMin", &ParticleSystem::startSpeedMin)
        .field("startSpeedMax", &ParticleSystem::startSpeedMax)
        .field("startSizeMin", &ParticleSystem::startSizeMin)
        .field("startSizeMax", &ParticleSystem::startSizeMax)
        .field("startColorA", &ParticleSystem::startColorA)
        .field("startColorB", &ParticleSystem::startColorB)
        .field("directionDegrees", &ParticleSystem::directionDegrees)
        .field("spreadDegrees", &ParticleSystem::spreadDegrees)
        .field("emitArea", &ParticleSystem::emitArea)
        .field("gravity", &ParticleSystem::gravity)
        .field("drag", &ParticleSystem::drag)
        .field("spinMin", &ParticleSystem::spinMin)
        .field("spinMax", &ParticleSystem::spinMax)
        .field("endSizeFactor", &ParticleSystem::endSizeFactor)
        .field("aspect", &ParticleSystem::aspect)
        .field("fadeOut", &ParticleSystem::fadeOut)
        .field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .field("sprite", &ParticleSystem::sprite)
        .op("Play", &ParticleSystem::Play)
        .op("Stop", &ParticleSystem::Stop)
        .op("Clear", &ParticleSystem::Clear);

    r.add<TweenRunner>();
    r.add<AudioSource>().field("clip", &AudioSource::clip).field("volume", &AudioSource::volume).op("Play", &AudioSource::Play);
    r.add<Camera>().field("isMain", &Camera::isMain);
    r.add<Rigidbody2D>().field("velocity", &Rigidbody2D::velocity).field("gravityScale", &Rigidbody2D::gravityScale);
}

} // namespace pw
