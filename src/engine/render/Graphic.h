#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

class DrawContext;
struct TextRenderState;

// Something drawn in the object's rectangle: an image or a text. Colour tints it; the alpha of the object's
// opacity groups multiplies in. A graphic that is a raycast target takes pointer input for its widgets.
class Graphic : public Component {
public:
    Graphic() : Component(Role::Graphic) {}
    Color color = Color::White();
    bool raycastTarget = true;

    float Alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    virtual void Draw(DrawContext& ctx) = 0;
};

enum class ImageType { Simple, Sliced, Tiled };

// An image: a sprite drawn into the object's rectangle (stretched, nine-sliced by the sprite's borders, or
// tiled at native size). Without a sprite it fills the rectangle with its colour.
class Image : public Graphic {
public:
    SpritePtr sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;

    void SetSprite(SpritePtr s) { sprite = std::move(s); }
    // Sizes the object's rectangle to the sprite's native size.
    void SetNativeSize();
    void Draw(DrawContext& ctx) override;
};

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A text drawn with the game's font (one font with Korean, Japanese, Chinese and Latin glyphs), wrapped to
// the object's width; best fit shrinks the size until it fits the rectangle.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 28;
    TextAlign alignment = TextAlign::MiddleCenter;
    bool wrap = true;
    bool bestFit = false;
    int minFontSize = 10;

    Text() { raycastTarget = false; }
    void Draw(DrawContext& ctx) override;

    // The backend's memo of the last rasterised layout, so an unchanged text is not laid out again.
    std::shared_ptr<TextRenderState> renderState;
};

// Drives an image's sprite from a frame animation (on game time, like the engine's animator).
class SpriteAnimator : public Component {
public:
    SpriteAnimationPtr animation;
    float time = 0;
    void Play(SpriteAnimationPtr anim) {
        animation = std::move(anim);
        time = 0;
        ApplyFrame();
    }
    // The animation's name, or empty.
    std::string AnimationName() const { return animation ? animation->name : std::string(); }
    void Update() override;
    // Shows the frame of the current time on the object's image (a missing frame keeps the previous one).
    void ApplyFrame();
    // Index of the frame shown at the current time.
    size_t FrameIndex() const;
};

}  // namespace engine
