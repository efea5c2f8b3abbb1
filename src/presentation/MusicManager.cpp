/*
 * Builds a play list for the day and steps through it, one track at a time, on a single audio
 * source. `Start` finds the level manager, shuffles the season's clips and plays the first track;
 * after that `Update` waits out the gaps and sets the volume. When the list runs out it repeats in
 * the same order, since the shuffle is done only in `Start`.
 */
#include "presentation/MusicManager.hpp"

#include <utility>

#include "level/LevelManagerScript.hpp"
#include "platform/Engine.hpp"
#include "platform/Random.hpp"
#include "platform/Scene.hpp"
#include "presentation/MenuManager.hpp"

namespace furrow {

namespace {

// The late hours (indices into the level manager's hours) and the music volume each one sets.
struct VolumeStep {
    int hour;
    float volume;
};
constexpr VolumeStep kEveningVolume[] = {{15, 0.4f}, {16, 0.3f}, {17, 0.2f}, {18, 0.0f}};

}  // namespace

void MusicManager::Fields(FieldVisitor& v) {
    v("summerClips", summerClips);
    v("monsoonClips", monsoonClips);
    v("winterClips", winterClips);
    v("finalClips", finalClips);
    v("currentPlayingIndex", currentPlayingIndex);
    v("aSource", aSource);
    v("playGapTime", playGapTime);
    v("gapCounter", gapCounter);
    v("lms", lms);
    v("muted", muted);
}

void MusicManager::Start() {
    GameObject* manager = GetScene().FindWithTag("LevelManager");
    lms = manager ? manager->GetComponent<LevelManagerScript>() : nullptr;
    // Needs `lms` from the line above: both the season and the seed are read through it.
    finalClips = Shuffle();
    AudioSource* source = aSource.Get();
    if (source) source->clip = CurrentTrack();
    muted = MenuManager::MusicSwitchedOff(GetEngine().settings());
    if (source) {
        if (muted)
            source->Stop();
        else
            source->Play();
    }
    gapCounter = playGapTime;
}

void MusicManager::Update() {
    if (muted) return;
    MainFunc();
    ManageVolume();
}

// A season other than the two named here, or a level without a manager, gets the winter list.
const std::vector<const AudioClip*>& MusicManager::SeasonClips() const {
    const std::string season = lms ? lms->weatherLMS : std::string();
    if (season == "Summer") return summerClips;
    if (season == "Monsoon") return monsoonClips;
    return winterClips;
}

std::vector<const AudioClip*> MusicManager::Shuffle() {
    std::vector<const AudioClip*> list = SeasonClips();
    Random random(ShuffleSeed(lms ? lms->totalDayCount : 0));
    // Swaps a randomly drawn element into the last open place, then closes that place. With 3
    // tracks, the first draw fills index 2, the second fills index 1, and what remains is index 0.
    // Lists of 0 or 1 tracks draw nothing.
    for (int n = int(list.size()); n > 1;) {
        const int k = random.Range(0, n);
        --n;
        std::swap(list[size_t(k)], list[size_t(n)]);
    }
    return list;
}

uint64_t MusicManager::ShuffleSeed(int totalDayCount) {
    constexpr uint64_t kMusic = 0x6D75736963ull;  // "music": apart from any seed the game is run with
    // The day is simply added, so neighbouring days get neighbouring seeds. Going through uint32_t
    // keeps a negative day from being sign-extended: -1 adds 4294967295.
    return kMusic * 1000003ull + uint64_t(uint32_t(totalDayCount));
}

const AudioClip* MusicManager::CurrentTrack() const {
    if (currentPlayingIndex < 0 || size_t(currentPlayingIndex) >= finalClips.size()) return nullptr;
    return finalClips[size_t(currentPlayingIndex)];
}

void MusicManager::MainFunc() {
    AudioSource* source = aSource.Get();
    if (!source || source->isPlaying()) return;
    // The gap runs down only while the source is silent. With a gap of 1 and ticks of 0.25, four
    // ticks bring it to 0 and the fifth starts the next track.
    if (gapCounter <= 0) {
        // An index left outside the list (a designer value past a short list) starts again at 0.
        const int next = currentPlayingIndex + 1;
        currentPlayingIndex = next >= 0 && size_t(next) < finalClips.size() ? next : 0;
        source->clip = CurrentTrack();
        source->Play();
        gapCounter = playGapTime;
        return;
    }
    gapCounter -= GetEngine().time.deltaTime;
}

void MusicManager::ManageVolume() {
    AudioSource* source = aSource.Get();
    if (!lms || !source) return;
    // Hours without an entry leave the volume as it was, so the level set at hour 18 stays. Volume
    // 0 does not stop the source; tracks keep advancing unheard.
    for (const VolumeStep& step : kEveningVolume)
        if (lms->currentHour == step.hour) source->SetVolume(step.volume);
}

}  // namespace furrow
