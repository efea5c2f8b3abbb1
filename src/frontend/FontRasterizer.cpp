/*
 * Draws text into bitmaps with one TrueType font and keeps the results for reuse. Open settles on
 * the first candidate file that loads. Render looks a request up in the cache and, on a miss, has
 * Draw make the picture with a font handle from FontsFor. Pictures and handles carry the number of
 * the frame they were last used in; EndFrame advances that number and drops the stale ones.
 * SDL_ttf runs from Open to the destructor, and the handles must be closed before it stops.
 */
#include "frontend/FontRasterizer.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "frontend/BitmapPainter.hpp"

namespace furrow {

namespace {

constexpr uint64_t kForgetAfter = 120;  // frames
constexpr int kLargestSize = 400;       // pixels; larger text is drawn at this size

// The rim grows with the text but is at least one pixel: size 10 gives 1, size 48 gives 4.
int OutlineFor(int pixelSize) {
    return std::max(1, pixelSize / 12);
}

// Copies an SDL surface into a bitmap of 0xRRGGBBAA pixels.
bool ToBitmap(SDL_Surface* surface, Bitmap& out) {
    // RGBA8888 is a packed format, so a 32-bit word reads 0xRRGGBBAA on either byte order.
    // `surface` stays the caller's to free.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA8888, 0);
    if (!rgba) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.resize(size_t(rgba->w) * size_t(rgba->h));
    // Rows are copied one by one because `pitch` counts bytes and may be larger than width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(out.pixels.data() + size_t(y) * size_t(rgba->w),
                    static_cast<const uint8_t*>(rgba->pixels) + ptrdiff_t(y) * rgba->pitch,
                    size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return true;
}

// The letters on a dark rim `r` pixels wide: the rim is the letters' coverage grown by r.
Bitmap WithRim(const Bitmap& letters, int r) {
    Bitmap out;
    out.width = letters.width + 2 * r;
    out.height = letters.height + 2 * r;
    out.pixels.assign(size_t(out.width) * size_t(out.height), 0);
    std::vector<uint8_t> grown(out.pixels.size(), 0);
    for (int y = 0; y < letters.height; ++y)
        for (int x = 0; x < letters.width; ++x) {
            const uint8_t a = uint8_t(letters.At(x, y) & 255);
            if (a == 0) continue;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    // The added r rounds the disc outwards: for r = 2 the limit is 6, so offset
                    // (2, 1) with 5 is in and (2, 2) with 8 is out.
                    if (dx * dx + dy * dy > r * r + r) continue;
                    uint8_t& g = grown[size_t(y + r + dy) * size_t(out.width) + size_t(x + r + dx)];
                    // Discs of neighbouring pixels overlap. Keeping the largest value makes the
                    // result independent of the loop order and leaves soft edges soft.
                    g = std::max(g, a);
                }
        }
    // The low byte is alpha and must stay zero here, since the grown coverage is OR-ed into it
    // below.
    constexpr uint32_t kRim = 0x140E0A00u;  // near-black brown
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const uint32_t rimPixel = kRim | grown[size_t(y) * size_t(out.width) + size_t(x)];
            const bool inside = x >= r && y >= r && x < letters.width + r && y < letters.height + r;
            const uint32_t letter = inside ? letters.At(x - r, y - r) : 0;
            out.Set(x, y, BitmapPainter::Over(letter, rimPixel));
        }
    return out;
}

int WrapAlign(Label::Align a) {
    if (a == Label::Align::Left) return TTF_WRAPPED_ALIGN_LEFT;
    if (a == Label::Align::Right) return TTF_WRAPPED_ALIGN_RIGHT;
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

// One open size of the font. The destructor closes the handle, so the struct is held by unique_ptr
// and not copied.
struct FontRasterizer::Fonts {
    TTF_Font* plain = nullptr;
    uint64_t lastUsed = 0;
    ~Fonts() {
        if (plain) TTF_CloseFont(plain);
    }
};

std::vector<std::string> FontRasterizer::Candidates() {
    std::vector<std::string> list;
    if (const char* chosen = std::getenv("FURROW_FONT"); chosen && *chosen) list.emplace_back(chosen);
    for (const char* p :
         {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
          "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf",
          "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf", "/usr/local/share/fonts/DejaVuSans-Bold.ttf"})
        list.emplace_back(p);
    return list;
}

std::unique_ptr<FontRasterizer> FontRasterizer::Open(std::string& error) {
    if (TTF_Init() != 0) {
        error = std::string("cannot start the font library: ") + TTF_GetError();
        return nullptr;
    }
    std::string tried;
    for (const std::string& path : Candidates()) {
        // With an error code, a path that cannot be examined counts as not found instead of
        // throwing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            tried += "\n  " + path;
            continue;
        }
        // Opened once at an arbitrary size to prove the file loads; the real handles come later
        // from FontsFor.
        TTF_Font* probe = TTF_OpenFont(path.c_str(), 16);
        if (!probe) {
            tried += "\n  " + path + " (" + TTF_GetError() + ")";
            continue;
        }
        TTF_CloseFont(probe);
        return std::unique_ptr<FontRasterizer>(new FontRasterizer(path));
    }
    // No object exists to do this in its destructor, so the failure path has to balance TTF_Init
    // itself.
    TTF_Quit();
    error =
        "no font found; install Debian's fonts-dejavu-core (scripts/setup does) or set FURROW_FONT to a .ttf "
        "file. Looked at:" +
        tried;
    return nullptr;
}

FontRasterizer::FontRasterizer(std::string path) : path_(std::move(path)) {}

FontRasterizer::~FontRasterizer() {
    // Members are destroyed after this body, which would close the fonts after TTF_Quit, so they
    // are closed by hand first.
    fonts_.clear();
    TTF_Quit();  // pairs with the TTF_Init of Open
}

// Opens a size on first use. A failed open leaves `plain` null in the slot, so callers must check
// it; the open is not tried again while the slot is kept.
FontRasterizer::Fonts& FontRasterizer::FontsFor(int pixelSize) {
    std::unique_ptr<Fonts>& slot = fonts_[pixelSize];
    if (!slot) {
        slot = std::make_unique<Fonts>();
        slot->plain = TTF_OpenFont(path_.c_str(), pixelSize);
    }
    slot->lastUsed = frame_;
    return *slot;
}

bool FontRasterizer::Draw(const TextRequest& request, Bitmap& out) {
    const int size = std::clamp(request.pixelSize, 1, kLargestSize);
    Fonts& fonts = FontsFor(size);
    if (!fonts.plain) return false;
    const int rim = request.outline ? OutlineFor(size) : 0;
    // The rim adds its width on both sides, so the letters wrap earlier: 200 pixels at size 24
    // have a rim of 2 and wrap at 196. Zero breaks at newlines only, hence the minimum of 1 for a
    // very narrow box.
    const int wrap = request.wrapWidth > 0 ? std::max(request.wrapWidth - 2 * rim, 1) : 0;
    // The alignment is a setting of the shared handle, so it is set again for each drawing.
    TTF_SetFontWrappedAlign(fonts.plain, WrapAlign(request.alignment));
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(fonts.plain, request.text.c_str(), {255, 255, 255, 255}, Uint32(wrap));
    if (!surface) return false;
    Bitmap letters;
    const bool ok = ToBitmap(surface, letters);
    SDL_FreeSurface(surface);
    if (!ok) return false;
    out = rim > 0 ? WithRim(letters, rim) : std::move(letters);
    return true;
}

// The returned pointer and `texture` point into the map entry. Map nodes do not move, so they hold
// until EndFrame drops the entry. On failure nothing is cached and `texture` is left alone.
const Bitmap* FontRasterizer::Render(const TextRequest& request, TextureRef& texture) {
    if (request.text.empty()) return nullptr;
    const std::string key = request.text + '\x1f' + std::to_string(request.pixelSize) + '/' +
                            std::to_string(request.outline) + '/' + std::to_string(request.wrapWidth) + '/' +
                            std::to_string(int(request.alignment));
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Entry e;
        if (!Draw(request, e.bitmap) || e.bitmap.width <= 0 || e.bitmap.height <= 0) return nullptr;
        // A text drawn again after being dropped gets a new key, so a backend cannot mistake it
        // for the earlier picture.
        e.key = TextureRef::NewKey();
        it = entries_.emplace(key, std::move(e)).first;
    }
    it->second.lastUsed = frame_;
    texture = {it->second.key, &it->second.bitmap};
    return &it->second.bitmap;
}

void FontRasterizer::EndFrame() {
    ++frame_;
    // An entry last used in frame 10 survives frame 130 (difference 120) and goes in frame 131.
    std::erase_if(entries_, [this](const auto& kv) { return frame_ - kv.second.lastUsed > kForgetAfter; });
    // Each size holds the font file open: resizing the window through many sizes must not pile them up.
    std::erase_if(fonts_, [this](const auto& kv) { return frame_ - kv.second->lastUsed > kForgetAfter; });
}

}  // namespace furrow
