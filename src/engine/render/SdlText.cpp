// Text through SDL_ttf with one font that holds Korean, Japanese, Chinese and Latin glyphs. Implemented:
// UTF-8 (invalid bytes replaced), line breaks, wrapping to the rectangle's width (LineBreak.h: the rules
// of each language's readers), the nine alignments, best fit, tint and alpha, a cache of rasterised texts.
// Emoji the main font lacks are drawn with the symbol font, on the main font's baseline. Left out: rich
// text, mirrored text.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "base/Utf8.h"
#include "engine/log/Log.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Graphic.h"
#include "engine/render/LineBreak.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/TextSystem.h"

namespace engine {

// The text component's memo: the key it was last drawn with and the texture of that key.
struct TextRenderState {
    // `text` here is the component's raw string, not the sanitised one the cache key holds, so
    // Draw can compare it with the component directly.
    TextKey key;
    std::shared_ptr<TextTexture> texture;
};

namespace {

// Decodes one code point at s[i]; returns its length in bytes (1 for an invalid byte, with cp = U+FFFD).
size_t DecodeUtf8(const std::string& s, size_t i, uint32_t& cp) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length: 0xEA >> 4 is 14, so three bytes. A stray continuation byte
    // (0x80 to 0xBF) matches no case and gives 0.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        cp = 0xFFFD;
        return 1;
    }
    cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (size_t k = 1; k < len; ++k) {
        const auto cc = static_cast<unsigned char>(s[i + k]);
        // Only the lead byte is consumed when a continuation byte is wrong, so the byte that broke
        // the sequence is decoded afresh: E2 41 42 gives U+FFFD, then "A" and "B".
        if ((cc >> 6) != 2) {
            cp = 0xFFFD;
            return 1;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    static constexpr uint32_t kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
    // Overlong forms, surrogates and values past U+10FFFF are replaced, but their full length is
    // consumed: C0 80 decodes to 0, below the two-byte minimum 0x80, and becomes one U+FFFD.
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    return len;
}

// Horizontal part of the alignment: 0 left, 1 centre, 2 right. It is part of the cache key because
// Rasterise bakes each line's offset into the pixels.
int Align(TextAlign a) {
    switch (a) {
        case TextAlign::UpperLeft:
        case TextAlign::MiddleLeft:
        case TextAlign::LowerLeft:
            return 0;
        case TextAlign::UpperRight:
        case TextAlign::MiddleRight:
        case TextAlign::LowerRight:
            return 2;
        default:
            return 1;
    }
}

// Vertical part: 0 top, 1 middle, 2 bottom. It stays out of the cache key, as it only moves the
// finished block, which Draw places on every call.
int VerticalAlign(TextAlign a) {
    switch (a) {
        case TextAlign::UpperLeft:
        case TextAlign::UpperCenter:
        case TextAlign::UpperRight:
            return 0;
        case TextAlign::LowerLeft:
        case TextAlign::LowerCenter:
        case TextAlign::LowerRight:
            return 2;
        default:
            return 1;
    }
}

}  // namespace

// Gives valid UTF-8 without control characters other than line breaks, so "\r\n" becomes "\n".
// Dropping NUL matters because the runs reach SDL_ttf as C strings, which would end there. The
// result can be longer than the input, since one invalid byte becomes the three bytes of U+FFFD.
std::string SanitiseUtf8(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size();) {
        uint32_t cp;
        i += DecodeUtf8(in, i, cp);
        if (cp == '\t') cp = ' ';
        if (cp == '\n' || cp >= 0x20) base::utf8::Append(out, static_cast<char32_t>(cp));
    }
    return out;
}

// Only paths are resolved here; the fonts themselves are opened per pixel size on first use. A
// missing symbol font is no error: its glyphs then fall back to the main font.
TextSystem::TextSystem(RenderBackend* backend)
    : backend_(backend),
      fontPath_(Renderer::ResolveFontPath()),
      symbolPath_(Renderer::ResolveSymbolFontPath()) {
    symbolFailed_ = symbolPath_.empty();
    if (fontPath_.empty()) {
        Log::Error("Renderer: no font found for texts (set PELORA_FONT or install fonts-wqy-microhei)");
        fontFailed_ = true;
    }
}

// The maps own the raw font handles, so they are closed here, which has to happen before TTF_Quit.
// Textures still held by text components outlive the cache.
TextSystem::~TextSystem() {
    cache_.clear();
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    for (auto& [size, font] : symbolFonts_) TTF_CloseFont(font);
}

// Returns the symbol font at this size, or null. The map keeps ownership, so callers must not
// close it. One failed open turns the symbol font off for all sizes, so the warning is not
// repeated.
TTF_Font* TextSystem::SymbolFont(int pixelSize) {
    if (symbolFailed_ || pixelSize <= 0) return nullptr;
    if (auto it = symbolFonts_.find(pixelSize); it != symbolFonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(symbolPath_.c_str(), pixelSize);
    if (!f) {
        Log::Warning("Renderer: cannot open the symbol font \"" + symbolPath_ + "\": " + TTF_GetError());
        symbolFailed_ = true;
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    symbolFonts_[pixelSize] = f;
    return f;
}

namespace {
// Joiners and presentation selectors of emoji sequences: invisible, never worth a box.
bool Invisible(uint32_t cp) {
    return cp == 0x200D || cp == 0xFE0E || cp == 0xFE0F;
}
}  // namespace

// Splits a line into stretches drawn with one font, preferring the main font for each code point.
// If the main font lacks the emoji and the symbol font has it, "A😀B" gives three runs. LineWidth
// and Rasterise both use this split, so measured and drawn lines agree.
std::vector<TextSystem::Run> TextSystem::Runs(const std::string& line, int pixelSize) {
    std::vector<Run> runs;
    TTF_Font* main = Font(pixelSize);
    if (!main) return runs;
    TTF_Font* symbols = nullptr;
    for (size_t i = 0; i < line.size();) {
        uint32_t cp;
        const size_t len = DecodeUtf8(line, i, cp);
        TTF_Font* font = main;
        if (!TTF_GlyphIsProvided32(main, cp)) {
            // Looked up at the first glyph the main font lacks, so plain text never opens the
            // symbol font.
            if (!symbols) symbols = SymbolFont(pixelSize);
            if (symbols && TTF_GlyphIsProvided32(symbols, cp))
                font = symbols;
            else if (Invisible(cp)) {
                i += len;
                continue;
            }
        }
        // A code point neither font has stays with the main font, which draws its missing-glyph
        // box. Skipped joiners do not end a run.
        if (runs.empty() || runs.back().font != font) runs.push_back({{}, font});
        runs.back().text.append(line, i, len);
        i += len;
    }
    return runs;
}

// Adds up the widths of the runs as SDL_ttf measures them; a run that cannot be measured adds
// nothing.
int TextSystem::LineWidth(const std::string& line, int pixelSize) {
    int total = 0;
    for (const Run& run : Runs(line, pixelSize)) {
        int w = 0, h = 0;
        if (!run.text.empty() && TTF_SizeUTF8(run.font, run.text.c_str(), &w, &h) == 0) total += w;
    }
    return total;
}

// Width of a single code point for line breaking, with the same font choice as Runs. It knows
// nothing of neighbouring glyphs, so a sum of advances can differ from LineWidth. Without metrics
// it falls back to half the size, 12 for size 24.
int TextSystem::Advance(uint32_t cp, int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    int adv = 0;
    if (font && !TTF_GlyphIsProvided32(font, cp))
        if (TTF_Font* symbols = SymbolFont(pixelSize); symbols && TTF_GlyphIsProvided32(symbols, cp))
            font = symbols;
    if (!font || TTF_GlyphMetrics32(font, cp, nullptr, nullptr, nullptr, nullptr, &adv) != 0)
        adv = pixelSize / 2;
    return adv;
}

TTF_Font* TextSystem::Font(int pixelSize) {
    if (fontFailed_ || pixelSize <= 0) return nullptr;
    if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
    // Index 0 picks the first face when the file is a font collection.
    TTF_Font* f = TTF_OpenFontIndex(fontPath_.c_str(), pixelSize, 0);
    if (!f) {
        Log::Error("Renderer: cannot open the font \"" + fontPath_ + "\": " + TTF_GetError());
        fontFailed_ = true;  // said once; texts stay empty
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_[pixelSize] = f;
    return f;
}

// Splits the text at line breaks, wraps each paragraph if wrapWidth is positive, and measures the
// result. Without a font the layout has no lines and zero size. Text is expected to be sanitised
// already, as the callers do.
TextSystem::Layout TextSystem::LayOut(const std::string& text, int pixelSize, int wrapWidth) {
    Layout layout;
    layout.pixelSize = pixelSize;
    TTF_Font* font = Font(pixelSize);
    if (!font) return layout;
    auto measure = [&](const std::string& s) { return s.empty() ? 0 : LineWidth(s, pixelSize); };
    auto emit = [&](const std::string& s) {
        // Trailing spaces do not count for alignment.
        std::string t = s;
        while (!t.empty() && t.back() == ' ') t.pop_back();
        layout.lines.push_back({t, measure(t)});
    };
    size_t start = 0;
    // The test is <= so that an empty last paragraph still counts: "a\n" gives "a" and an empty
    // line, and an empty text gives one empty line with a line's height.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string para = text.substr(start, end - start);
        if (wrapWidth <= 0) {
            emit(para);
        } else {
            // BreakLines works on code points, so its ranges index cps and not bytes; each range
            // is encoded back to UTF-8 below.
            const std::vector<char32_t> cps = base::utf8::Decode(para);
            const auto advance = [&](char32_t cp) {
                // Joiners the main font lacks count as zero. Advance could give them half the
                // pixel size, and emoji sequences would wrap too early.
                return Invisible(cp) && !TTF_GlyphIsProvided32(font, cp) ? 0 : Advance(cp, pixelSize);
            };
            for (const LineRange& range :
                 BreakLines(std::u32string_view(cps.data(), cps.size()), wrapWidth, advance)) {
                std::string line;
                for (size_t k = range.begin; k < range.end; ++k) base::utf8::Append(line, cps[k]);
                emit(line);
            }
        }
        if (end == text.size()) break;
        start = end + 1;
    }
    const int skip = TTF_FontLineSkip(font), height = TTF_FontHeight(font);
    for (auto& l : layout.lines) layout.width = std::max(layout.width, l.width);
    // The line skip applies between lines and the last one adds the font's height: three lines
    // with skip 30 and height 28 take 2 × 30 + 28 = 88 pixels.
    layout.height = layout.lines.empty() ? 0 : static_cast<int>(layout.lines.size() - 1) * skip + height;
    return layout;
}

// Lays out the key's text and draws it into one premultiplied block. The result is never null:
// without a font or with nothing to draw, its pixels are empty, which Draw checks. A negative
// fitHeight means no best fit.
std::shared_ptr<TextTexture> TextSystem::Rasterise(const TextKey& key) {
    Layout layout = LayOut(key.text, key.pixelSize, key.wrapWidth);
    if (key.fitHeight >= 0) {
        // Best fit: the largest size from the text's own down to its minimum whose lines fit the rectangle.
        for (int size = key.pixelSize; size > key.minPixelSize; --size) {
            if (layout.height <= key.fitHeight && layout.width <= key.fitWidth) break;
            layout = LayOut(key.text, size - 1, key.wrapWidth);
        }
    }
    ++backend_->stats.textRenders;
    auto result = std::make_shared<TextTexture>();
    // The layout's size, not the key's, since best fit may have shrunk it.
    TTF_Font* font = Font(layout.pixelSize);
    if (!font || layout.width <= 0 || layout.height <= 0) return result;
    SDL_Surface* block =
        SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return result;
    SDL_FillRect(block, nullptr, 0);
    const int skip = TTF_FontLineSkip(font);
    // Glyphs are drawn white and coloured by the tint at draw time, so one texture serves every
    // colour and the key needs none.
    const SDL_Color white{255, 255, 255, 255};
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const Line& line = layout.lines[i];
        // An empty line draws nothing but keeps its place, since y comes from the line index.
        if (line.text.empty()) continue;
        int x = key.align == 0   ? 0
                : key.align == 1 ? (layout.width - line.width) / 2
                                 : layout.width - line.width;
        for (const Run& run : Runs(line.text, layout.pixelSize)) {
            SDL_Surface* s = TTF_RenderUTF8_Blended(run.font, run.text.c_str(), white);
            if (!s) continue;
            // Runs of another font share the main font's baseline.
            const int y = static_cast<int>(i) * skip + TTF_FontAscent(font) - TTF_FontAscent(run.font);
            SDL_Rect dst{x, y, s->w, s->h};
            // Copies colour and alpha unchanged. Blending onto the transparent block would already
            // multiply colour by alpha, and the conversion below would do it again, darkening
            // glyph edges.
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(s, nullptr, block, &dst);
            x += s->w;
            SDL_FreeSurface(s);
        }
    }
    // Straight white glyph coverage to premultiplied words.
    result->width = layout.width;
    result->height = layout.height;
    result->pixels.resize(static_cast<size_t>(layout.width) * layout.height);
    SDL_LockSurface(block);
    for (int y = 0; y < layout.height; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(block->pixels) + y * block->pitch);
        for (int x = 0; x < layout.width; ++x) {
            const uint32_t c = row[x];
            result->pixels[static_cast<size_t>(y) * layout.width + x] =
                Premultiply((c >> 16) & 255, (c >> 8) & 255, c & 255, c >> 24);
        }
    }
    SDL_UnlockSurface(block);
    SDL_FreeSurface(block);
    return result;
}

// Runs only when Draw misses the cache. 512 is a threshold and not a cap: entries recently used or
// still held stay, however many there are.
void TextSystem::Sweep() {
    // Textures no text has used for a second and no text component holds are dropped.
    constexpr size_t kKeep = 512;
    if (cache_.size() <= kKeep) return;
    const uint64_t now = backend_->frameNumber;
    std::erase_if(cache_, [&](const auto& kv) {
        // A count of 1 means only the cache holds the texture. This test protects texts drawn
        // through their memo, which do not refresh lastUsed. An entry last used in frame 100 can
        // go from frame 161 on.
        return kv.second.lastUsed + 60 < now && kv.second.texture.use_count() == 1;
    });
}

// Finds the text's texture in the component's memo, then in the shared cache, and rasterises only
// if both miss. Then it places the block in the rectangle and hands it to the backend with the
// colour.
void TextSystem::Draw(Text& text, const DrawContext& ctx, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    const float sy = std::abs(ctx.worldScale.y);
    const int pixelSize = static_cast<int>(std::lround(text.fontSize * sy));
    if (pixelSize <= 0) return;
    const Rect& rect = ctx.rect;
    // At least 1, because LayOut takes 0 as "do not wrap" and a very narrow rectangle would switch
    // wrapping off.
    const int wrapWidth = text.wrap ? std::max(1, static_cast<int>(std::lround(rect.w))) : 0;
    // Without best fit both limits are a constant -1, so resizing the rectangle does not by itself
    // make a new key.
    const int fitWidth = text.bestFit ? static_cast<int>(std::lround(rect.w)) : -1;
    const int fitHeight = text.bestFit ? static_cast<int>(std::lround(rect.h)) : -1;
    const int minPixelSize =
        text.bestFit ? std::max(1, static_cast<int>(std::lround(text.minFontSize * sy))) : 0;
    const int align = Align(text.alignment);

    // The component's memo answers an unchanged text without building a key (no allocation per frame).
    TextRenderState* state = text.renderState.get();
    // Colour and vertical alignment are not compared, as neither changes the texture.
    const bool same = state && state->texture && state->key.pixelSize == pixelSize &&
                      state->key.wrapWidth == wrapWidth && state->key.fitWidth == fitWidth &&
                      state->key.fitHeight == fitHeight && state->key.minPixelSize == minPixelSize &&
                      state->key.align == align && state->key.text == text.text;
    if (!same) {
        TextKey key{SanitiseUtf8(text.text), pixelSize, wrapWidth, fitWidth, fitHeight, minPixelSize, align};
        auto it = cache_.find(key);
        if (it == cache_.end()) {
            // Sweeping comes before the insertion, so the iterator taken from the insertion is not
            // affected by the erasing.
            Sweep();
            auto tex = Rasterise(key);
            it = cache_.insert_or_assign(key, Entry{tex, backend_->frameNumber}).first;
        }
        if (!text.renderState) text.renderState = std::make_shared<TextRenderState>();
        state = text.renderState.get();
        state->key = it->first;
        state->key.text = text.text;  // the memo compares against the unsanitised text
        state->texture = it->second.texture;
        it->second.lastUsed = backend_->frameNumber;
    }
    const TextTexture& tt = *state->texture;
    // Covers blank texts and failed rasterising; the empty texture is memoised too, so it is not
    // tried again each frame.
    if (tt.pixels.empty()) return;
    // Place the block in the rectangle (canvas units, y up), then convert to frame pixels.
    const float left = align == 0   ? rect.x
                       : align == 1 ? rect.x + (rect.w - tt.width) / 2
                                    : rect.x + rect.w - tt.width;
    const int va = VerticalAlign(text.alignment);
    // rect.y is the bottom edge. In the middle case, y 10, height 40 and a block of 20 give top
    // 40, so the block spans 20 to 40 around the centre, 30.
    const float top = va == 0   ? rect.y + rect.h
                      : va == 1 ? rect.y + (rect.h + tt.height) / 2
                                : rect.y + tt.height;
    const Rect placed{left, top - tt.height, static_cast<float>(tt.width), static_cast<float>(tt.height)};
    if (!DrawContext::OnCanvas(placed)) {
        ++backend_->stats.culled;
        return;
    }
    // The raw pointer points into the texture's own pixels, valid only while the texture lives, so
    // its shared pointer is passed along. Positions move from a centred origin with y up to the
    // top-left corner with y down, rounded to whole pixels to keep glyphs sharp.
    backend_->DrawPixels({tt.pixels.data(), tt.width, tt.height},
                         std::round(left + Renderer::CanvasWidth / 2.0f),
                         std::round(Renderer::CanvasHeight / 2.0f - top), {r, g, b, a}, state->texture);
}

// Size of the text at exactly this pixel size, without best fit. A wrapWidth of 0 or less means no
// wrapping. Nothing is cached, so each call lays the text out again.
Vec2 TextSystem::Measure(const std::string& text, int pixelSize, int wrapWidth) {
    const Layout l = LayOut(SanitiseUtf8(text), pixelSize, wrapWidth);
    return {static_cast<float>(l.width), static_cast<float>(l.height)};
}

void RenderBackend::DrawText(Text& text, const DrawContext& ctx, Color color) {
    // Clamped before scaling so that the cast cannot wrap round; 0.5 gives 127.5, rounded to 128.
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); };
    if (text_) text_->Draw(text, ctx, byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

// The lines as they would be drawn, sanitised and without trailing spaces. fontSize is taken as
// pixels, with no canvas scale applied, and a width that rounds to 0 means no wrapping. Without a
// text system the list is empty.
std::vector<std::string> RenderBackend::TextLines(const std::string& text, int fontSize, float width) {
    std::vector<std::string> lines;
    if (text_)
        for (auto& line :
             text_->LayOut(SanitiseUtf8(text), fontSize, static_cast<int>(std::lround(width))).lines)
            lines.push_back(std::move(line.text));
    return lines;
}

// Follows the same rules for size and width as TextLines, and gives a default Vec2 without a text
// system.
Vec2 RenderBackend::MeasureText(const std::string& text, int fontSize, float width) {
    return text_ ? text_->Measure(text, fontSize, static_cast<int>(std::lround(width))) : Vec2{};
}

}  // namespace engine
