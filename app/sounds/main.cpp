// furrow-sounds: renders every sound of assets/sounds/ to a WAV file, so a person can listen to them
// one by one (`make sounds` writes build/sounds/). Prints each sound's length and peak.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/GameContent.hpp"
#include "content/SoundLibrary.hpp"

namespace {

// Writes the lowest byte first, the order WAV needs whatever the machine's own: 0x1234 in two
// bytes becomes 34 12.
void Put(std::ofstream& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char((value >> (8 * i)) & 0xFF));
}

// A mono 16-bit PCM WAV file.
bool WriteWav(const std::string& path, const std::vector<int16_t>& samples) {
    std::ofstream out(path, std::ios::binary);
    const auto data = uint32_t(samples.size() * 2);
    const auto rate = uint32_t(furrow::AudioClip::kSampleRate);
    out.write("RIFF", 4);
    // This size counts what follows it: 4 bytes for "WAVE", 24 for the format chunk, 8 for the
    // data chunk's header, then the samples.
    Put(out, 36 + data, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // one channel
    Put(out, rate, 4);
    // Bytes per second, then bytes per sample frame, then bits per sample; all three follow from
    // one channel of two-byte samples and must change with it.
    Put(out, rate * 2, 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, data, 4);
    for (int16_t s : samples) Put(out, uint16_t(s), 2);
    // A failed open leaves the stream in error through the later writes, so this one test catches
    // it too.
    return bool(out);
}

// "music/Summer-Breeze" becomes "music_Summer-Breeze.wav".
std::string FileName(std::string name) {
    for (char& c : name)
        if (c == '/') c = '_';
    return name + ".wav";
}

}  // namespace

int main(int argc, char** argv) {
    const std::string outDir = argc > 1 ? argv[1] : "build/sounds";
    const std::string folder = argc > 2 ? argv[2] : furrow::GameContent::AssetRoot() + "/sounds";
    if (argc > 3 || (argc > 1 && std::string(argv[1]) == "--help")) {
        std::fprintf(stderr, "usage: furrow-sounds [OUTPUT_DIR [SOUND_FOLDER]]\n");
        return 2;
    }
    furrow::Assets assets;
    std::vector<std::string> errors;
    // Errors do not end the run: the clips that were added are still written, and the exit status
    // becomes 2 at the end.
    const bool clean = furrow::SoundLibrary::AddClips(folder, assets, errors);
    for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    std::error_code ec;
    // A folder that cannot be made shows up below, when the first file in it fails to open.
    std::filesystem::create_directories(outDir, ec);
    for (const auto& [name, clip] : assets.sounds.All())
        if (clip->render) (void)clip->Samples();  // every track renders at once, on its own thread
    int written = 0;
    for (const auto& [name, clip] : assets.sounds.All()) {
        // The pass above only starts the renders, so that they overlap; each must be finished
        // before its samples are read.
        if (clip->render) clip->render->Wait();
        const std::vector<int16_t>& samples = clip->Samples();
        int peak = 0;
        // Widening to int first matters for -32768, whose absolute value does not fit 16 bits.
        for (int16_t s : samples) peak = std::max(peak, std::abs(int(s)));
        const std::string path = outDir + "/" + FileName(name);
        if (!WriteWav(path, samples)) {
            std::fprintf(stderr, "%s: cannot write\n", path.c_str());
            return 1;
        }
        std::printf("%-26s %6.2f s  peak %5.1f %%  %s\n", name.c_str(), clip->Length(), 100.0 * peak / 32767,
                    path.c_str());
        ++written;
    }
    std::printf("%d sounds written to %s\n", written, outDir.c_str());
    return clean ? 0 : 2;
}
