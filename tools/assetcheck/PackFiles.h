// The files behind resource paths in an asset folder, and the fixed resources every pack holds.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace assetcheck {

// File rules: a sprite or a table path names "<dir>/<path>.png" or ".json"; a sheet is "<path>.png" plus
// "<path>.json" (its named rectangles); an animation is "<path>.json" whose frames are sprites of the same
// folder; an audio clip is "<path>.wav".
std::filesystem::path SpriteFile(const std::filesystem::path& dir, std::string_view path);
std::filesystem::path JsonFile(const std::filesystem::path& dir, std::string_view path);
std::filesystem::path AudioFile(const std::filesystem::path& dir, std::string_view path);
// The folder part of a resource path ("ImagesAni/E" of "ImagesAni/E/E0011B").
std::string FolderOf(std::string_view path);

inline constexpr std::array<std::string_view, 2> kMusic = {"Music/Main", "Music/Game"};
// The sound-effect clips, in the order of the sound-effect player (click, game start, delete, warning,
// camera).
inline constexpr std::array<std::string_view, 5> kSounds = {"Sounds/Click", "Sounds/Game", "Sounds/Delete",
                                                            "Sounds/Warning", "Sounds/Camera"};
inline constexpr int kTutorialPages = 11;
std::string TutorialPath(int page);  // "Tutorial/T1" ... "Tutorial/T11"

// A sheet's sprites in order, read from "<path>.json": names and rectangles (pixels of the sheet picture,
// "x", "y", "w" or "width", "h" or "height"). Empty with `error` set when unreadable.
struct SheetRect {
    double x = 0, y = 0, width = 0, height = 0;
};
struct SheetNames {
    std::vector<std::string> names;
    std::vector<SheetRect> rects;
    std::string error;
};
SheetNames ReadSheetNames(const std::filesystem::path& dir, std::string_view path);

// An animation's frame sprite names and its frame rate ("fps", "framesPerSecond" or "frameRate"; 8 when
// none is given, as the game reads it), read from "<path>.json".
struct AnimationFrames {
    std::vector<std::string> frames;
    double framesPerSecond = 8;
    std::string error;
};
AnimationFrames ReadAnimationFrames(const std::filesystem::path& dir, std::string_view path);

}  // namespace assetcheck
