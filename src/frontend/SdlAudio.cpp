#include "frontend/SdlAudio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace furrow {

namespace {
constexpr int kChannels = 32;

int MixVolume(float v) {
    return int(std::lround(Clamp01(v) * MIX_MAX_VOLUME));
}

// Picks a sound driver that starts. On Linux only the sound servers are asked first, then ALSA or OSS
// when the machine has such a device: the others print complaints on the terminal when there is no
// sound device at all, and a game without one must simply run silent.
bool ChooseDriver(std::string& reason) {
    if (const char* chosen = std::getenv("SDL_AUDIODRIVER"); chosen && *chosen) return true;
#ifdef __linux__
    std::error_code ec;
    std::vector<std::string> candidates = {"pipewire", "pulseaudio"};
    if (std::filesystem::exists("/dev/snd", ec)) candidates.emplace_back("alsa");
    if (std::filesystem::exists("/dev/dsp", ec)) candidates.emplace_back("dsp");
    for (const std::string& name : candidates) {
        if (SDL_AudioInit(name.c_str()) != 0) continue;
        SDL_AudioQuit();
        SDL_SetHint(SDL_HINT_AUDIODRIVER, name.c_str());
        return true;
    }
    reason = "no sound device";
    return false;
#else
    (void)reason;
    return true;
#endif
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(std::string& reason) {
    if (!ChooseDriver(reason)) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudio>(new SdlAudio(frequency, format, channels));
}

SdlAudio::SdlAudio(int frequency, uint16_t format, int channels)
    : frequency_(frequency), format_(format), channels_(channels), owners_(kChannels, 0) {}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::ChunkFor(const AudioClip& clip) {
    if (auto it = chunks_.find(&clip); it != chunks_.end()) return it->second;
    // A clip still being rendered is not kept, so it is converted once its samples are there.
    const std::vector<int16_t>& samples = clip.Samples();
    if (samples.empty()) return nullptr;
    // Our clips are mono 16-bit at a fixed rate; the device may want something else.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, AudioClip::kSampleRate, format_, Uint8(channels_),
                          frequency_) < 0)
        return nullptr;
    const int bytes = int(samples.size() * sizeof(int16_t));
    cvt.len = bytes;
    cvt.buf = static_cast<Uint8*>(SDL_malloc(size_t(bytes) * size_t(std::max(cvt.len_mult, 1))));
    if (!cvt.buf) return nullptr;
    std::memcpy(cvt.buf, samples.data(), size_t(bytes));
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(cvt.buf, Uint32(cvt.needed ? cvt.len_cvt : bytes));
    if (!chunk) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    chunk->allocated = 1;  // the mixer frees the converted samples with the chunk
    chunks_[&clip] = chunk;
    return chunk;
}

int SdlAudio::ChannelOf(uint64_t voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return -1;
    const int channel = it->second;
    return owners_[size_t(channel)] == voice && Mix_Playing(channel) ? channel : -1;
}

int SdlAudio::Start(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return -1;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
    return channel;
}

void SdlAudio::Play(uint64_t voice, const AudioClip& clip, float volume, bool loop) {
    Stop(voice);
    const int channel = Start(clip, volume, loop);
    if (channel < 0) return;
    owners_[size_t(channel)] = voice;
    voices_[voice] = channel;
}

void SdlAudio::PlayOneShot(const AudioClip& clip, float volume) {
    const int channel = Start(clip, volume, false);
    if (channel >= 0) owners_[size_t(channel)] = 0;
}

void SdlAudio::SetVolume(uint64_t voice, float volume) {
    if (const int c = ChannelOf(voice); c >= 0) Mix_Volume(c, MixVolume(volume));
}

void SdlAudio::Pause(uint64_t voice) {
    if (const int c = ChannelOf(voice); c >= 0) Mix_Pause(c);
}

void SdlAudio::Resume(uint64_t voice) {
    if (const int c = ChannelOf(voice); c >= 0) Mix_Resume(c);
}

void SdlAudio::Stop(uint64_t voice) {
    if (const int c = ChannelOf(voice); c >= 0) Mix_HaltChannel(c);
    voices_.erase(voice);
}

}  // namespace furrow
