#pragma once
// A particle effect as the game sees it: playing, emitting, stopped. The window draws its particles.
#include "platform/Component.hpp"

namespace furrow {

class ParticleEffect : public ComponentOf<ParticleEffect> {
public:
    static constexpr std::string_view kClassName = "ParticleEffect";
    std::string kind = "Rain";  // "Rain" or "Snow": how the window draws it
    float emissionRate = 200;   // particles per second over the view
    bool playOnAwake = false;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    void Play();
    // Stops making new particles; the ones in the air fall out over `lifetime`.
    void StopEmitting();
    void StopAndClear();
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_; }
    float lifetime = 1.5f;

private:
    bool playing_ = false;
    bool emitting_ = false;
    float drainTimer_ = 0;
};

}  // namespace furrow
