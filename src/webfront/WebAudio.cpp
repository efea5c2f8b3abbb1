/*
 * Passes sound requests on to the page's audio functions, naming clips and voices by number. Both
 * ways of playing go through Upload first, so a clip's samples reach the page before anything
 * plays its id, and a clip that has no samples yet stays silent.
 */
#include "webfront/WebAudio.hpp"

#include "platform/Math.hpp"
#include "webfront/PageCalls.hpp"

namespace furrow {

namespace {
enum VoiceChange { kVolume = 0, kPause = 1, kResume = 2, kStop = 3 };

// The clip's address is its id; a double holds whole numbers exactly up to 2^53, beyond any 32-bit
// address.
double ClipId(const AudioClip& clip) {
    return double(reinterpret_cast<uintptr_t>(&clip));
}
}  // namespace

bool WebAudio::Upload(const AudioClip& clip) {
    if (uploaded_.count(&clip)) return true;
    const std::vector<int16_t>& samples = clip.Samples();
    if (samples.empty()) return false;
    furrow_audio_upload(ClipId(clip), samples.data(), int(samples.size()), AudioClip::kSampleRate);
    uploaded_.insert(&clip);
    return true;
}

void WebAudio::Play(uint64_t voice, const AudioClip& clip, float volume, bool loop) {
    Stop(voice);
    if (Upload(clip)) furrow_audio_play(double(voice), ClipId(clip), Clamp01(volume), loop);
}

void WebAudio::PlayOneShot(const AudioClip& clip, float volume) {
    // Unlike Play, this sends no stop first, and one-shots share the voice number 0.
    if (Upload(clip)) furrow_audio_play(0, ClipId(clip), Clamp01(volume), false);
}

void WebAudio::SetVolume(uint64_t voice, float volume) {
    furrow_audio_voice(double(voice), kVolume, Clamp01(volume));
}

void WebAudio::Pause(uint64_t voice) {
    furrow_audio_voice(double(voice), kPause, 0);
}

void WebAudio::Resume(uint64_t voice) {
    furrow_audio_voice(double(voice), kResume, 0);
}

void WebAudio::Stop(uint64_t voice) {
    furrow_audio_voice(double(voice), kStop, 0);
}

}  // namespace furrow
