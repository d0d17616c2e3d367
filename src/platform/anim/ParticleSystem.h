// A particle emitter drawn as coloured or textured quads: confetti, glows and bursts.
#pragma once

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/storage/AssetLoader.h"
#include "platform/ui/Graphic.h"

#include <vector>

namespace pw {

class ParticleSystem : public ComponentOf<ParticleSystem, Graphic> {
public:
    static constexpr const char* kTypeName = "ParticleSystem";

    ParticleSystem() { raycastTarget = false; }

    // Emission.
    float duration = 1.0f;          // seconds of one emission cycle
    bool looping = false;
    bool playOnAwake = false;
    float rateOverTime = 0.0f;      // particles per second during the cycle
    int burstCount = 0;             // particles at the start of each cycle
    int maxParticles = 500;
    // Each particle.
    float startLifetimeMin = 1.0f, startLifetimeMax = 1.0f;  // seconds
    float startSpeedMin = 100.0f, startSpeedMax = 200.0f;    // layout units per second
    float startSizeMin = 10.0f, startSizeMax = 20.0f;        // layout units
    Color startColorA = Color::white(), startColorB = Color::white();  // random blend between
    float directionDegrees = 90.0f;  // 0 = right, 90 = up
    float spreadDegrees = 360.0f;    // cone around the direction
    Vector2 emitArea;                // particles start anywhere in this box around the centre
    float gravity = 0.0f;            // layout units per second², downwards
    float drag = 0.0f;               // fraction of velocity lost per second
    float spinMin = 0.0f, spinMax = 0.0f;  // degrees per second
    float endSizeFactor = 1.0f;      // size at the end of life relative to the start
    float aspect = 1.0f;             // height over width of each particle (confetti strips: 2)
    bool fadeOut = true;             // alpha falls to 0 over the lifetime
    bool useUnscaledTime = false;
    SpriteRef sprite;                // empty: plain quads

    void Play();
    // While still (a player who asked for less motion), no emitter sends out a particle and those
    // out already go; an emitter still plays for its duration, so that what waits for it ends as
    // before.
    static void setStill(bool still) { still_ = still; }
    static bool still() { return still_; }
    void Stop();   // stops emitting; live particles finish
    void Clear();  // removes live particles
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    size_t particleCount() const { return particles_.size(); }

    void Awake() override;
    void Update() override;
    void draw(UiDrawContext& ctx) override;

private:
    struct Particle {
        Vector2 position, velocity;
        float age = 0, lifetime = 1, size = 10, rotation = 0, spin = 0;
        Color color;
    };
    void emit(int count);

    std::vector<Particle> particles_;
    static inline bool still_ = false;
    bool playing_ = false;
    float cycleTime_ = 0.0f;
    float emitDebt_ = 0.0f;
};

} // namespace pw
