// Particle simulation (emission, motion, ageing) and drawing in the emitter's space.
#include "platform/anim/ParticleSystem.h"

#include "platform/base/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <cmath>
#include <numbers>

namespace pw {

// Emits particles into a list, moves and ages them each frame, and turns each live one into a
// quad. Emission and motion are separate: stopping ends only the first, and Update carries the
// remaining particles to the end of their lives. Positions are kept in the emitter's own space and
// converted at drawing, so live particles follow the object when it moves.
void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

// Restarts the cycle but keeps particles that are still alive; call Clear first for an empty
// start.
void ParticleSystem::Play() {
    playing_ = true;
    cycleTime_ = 0.0f;
    emitDebt_ = 0.0f;
    emit(burstCount);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::emit(int count) {
    if (still_) return;
    constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        p.position = {Random::Range(-emitArea.x * 0.5f, emitArea.x * 0.5f), Random::Range(-emitArea.y * 0.5f, emitArea.y * 0.5f)};
        float angle = (directionDegrees + Random::Range(-spreadDegrees * 0.5f, spreadDegrees * 0.5f)) * kDeg;
        float speed = Random::Range(startSpeedMin, startSpeedMax);
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.lifetime = std::max(0.01f, Random::Range(startLifetimeMin, startLifetimeMax));
        p.size = Random::Range(startSizeMin, startSizeMax);
        p.spin = Random::Range(spinMin, spinMax);
        p.rotation = Random::Range(0.0f, 360.0f);
        p.color = Color::Lerp(startColorA, startColorB, Random::value());
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    if (still_) particles_.clear();  // those sent out before the switch go at once
    float dt = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (playing_) {
        cycleTime_ += dt;
        emitDebt_ += rateOverTime * dt;
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        emit(n);
        if (cycleTime_ >= duration) {
            if (looping) {
                cycleTime_ -= duration;
                emit(burstCount);
            } else {
                playing_ = false;
            }
        }
    }
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        float keep = std::max(0.0f, 1.0f - drag * dt);
        p.velocity = p.velocity * keep;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::draw(UiDrawContext& ctx) {
    for (const auto& p : particles_) {
        float life = std::min(1.0f, p.age / p.lifetime);
        // Size runs linearly to its end factor: a size of 20 with factor 0.5 is 15 at half life.
        float size = p.size * (1.0f + (endSizeFactor - 1.0f) * life);
        // The quad turns with the particle: rotate its corners around the particle's centre.
        float hw = size * 0.5f, hh = size * aspect * 0.5f;
        float rad = p.rotation * std::numbers::pi_v<float> / 180.0f;
        float cs = std::cos(rad), sn = std::sin(rad);
        DrawCommand cmd;
        cmd.kind = DrawCommand::Kind::Quad;
        const Vector2 offsets[4] = {{-hw, hh}, {hw, hh}, {hw, -hh}, {-hw, -hh}};
        for (int i = 0; i < 4; ++i) {
            Vector2 o = offsets[i];
            Vector3 local{p.position.x + o.x * cs - o.y * sn, p.position.y + o.x * sn + o.y * cs, 0};
            Vector3 w = gameObject()->localToWorld(local);
            // World y grows upwards and the draw list's downwards: on an 800 high screen, y = 100
            // becomes 700.
            cmd.corners[i] = {w.x, static_cast<float>(ctx.screenHeight) - w.y};
        }
        cmd.color = p.color * color;
        // Fades multiply: a context alpha of 0.5 at half life leaves a quarter of the particle's
        // alpha.
        cmd.color.a *= ctx.alpha * (fadeOut ? 1.0f - life : 1.0f);
        if (sprite) cmd.texture = sprite->file;
        ctx.list.commands.push_back(std::move(cmd));
    }
}

} // namespace pw
