/*
 * Turns weather effects into rain and snow quads without storing single particles. Each effect
 * keeps only when it began and stopped emitting; Draw works out from the time which particle
 * numbers are alive, and Place derives a position from the number and its age. The same inputs
 * therefore give the same picture.
 */
#include "frontend/ParticleView.hpp"

#include <cmath>

#include "platform/GameObject.hpp"
#include "platform/ParticleEffect.hpp"

namespace furrow {

namespace {

// A repeatable number in [0, 1) for particle `n` of effect `seed`.
float Hash01(uint64_t seed, int64_t n, uint64_t salt) {
    // Each input has its own multiplier, so another salt gives the same particle an unrelated
    // number.
    uint64_t h =
        seed * 0x9E3779B97F4A7C15ull ^ uint64_t(n) * 0xBF58476D1CE4E5B9ull ^ salt * 0x94D049BB133111EBull;
    h ^= h >> 31;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 32;
    // 24 bits fit a float exactly, which keeps the result below 1.
    return float(h & 0xFFFFFF) / float(0x1000000);
}

constexpr double kMaxParticles = 4000;  // alive at once per effect

struct Fall {
    float x, y;
};

// Rain crosses the view in one lifetime, slanting left; snow drifts down more slowly, swaying.
Fall Place(bool snow, uint64_t seed, int64_t n, float age01, float age, int width, int height) {
    const float length = snow ? 3.0f : 8.0f;
    // The path starts one picture height above the view and ends one below it, so particles do not
    // pop in or out: rain in a view 180 high travels 196.
    const float drop = float(height) + 2 * length;
    if (snow) {
        const float x =
            Hash01(seed, n, 1) * float(width) + std::sin(age * 1.7f + Hash01(seed, n, 2) * 6.28f) * 4;
        return {x, -length + drop * age01};
    }
    const float drift = drop * 0.3f;
    // Starts are spread past the right edge by the full drift; otherwise the slant would leave the
    // lower right corner empty.
    const float x = Hash01(seed, n, 1) * (float(width) + drift) - drift * age01;
    return {x, -length + drop * age01};
}

}  // namespace

// Records the moments emission switches on or off. Stopping leaves `emitStart` alone, so drops
// already in the air keep their numbers and finish falling.
void ParticleView::Track(State& s, bool emitting, double time, float lifetime, bool firstSight) {
    if (emitting && !s.emitting) {
        // An effect already falling when the scene is first drawn starts with a full sky.
        s.emitStart = firstSight ? time - double(lifetime) : time;
        // Later than any real time, so Draw's minimum picks the current time while emission lasts.
        s.emitStop = 1e300;
    } else if (!emitting && s.emitting) {
        s.emitStop = time;
    }
    s.emitting = emitting;
}

void ParticleView::Draw(const std::vector<const ParticleEffect*>& effects, double time, int width, int height,
                        const FxArt& art, std::vector<Quad>& out) {
    std::unordered_map<uint64_t, State> next;
    for (const ParticleEffect* effect : effects) {
        const ObjectId id = effect->gameObject().id();
        const uint64_t seed = uint64_t(id.index) << 32 | id.version;
        auto found = states_.find(seed);
        State state = found == states_.end() ? State{} : found->second;
        const float lifetime = std::max(effect->lifetime, 0.1f);
        Track(state, effect->isPlaying() && effect->isEmitting(), time, lifetime, found == states_.end());
        next[seed] = state;
        if (!effect->isPlaying()) continue;

        const bool snow = effect->kind == "Snow";
        const TextureRef texture = snow ? art.SnowFlake() : art.RainDrop();
        // About rate * lifetime particles are alive at once, so a lifetime of 2 caps the rate at
        // 2000.
        const double rate = std::min(double(effect->emissionRate), kMaxParticles / double(lifetime));
        // Written this way round, the test also stops a NaN rate before the divisions below.
        if (!(rate > 0)) continue;
        const double last = std::min(time, state.emitStop);
        // Particle n is born at emitStart + n / rate. With rate 10, lifetime 2, start 0 and time 5
        // the range is 30 to 50; number 30 is exactly 2 old and skipped below, leaving 20.
        const int64_t first = int64_t(std::ceil((time - double(lifetime) - state.emitStart) * rate));
        const int64_t end = int64_t(std::floor((last - state.emitStart) * rate));
        for (int64_t n = std::max<int64_t>(first, 0); n <= end; ++n) {
            const float age = float(time - (state.emitStart + double(n) / rate));
            if (age < 0 || age >= lifetime) continue;
            const Fall p = Place(snow, seed, n, age / lifetime, age, width, height);
            const float w = float(texture.bitmap->width), h = float(texture.bitmap->height);
            // Whole-pixel corners are what an upright quad promises.
            const float x = std::round(p.x), y = std::round(p.y);
            out.push_back(Quad::Rect(texture, x, y, x + w, y + h, Color{}));
        }
    }
    // Effects missing from this call lose their state and count as first seen when they return.
    states_ = std::move(next);
}

}  // namespace furrow
