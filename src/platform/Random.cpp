#include "platform/Random.hpp"

namespace furrow {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::Seed(uint64_t seed) {
    for (uint64_t& s : s_) s = SplitMix(seed);
}

uint64_t Random::Next() {
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    const uint64_t span = uint64_t(int64_t(b) - int64_t(a));
    // Multiply-shift maps 64 random bits onto the span without a modulo's bias of any size that matters here.
    __extension__ typedef unsigned __int128 Wide;
    const Wide scaled = Wide(Next()) * span;
    return int(int64_t(a) + int64_t(uint64_t(scaled >> 64)));
}

float Random::Range(float a, float b) {
    // 24 random bits over [0, 2^24] inclusive of both ends.
    const uint64_t bits = Next() >> 39;  // 25 bits: 0 .. 2^25-1
    const double t = double(bits % ((1u << 24) + 1)) / double(1u << 24);
    return float(double(a) + (double(b) - double(a)) * t);
}

}  // namespace furrow
