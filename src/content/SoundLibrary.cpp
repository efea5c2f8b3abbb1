/*
 * Reads a folder into a temporary book, then adds its effects and after them its tracks to the
 * assets, all through one renderer.
 */
#include "content/SoundLibrary.hpp"

#include <memory>

namespace furrow {

bool SoundLibrary::AddClips(const std::string& folder, Assets& assets, std::vector<std::string>& errors) {
    SoundBook book;
    const bool clean = SoundFileReader::ReadFolder(folder, book, errors);
    AddClips(book, assets);
    return clean;
}

void SoundLibrary::AddClips(const SoundBook& book, Assets& assets) {
    const SoundRenderer renderer(book.instruments);
    for (const EffectSound& effect : book.effects) {
        AudioClip clip;
        clip.name = effect.name;
        clip.samples = renderer.Effect(effect);
        assets.sounds.Add(std::move(clip));
    }
    for (const MusicTrack& track : book.tracks) {
        AudioClip clip;
        clip.name = track.name;
        // The work owns copies of the track and of the instruments it names, so it can outlive
        // both the book and this renderer.
        clip.render =
            std::make_shared<ClipRender>(SoundRenderer::TrackFrames(track), renderer.TrackWork(track));
        assets.sounds.Add(std::move(clip));
    }
}

}  // namespace furrow
