#pragma once
// Draws the rain and snow of the playing particle effects over the view. Each particle's place is a
// function of its birth time and number, so the weather looks the same on every run of a script.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "frontend/DrawList.hpp"
#include "frontend/FxArt.hpp"

namespace furrow {

class ParticleEffect;

class ParticleView {
public:
    // Adds the particles of the shown effects alive at `time` (game seconds), as quads in a buffer of
    // width × height pixels.
    void Draw(const std::vector<const ParticleEffect*>& effects, double time, int width, int height,
              const FxArt& art, std::vector<Quad>& out);

private:
    struct State {
        double emitStart = 0;
        double emitStop = 0;
        bool emitting = false;
        bool seen = false;
    };
    void Track(State& state, bool emitting, double time, float lifetime, bool firstSight);

    std::unordered_map<uint64_t, State> states_;
};

}  // namespace furrow
