/*
 * Turns a graphic's drawing calls, given in canvas units with y up, into backend calls in frame
 * pixels with y down. Sprites and fills are first dropped when empty or transparent, then mirrored
 * about rect, then counted as culled if off the canvas, and only then converted. Texts go to the
 * backend together with the whole context.
 */
#include "engine/render/DrawContext.h"

#include <cmath>

#include "engine/render/RenderBackend.h"

namespace engine {

namespace {
constexpr float kHalfW = Renderer::CanvasWidth / 2.0f;
constexpr float kHalfH = Renderer::CanvasHeight / 2.0f;
}  // namespace

bool DrawContext::OnCanvas(const Rect& r) {
    // Strict comparisons: a rectangle that only touches the canvas edge does not overlap it.
    return r.x < kHalfW && r.x + r.w > -kHalfW && r.y < kHalfH && r.y + r.h > -kHalfH;
}

PixelRect DrawContext::ToPixels(const Rect& r) {
    auto round = [](float v) { return static_cast<int>(std::lround(v)); };
    return {round(r.x + kHalfW), round(kHalfH - (r.y + r.h)), round(r.x + r.w + kHalfW), round(kHalfH - r.y)};
}

void DrawContext::SetClip(PixelRect clip) {
    backend_->SetClip(clip);
}

Rect DrawContext::Mirror(const Rect& r) const {
    Rect m = r;
    // Swaps the piece's distances to the two sides: with rect.x 100 and rect.w 50, a piece at 100
    // of width 10 moves to 100 + 150 - 110 = 140.
    if (mirrorX) m.x = rect.x + (rect.x + rect.w) - (r.x + r.w);
    if (mirrorY) m.y = rect.y + (rect.y + rect.h) - (r.y + r.h);
    return m;
}

void DrawContext::DrawSprite(const Sprite& sprite, float sx, float sy, float sw, float sh, const Rect& dst,
                             Color tint) {
    if (tint.a <= 0 || dst.w <= 0 || dst.h <= 0 || sw <= 0 || sh <= 0) return;
    const Rect m = Mirror(dst);
    if (!OnCanvas(m)) {
        ++backend_->stats.culled;
        return;
    }
    // Canvas units to frame pixels: origin at the centre, y up → origin at the top-left, y down.
    backend_->DrawSprite(sprite, (mirrorX ? 1 : 0) | (mirrorY ? 2 : 0), sx, sy, sw, sh, m.x + kHalfW,
                         kHalfH - (m.y + m.h), m.w, m.h, tint);
}

void DrawContext::FillRect(const Rect& dst, Color color) {
    if (color.a <= 0 || dst.w <= 0 || dst.h <= 0) return;
    const Rect m = Mirror(dst);
    if (!OnCanvas(m)) {
        ++backend_->stats.culled;
        return;
    }
    backend_->FillRect(m.x + kHalfW, kHalfH - (m.y + m.h), m.w, m.h, color);
}

void DrawContext::DrawText(Text& text, Color color) {
    // Zero sizes pass here, unlike in the calls above.
    if (color.a <= 0 || rect.w < 0 || rect.h < 0) return;
    backend_->DrawText(text, *this, color);
}

}  // namespace engine
