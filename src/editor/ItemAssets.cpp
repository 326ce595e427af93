/*
 * Turns resource paths, item categories and colour codes into sprites, animations, tables and
 * colours. Loading goes through the engine's Resources, and failures end in a value the caller can
 * go on with: a null pointer, an empty table or white.
 */
#include "editor/ItemAssets.h"

#include "items/HtmlColour.h"

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "items/ItemCode.h"

namespace pelora::assets {

using engine::Resources;

engine::SpritePtr Sprite(const std::string& path) {
    return Resources::LoadSprite(path);
}

engine::SpritePtr SpriteIfAny(const std::string& path) {
    // Asking first keeps an absent file away from the loader and its log line.
    return Resources::Exists(path, ".png") ? Resources::LoadSprite(path) : nullptr;
}

engine::SpriteAnimationPtr Animation(const std::string& path) {
    return Resources::LoadAnimation(path);
}

engine::SpriteAnimationPtr AnimationIfAny(const std::string& path) {
    return Resources::Exists(path, ".json") ? Resources::LoadAnimation(path) : nullptr;
}

engine::SpriteSheetPtr Sheet(const std::string& path) {
    return Resources::LoadSheet(path);
}

items::PeloraData Table(items::ItemCategory category) {
    const std::string path = items::TablePath(category);
    auto text = Resources::LoadText(path);
    // Text that could not be loaded returns without a message from here; only a parse failure is
    // logged below.
    if (!text) return {};
    auto result = items::ParsePeloraData(*text, path);
    if (!result.Ok()) {
        engine::Log::Error("table " + result.error->Text());
        return {};
    }
    // A member of a local variable is not moved implicitly, so without the move the whole table
    // would be copied.
    return std::move(result.table);
}

engine::Color ColourOfCode(const std::string& code) {
    const auto parsed = items::ParseHtmlColour(code);
    if (!parsed.Ok()) {
        engine::Log::Warning("the colour \"" + code + "\" cannot be read; white is used");
        return engine::Color::White();
    }
    return engine::Color::FromBytes(parsed.colour.r, parsed.colour.g, parsed.colour.b, parsed.colour.a);
}

}  // namespace pelora::assets
