// The image's drawing modes, as pieces of its sprite placed in its rectangle.
#include <algorithm>

#include "engine/render/DrawContext.h"
#include "engine/render/Graphic.h"

namespace engine {

namespace {

// Fits a w × h picture inside r, centred, keeping its aspect.
Rect FitInside(const Rect& r, float w, float h) {
    if (w <= 0 || h <= 0) return r;
    const float s = std::min(r.w / w, r.h / h);
    const float fw = w * s, fh = h * s;
    return {r.x + (r.w - fw) / 2, r.y + (r.h - fh) / 2, fw, fh};
}

void DrawSliced(DrawContext& ctx, const Sprite& s, const Rect& r, Color c) {
    // Borders in world units: sprite pixels over pixels-per-unit, times the object's scale.
    const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1;
    const float kx = std::abs(ctx.worldScale.x) / ppu, ky = std::abs(ctx.worldScale.y) / ppu;
    float l = s.borderLeft * kx, rr = s.borderRight * kx, b = s.borderBottom * ky, t = s.borderTop * ky;
    // A rectangle narrower than its borders shrinks them in proportion, as sliced images do.
    if (l + rr > r.w && l + rr > 0) {
        const float f = r.w / (l + rr);
        l *= f;
        rr *= f;
    }
    if (b + t > r.h && b + t > 0) {
        const float f = r.h / (b + t);
        b *= f;
        t *= f;
    }
    const float xs[4] = {r.x, r.x + l, r.x + r.w - rr, r.x + r.w};
    const float ys[4] = {r.y, r.y + b, r.y + r.h - t, r.y + r.h};  // bottom to top
    const float sxs[4] = {float(s.x), s.x + s.borderLeft, s.x + s.width - s.borderRight,
                          float(s.x + s.width)};
    // Source rows from the texture's top: the world's bottom band is the sprite's last rows.
    const float sys[4] = {float(s.y + s.height), s.y + s.height - s.borderBottom, s.y + s.borderTop,
                          float(s.y)};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const Rect dst{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            const float sw = sxs[col + 1] - sxs[col], sh = sys[row] - sys[row + 1];
            ctx.DrawSprite(s, sxs[col], sys[row + 1], sw, sh, dst, c);
        }
}

void DrawTiled(DrawContext& ctx, const Sprite& s, const Rect& r, Color c) {
    const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 1;
    const float tw = s.width / ppu * std::abs(ctx.worldScale.x);
    const float th = s.height / ppu * std::abs(ctx.worldScale.y);
    if (tw <= 0 || th <= 0) return;
    // A tiny tile in a huge rectangle would mean millions of copies; past this many it stretches instead.
    constexpr float kMaxTiles = 4096;
    if ((r.w / tw) * (r.h / th) > kMaxTiles) {
        ctx.DrawSprite(s, s.x, s.y, s.width, s.height, r, c);
        return;
    }
    // Tiles start at the lower-left corner; the last column and row are cut.
    for (float y = r.y; y < r.y + r.h - 1e-3f; y += th) {
        const float h = std::min(th, r.y + r.h - y);
        const float sh = s.height * (h / th);
        for (float x = r.x; x < r.x + r.w - 1e-3f; x += tw) {
            const float w = std::min(tw, r.x + r.w - x);
            const float sw = s.width * (w / tw);
            ctx.DrawSprite(s, s.x, s.y + s.height - sh, sw, sh, {x, y, w, h}, c);
        }
    }
}

}  // namespace

void Image::SetNativeSize() {
    if (sprite && gameObject()) gameObject()->SetSize(sprite->NativeSize());
}

void Image::Draw(DrawContext& ctx) {
    Color c = color;
    c.a *= ctx.alpha;
    const Rect& r = ctx.rect;
    if (c.a <= 0 || r.w <= 0 || r.h <= 0 || !DrawContext::OnCanvas(r)) return;
    if (!sprite || !sprite->texture || sprite->width <= 0 || sprite->height <= 0) {
        ctx.FillRect(r, c);
        return;
    }
    const Sprite& s = *sprite;
    const bool hasBorder = s.borderLeft > 0 || s.borderRight > 0 || s.borderTop > 0 || s.borderBottom > 0;
    switch (type) {
        case ImageType::Sliced:
            if (hasBorder) {
                DrawSliced(ctx, s, r, c);
                return;
            }
            break;
        case ImageType::Tiled:
            DrawTiled(ctx, s, r, c);
            return;
        case ImageType::Simple:
            break;
    }
    const Rect dst = preserveAspect ? FitInside(r, s.width, s.height) : r;
    ctx.DrawSprite(s, s.x, s.y, s.width, s.height, dst, c);
}

void Text::Draw(DrawContext& ctx) {
    Color c = color;
    c.a *= ctx.alpha;
    if (c.a <= 0 || text.empty()) return;
    ctx.DrawText(*this, c);
}

}  // namespace engine
