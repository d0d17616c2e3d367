// Registers the animation component types with their scene-file fields and bindable operations.
#include "platform/anim/AnimComponents.h"

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/EaseField.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/TweenRunner.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/ui/GraphicFields.h"
#include "platform/ui/SpriteField.h"

#include <map>
#include <string>

namespace pw {

namespace {

// Animation clips by trigger name: {"LetterEnter": {...}, ...}.
struct ClipsField {
    // Reads clip by clip and stops at the first bad one, leaving the clips already read in v.
    // Entries of v that the scene does not name stay, and one with the same name is replaced. err
    // must point to a string, because a failure writes through it unchecked.
    static bool read(const nlohmann::json& j, std::map<std::string, AnimationClip>& v, SceneContext&, std::string* err) {
        if (!j.is_object()) { *err = "expected an object of animations by trigger name"; return false; }
        for (auto& [name, clip] : j.items()) {
            AnimationClip c;
            std::string why;
            // The clip's own message is wrapped with its trigger name, so a bad track in
            // "LetterEnter" reads: animation "LetterEnter": unknown animation track "size".
            if (!AnimationClip::fromJson(clip, c, &why)) { *err = "animation \"" + name + "\": " + why; return false; }
            // The clip is stored only after it has parsed, so a half-read one never replaces an
            // entry.
            v[name] = std::move(c);
        }
        return true;
    }
};

} // namespace

// This specialization has to stand before registerAnimComponents, whose "clips" field has exactly
// this map type; C++ requires it to be declared before its first use.
template <> struct FieldCodec<std::map<std::string, AnimationClip>> : ClipsField {};

void registerAnimComponents() {
    auto& r = ComponentRegistry::instance();
    // The quoted names are the keys scene files use, so renaming one breaks the scenes that set
    // it, while the C++ members can be renamed freely.
    r.add<Animator>()
        .field("clips", &Animator::clips)
        .field("updateOnUnscaledTime", &Animator::updateOnUnscaledTime)
        .field("playOnEnable", &Animator::playOnEnable)
        .op("SetTrigger", &Animator::SetTrigger);

    auto& ps = r.add<ParticleSystem>();
    // The fields shared by graphics go in first, through the helper, and the particle fields chain
    // on to the same registration.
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

    // No fields are listed because Tween fills a runner with jobs at run time and adds one to any
    // target that lacks it.
    r.add<TweenRunner>();
}

} // namespace pw
