// render/: sprites, sheets, frame animations, images and text, and the two-pass drawing of the frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Pixels held by the renderer backend (an SDL texture when drawing, a CPU copy for read-back and tests).
class TextureData;

// A named rectangle of a texture. Borders (left, bottom, right, top, in pixels) are for sliced drawing.
struct Sprite {
    std::string name;
    std::shared_ptr<TextureData> texture;
    int x = 0, y = 0, width = 0, height = 0;  // rectangle in the texture, pixels from the top-left
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    // Pixels per layout unit: a sprite drawn at 2x for crispness has 2, and its native size is half its
    // pixels.
    float pixelsPerUnit = 1;
    Vec2 NativeSize() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};
using SpritePtr = std::shared_ptr<const Sprite>;

// A multi-sprite sheet: one texture, many named sprites, in the order of the sheet's list.
struct SpriteSheet {
    std::string path;
    std::vector<SpritePtr> sprites;
    // The sprite whose name equals name, or nullptr.
    SpritePtr Find(const std::string& name) const {
        for (auto& s : sprites)
            if (s->name == name) return s;
        return nullptr;
    }
    SpritePtr At(size_t index) const { return index < sprites.size() ? sprites[index] : nullptr; }
};
using SpriteSheetPtr = std::shared_ptr<const SpriteSheet>;

// A frame animation: a name and its frames, shown at a fixed rate, looping.
struct SpriteAnimation {
    std::string name;
    std::vector<SpritePtr> frames;
    float framesPerSecond = 8;
};
using SpriteAnimationPtr = std::shared_ptr<const SpriteAnimation>;

}  // namespace engine
