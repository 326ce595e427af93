#pragma once

#include "engine/core/Math.h"
#include "engine/render/SoftRaster.h"
#include "engine/render/Sprite.h"

namespace engine {

class RenderBackend;
class Text;

// What a graphic needs to draw itself: its object's world rectangle, whether the object is mirrored, the
// alpha of its opacity groups, and the drawing calls of the backend. Rectangles are in world (canvas) units
// and unmirrored: the context mirrors each piece about the object's rectangle.
class DrawContext {
public:
    explicit DrawContext(RenderBackend* backend) : backend_(backend) {}

    Rect rect;
    Vec2 worldScale{1, 1};
    bool mirrorX = false, mirrorY = false;
    float alpha = 1;  // product of the opacity groups above

    // True when the rectangle overlaps the canvas.
    static bool OnCanvas(const Rect& r);
    // The frame pixels a world rectangle covers (edges rounded as drawing rounds them).
    static PixelRect ToPixels(const Rect& r);
    // Drawing that follows changes only these frame pixels.
    void SetClip(PixelRect clip);
    // Draws the source rectangle of the sprite's texture (pixels from the texture's top-left) into dst.
    void DrawSprite(const Sprite& sprite, float sx, float sy, float sw, float sh, const Rect& dst,
                    Color tint);
    void FillRect(const Rect& dst, Color color);
    void DrawText(Text& text, Color color);

private:
    Rect Mirror(const Rect& r) const;
    RenderBackend* backend_;
};

}  // namespace engine
