/*
 * Tracks an effect through playing, draining and stopped; Update counts down only while it plays
 * without emitting.
 */
#include "platform/ParticleEffect.hpp"

#include "platform/Engine.hpp"

namespace furrow {

void ParticleEffect::Fields(FieldVisitor& v) {
    v("kind", kind);
    v("emissionRate", emissionRate);
    v("playOnAwake", playOnAwake);
    v("lifetime", lifetime);
    v("playing", playing_);
    v("emitting", emitting_);
}

void ParticleEffect::Awake() {
    if (playOnAwake) Play();
}

void ParticleEffect::Update() {
    if (playing_ && !emitting_) {
        drainTimer_ -= GetEngine().time.deltaTime;
        if (drainTimer_ <= 0) playing_ = false;
    }
}

void ParticleEffect::Play() {
    playing_ = emitting_ = true;
}

void ParticleEffect::StopEmitting() {
    // A repeated call must not restart the countdown.
    if (!emitting_) return;
    emitting_ = false;
    // With a lifetime of 1.5, playing_ stays true for about 1.5 more seconds.
    drainTimer_ = lifetime;
}

void ParticleEffect::StopAndClear() {
    playing_ = emitting_ = false;
}

}  // namespace furrow
