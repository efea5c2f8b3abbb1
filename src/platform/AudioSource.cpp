/*
 * Keeps a source's play state here and mirrors it to the engine's audio output under one voice
 * number. Play resets the clock and hands over the clip; Update then passes on volume edits,
 * advances the clock and clears playing_ at the clip's end. Pause, UnPause and Stop return early
 * when they would change nothing, so repeated calls send nothing to the output.
 */
#include "platform/AudioSource.hpp"

#include "platform/Engine.hpp"

namespace furrow {

namespace {
// Counts from 1, so a voice_ of 0 can mean that none has been given yet.
uint64_t NextVoice() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

// The copy needs its own voice, or its Play would replace the original's sound. The play state is
// not copied, so it begins stopped.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf(other),
      clip(other.clip),
      volume(other.volume),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      voice_(NextVoice()) {}

// A source goes with its scene when another scene is loaded; its sound must not play on.
AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::Fields(FieldVisitor& v) {
    v("clip", clip);
    v("volume", volume);
    v("loop", loop);
    v("playOnAwake", playOnAwake);
    v("isPlaying", playing_);
}

void AudioSource::Awake() {
    if (voice_ == 0) voice_ = NextVoice();
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    // Catches code that wrote the volume field directly.
    if (volume != lastVolume_) SetVolume(volume);
    if (!playing_ || paused_ || !clip) return;
    if (awaitingSamples_ && !clip->Rendering()) {
        // Starts late by the time the render took, so the sound ends a little after its clock does.
        awaitingSamples_ = false;
        GetEngine().audio().Play(voice_, *clip, volume, loop);
    }
    time_ += GetEngine().time.deltaTime;
    // A clip of 44100 samples lasts 2 s, so frames of 0.5 s end it on the fourth.
    if (!loop && time_ >= clip->Length()) playing_ = false;
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::Play() {
    if (voice_ == 0) voice_ = NextVoice();
    if (!clip) return;
    playing_ = true;
    paused_ = false;
    time_ = 0;
    lastVolume_ = volume;
    awaitingSamples_ = clip->Rendering();
    GetEngine().audio().Play(voice_, *clip, volume, loop);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (oneShot) GetEngine().audio().PlayOneShot(*oneShot, volume * volumeScale);
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    GetEngine().audio().Pause(voice_);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    GetEngine().audio().Resume(voice_);
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = paused_ = false;
    GetEngine().audio().Stop(voice_);
}

void AudioSource::SetVolume(float v) {
    volume = lastVolume_ = v;
    if (playing_) GetEngine().audio().SetVolume(voice_, v);
}

}  // namespace furrow
