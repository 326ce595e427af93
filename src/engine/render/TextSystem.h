// Private to render/: fonts, text layout and the cache of rasterised texts (SDL_ttf).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class RenderBackend;
class DrawContext;
class Text;

// A text rasterised in white, premultiplied (tinted when drawn, so colour and fades never re-render it).
struct TextTexture {
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
};

// What decides a rasterised text's pixels. Colour is not part of it: it is applied as a tint.
struct TextKey {
    std::string text;
    int pixelSize = 0;
    int wrapWidth = 0;                  // 0: no wrapping
    int fitWidth = -1, fitHeight = -1;  // best fit: the rectangle's size; -1 without best fit
    int minPixelSize = 0;
    int align = 0;  // 0 left, 1 centre, 2 right
    bool operator==(const TextKey&) const = default;
};

struct TextKeyHash {
    size_t operator()(const TextKey& k) const {
        size_t h = std::hash<std::string>()(k.text);
        for (int v : {k.pixelSize, k.wrapWidth, k.fitWidth, k.fitHeight, k.minPixelSize, k.align})
            h ^= std::hash<int>()(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        return h;
    }
};

class TextSystem {
public:
    explicit TextSystem(RenderBackend* backend);
    ~TextSystem();

    void Draw(Text& text, const DrawContext& ctx, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    Vec2 Measure(const std::string& text, int pixelSize, int wrapWidth);

    struct Line {
        std::string text;
        int width = 0;
    };
    struct Layout {
        std::vector<Line> lines;
        int width = 0, height = 0, pixelSize = 0;
    };
    Layout LayOut(const std::string& text, int pixelSize, int wrapWidth);

private:
    TTF_Font* Font(int pixelSize);
    TTF_Font* SymbolFont(int pixelSize);
    // A line cut where the font changes: runs the main font has, and runs only the symbol font has.
    struct Run {
        std::string text;
        TTF_Font* font;
    };
    std::vector<Run> Runs(const std::string& line, int pixelSize);
    int LineWidth(const std::string& line, int pixelSize);
    int Advance(uint32_t cp, int pixelSize);
    std::shared_ptr<TextTexture> Rasterise(const TextKey& key);
    void Sweep();

    RenderBackend* backend_;
    std::string fontPath_;
    bool fontFailed_ = false;
    std::unordered_map<int, TTF_Font*> fonts_;
    std::string symbolPath_;
    bool symbolFailed_ = false;
    std::unordered_map<int, TTF_Font*> symbolFonts_;
    struct Entry {
        std::shared_ptr<TextTexture> texture;
        uint64_t lastUsed = 0;
    };
    std::unordered_map<TextKey, Entry, TextKeyHash> cache_;
};

// Replaces invalid UTF-8 with U+FFFD and drops control characters other than line breaks, so that the font
// library only ever sees well-formed text.
std::string SanitiseUtf8(const std::string& in);

}  // namespace engine
