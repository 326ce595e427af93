// resources/: loading by resource path from the asset folder, with a cache: sprites, sheets, animations,
// layout tables and data records (JSON), audio clip files.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"

namespace engine {

// A resource path names a file below the asset root without its extension ("Images/A/A0001" is
// "<root>/Images/A/A0001.png"). Absolute paths and ".." are refused. A missing resource gives nullptr (or
// nothing) and one error in the log naming the path; later requests for it are answered from the cache
// without logging again. Every lookup of a loaded resource is one hash-map probe.
class Resources {
public:
    static void SetAssetRoot(std::filesystem::path dir);
    static const std::filesystem::path& AssetRoot();

    // "<path>.png" as one sprite; failing that, the sprite named like the last part of the path in the sheet
    // of the rest ("UI/UI/005" is sprite "005" of sheet "UI/UI").
    static SpritePtr LoadSprite(const std::string& path);
    // "<path>.png" plus "<path>.json": {"sprites":[{"name","x","y","w","h","border":[l,b,r,t]}],
    // "pixelsPerUnit"}; "width"/"height" are read as well as "w"/"h"; rectangles are pixels from the
    // top-left.
    static SpriteSheetPtr LoadSheet(const std::string& path);
    // One sprite of a sheet by name, or nullptr (logged once).
    static SpritePtr LoadSheetSprite(const std::string& sheetPath, const std::string& name);
    // "<path>.json": {"name", "fps", "frames":[sprite, ...]}; a frame is a sprite path relative to the
    // animation's folder or from the asset root. Frames that do not load are left out (logged).
    static SpriteAnimationPtr LoadAnimation(const std::string& path);
    // Raw text of "<path>.json" (or "<path>.txt"), for layout tables and data records.
    static std::optional<std::string> LoadText(const std::string& path);
    // The parsed "<path>.json"; nullptr when missing or not valid JSON (logged once).
    static std::shared_ptr<const nlohmann::json> LoadJson(const std::string& path);
    // The file of an audio clip, "<path>.wav" (or .ogg); the audio module loads it.
    static std::optional<std::filesystem::path> AudioClipPath(const std::string& path);

    // True when "<path><extension>" exists, without loading or logging (asset checks).
    static bool Exists(const std::string& path, const std::string& extension);
    // The file a resource path names, or nothing when the path is refused.
    static std::optional<std::filesystem::path> Resolve(const std::string& path,
                                                        const std::string& extension);

    // Frees the decoded pixels of the cached pictures last drawn before the given frame of the renderer
    // (drawn at all, and not since); they are decoded again when next needed. Returns the bytes freed.
    static size_t ReleasePicturesDrawnBefore(uint64_t frame);

    // Forgets every cached resource and every reported miss.
    static void Clear();
};

}  // namespace engine
