#include "webfront/WebCanvas.hpp"

#include "webfront/PageCalls.hpp"

namespace furrow {

namespace {
// 0xAARRGGBB as the compositor writes it, to the bytes R, G, B, A a canvas reads (an opaque frame).
uint32_t CanvasBytes(uint32_t argb) {
    return 0xFF000000u | (argb & 0x0000FF00u) | (argb >> 16 & 0xFFu) | (argb & 0xFFu) << 16;
}
}  // namespace

void WebCanvas::Render(const DrawList& list) {
    if (list.screenWidth <= 0 || list.screenHeight <= 0) return;
    width_ = list.screenWidth;
    height_ = list.screenHeight;
    pixels_.resize(size_t(width_) * size_t(height_));
    compositor_.Render(list, {pixels_.data(), width_, width_, height_});
}

void WebCanvas::Present() {
    if (pixels_.empty()) return;
    // In place: the frame is drawn anew before the next Present.
    for (uint32_t& p : pixels_) p = CanvasBytes(p);
    furrow_canvas_put(reinterpret_cast<const uint8_t*>(pixels_.data()), width_, height_);
}

bool WebCanvas::ReadPixels(Bitmap& out, std::string& error) {
    if (pixels_.empty()) {
        error = "no frame has been drawn yet";
        return false;
    }
    out.width = width_;
    out.height = height_;
    out.pixels.resize(pixels_.size());
    for (size_t i = 0; i < pixels_.size(); ++i) out.pixels[i] = pixels_[i] << 8 | 0xFF;
    return true;
}

}  // namespace furrow
