/*
 * Draws text on a small grid with one cell per art pixel, adds the rim there, then enlarges the
 * grid by a whole factor. Render keeps the finished pictures under a key made from the request and
 * stamps them with the current frame number. EndFrame advances that number and drops pictures
 * whose stamp has grown too old, so it has to run once per frame.
 */
#include "frontend/PixelFontRasterizer.hpp"

#include <algorithm>
#include <cmath>

namespace furrow {

namespace {

constexpr uint64_t kForgetAfter = 120;  // frames
constexpr int kLargestScale = 40;
constexpr uint32_t kInk = 0xFFFFFFFFu;
constexpr uint32_t kRim = 0x140E0AFFu;  // near-black brown
constexpr int kPitch = PixelFont::kLineHeight + PixelFont::kLineGap;

// The text in art pixels: 1 for ink, 2 for rim, 0 for nothing; `border` art pixels around it.
struct Grid {
    int width = 0, height = 0;
    std::vector<uint8_t> cells;
    uint8_t& At(int x, int y) { return cells[size_t(y) * size_t(width) + size_t(x)]; }
};

// `room` is the widest line's width, so the offset is never negative. Centring rounds down: 15 in
// a room of 20 starts at 2.
int LineOffset(Label::Align align, int room, int width) {
    if (align == Label::Align::Left) return 0;
    if (align == Label::Align::Right) return room - width;
    return (room - width) / 2;
}

// A pixel that is at all opaque becomes full ink, whatever its colour. At checks no bounds, so the
// caller must place the glyph wholly inside the grid.
void Stamp(Grid& grid, const Sprite& glyph, int left, int top) {
    for (int y = 0; y < glyph.height; ++y)
        for (int x = 0; x < glyph.width; ++x)
            if (glyph.bitmap && (glyph.bitmap->At(glyph.x + x, glyph.y + y) & 0xFFu) != 0)
                grid.At(left + x, top + y) = 1;
}

void AddRim(Grid& grid) {
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x) {
            if (grid.At(x, y) != 0) continue;
            bool touches = false;
            for (int dy = -1; dy <= 1 && !touches; ++dy)
                for (int dx = -1; dx <= 1 && !touches; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    // Only ink counts as a neighbour, diagonals included. Rim cells set earlier in
                    // this pass are 2 and so do not spread the rim further.
                    touches =
                        nx >= 0 && ny >= 0 && nx < grid.width && ny < grid.height && grid.At(nx, ny) == 1;
                }
            if (touches) grid.At(x, y) = 2;
        }
}

}  // namespace

// Size 16 gives 16 / 9 = 1.78, so scale 2; size 13 gives 1.44, so scale 1. Zero and negative sizes
// end at 1.
int PixelFontRasterizer::ScaleFor(int pixelSize) {
    return std::clamp(int(std::lround(double(pixelSize) / PixelFont::kLineHeight)), 1, kLargestScale);
}

// The art is recognised by its address, and the font keeps bare pointers to its sprites, so the
// assets must outlive their use here.
void PixelFontRasterizer::Use(const Assets& assets) {
    if (assets_ == &assets) return;
    assets_ = &assets;
    font_ = PixelFont::FromSprites(assets.sprites);
    entries_.clear();
}

Bitmap PixelFontRasterizer::Draw(const TextRequest& request) const {
    const int scale = ScaleFor(request.pixelSize);
    const int border = request.outline ? 1 : 0;
    // Screen pixels become art pixels less the rim: 100 at scale 2 with an outline leaves 50 - 2 =
    // 48. The floor of 1 matters because 0 would switch wrapping off.
    const int wrap = request.wrapWidth > 0 ? std::max(request.wrapWidth / scale - 2 * border, 1) : 0;
    const std::vector<PixelFont::Line> lines = font_.Layout(request.text, wrap);
    int widest = 0;
    for (const PixelFont::Line& line : lines) widest = std::max(widest, line.width);
    Grid grid;
    grid.width = widest + 2 * border;
    // The last line has no gap below it: three lines take 3 * 10 - 1 = 29 rows, or 31 with a rim.
    grid.height = int(lines.size()) * kPitch - PixelFont::kLineGap + 2 * border;
    grid.cells.assign(size_t(grid.width) * size_t(grid.height), 0);
    for (size_t i = 0; i < lines.size(); ++i) {
        int x = border + LineOffset(request.alignment, widest, lines[i].width);
        for (const char32_t c : lines[i].text) {
            if (const Sprite* glyph = font_.Glyph(c)) Stamp(grid, *glyph, x, border + int(i) * kPitch);
            x += font_.Advance(c);
        }
    }
    if (border) AddRim(grid);
    Bitmap out;
    out.name = "text";
    out.width = grid.width * scale;
    out.height = grid.height * scale;
    out.pixels.assign(size_t(out.width) * size_t(out.height), 0);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const uint8_t cell = grid.At(x / scale, y / scale);
            if (cell) out.Set(x, y, cell == 1 ? kInk : kRim);
        }
    return out;
}

const Bitmap* PixelFontRasterizer::Render(const TextRequest& request, TextureRef& texture) {
    if (request.text.empty() || font_.empty()) return nullptr;
    // The key holds the scale and not the asked size, so sizes 17 and 18 share one picture at
    // scale 2.
    const std::string key = request.text + '\x1f' + std::to_string(ScaleFor(request.pixelSize)) + '/' +
                            std::to_string(request.outline) + '/' + std::to_string(request.wrapWidth) + '/' +
                            std::to_string(int(request.alignment));
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        Entry e;
        e.bitmap = Draw(request);
        if (e.bitmap.width <= 0 || e.bitmap.height <= 0) return nullptr;
        e.key = TextureRef::NewKey();
        // Map entries stay where they are when others are added, so the pointers handed out below
        // hold until the entry is erased.
        it = entries_.emplace(key, std::move(e)).first;
    }
    it->second.lastUsed = frame_;
    texture = {it->second.key, &it->second.bitmap};
    return &it->second.bitmap;
}

void PixelFontRasterizer::EndFrame() {
    ++frame_;
    std::erase_if(entries_, [this](const auto& kv) { return frame_ - kv.second.lastUsed > kForgetAfter; });
}

}  // namespace furrow
