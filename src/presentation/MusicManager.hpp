#pragma once
// The level's music: the season's tracks in an order shuffled each morning, a short silence between
// tracks, and the volume stepping down late in the day. The menu's sound switch ("MuteVolume") is read
// once at level creation: a muted level has no music all day (effects and ambience still play).
#include <cstdint>
#include <vector>

#include "platform/AudioClip.hpp"
#include "platform/AudioSource.hpp"
#include "platform/Component.hpp"

namespace furrow {

class LevelManagerScript;

class MusicManager : public ComponentOf<MusicManager> {
public:
    static constexpr std::string_view kClassName = "MusicManager";
    std::vector<const AudioClip*> summerClips;
    std::vector<const AudioClip*> monsoonClips;
    std::vector<const AudioClip*> winterClips;
    std::vector<const AudioClip*> finalClips;  // today's play list
    int currentPlayingIndex = 0;               // its scene value is the first track played
    Ref<AudioSource> aSource;
    float playGapTime = 1;
    float gapCounter = 0;
    Ref<LevelManagerScript> lms;
    bool muted = false;

    void Fields(FieldVisitor& v) override;
    // After every creation step, so the season is the one the day's load left.
    void Start() override;
    void Update() override;

    // A new play list: the season's tracks in a random order. The draws come from a generator of the
    // music's own, seeded by the day, so a new order each morning never shifts the game's random
    // sequence (a track added to a list changes no drop, growth or scripted run).
    std::vector<const AudioClip*> Shuffle();
    // The seed of the shuffle on the day `totalDayCount`.
    static uint64_t ShuffleSeed(int totalDayCount);
    // Starts the next track once the silence after the last one is over.
    void MainFunc();
    // Lowers the volume in steps through the late hours.
    void ManageVolume();

private:
    const std::vector<const AudioClip*>& SeasonClips() const;
    // The track at `currentPlayingIndex`, or none when the index is outside today's list.
    const AudioClip* CurrentTrack() const;
};

}  // namespace furrow
