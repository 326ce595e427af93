/*
 * Turns resource paths into files below the asset root, and those files into sprites, sheets,
 * animations, JSON documents and texts held in one cache with a map for each kind. A cached loader
 * looks in its map first; on a miss it builds the resource, reports a failure once and stores the
 * outcome, null included. The Quiet helpers return null and a reason, so the caller decides
 * whether a failure is worth logging. File names pass through Resolve, so a refused path reaches
 * no file. Pictures are only opened here; their pixels are decoded when first needed and can be
 * released again by frame number.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/Services.h"
#include "engine/log/Log.h"
#include "engine/render/TextureData.h"

namespace engine {

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// Caches hold nullptr for resources found missing, so a miss is answered (and reported) once.
struct Cache {
    fs::path root = "assets";
    std::unordered_map<std::string, SpritePtr> sprites;
    std::unordered_map<std::string, SpriteSheetPtr> sheets;
    std::unordered_map<std::string, SpriteAnimationPtr> animations;
    std::unordered_map<std::string, std::shared_ptr<const json>> documents;
    // The pointer tells a missing text (null) from an empty file (a pointer to an empty string).
    std::unordered_map<std::string, std::shared_ptr<const std::string>> texts;
    // Keys of the misses already logged. It matters most for sheet sprites, animation frames and
    // audio clips, whose misses are not stored in a map.
    std::unordered_set<std::string> reported;
};

// The resources' piece of the engine's services object.
Cache& C() {
    return Services::Get().Of<Cache>(Services::Piece::Resources);
}

// The key joins kind and path, so one path missing both as a sprite and as a sheet gives two
// messages, while a repeat of either gives none until Clear.
void ReportOnce(const std::string& kind, const std::string& path, const std::string& detail) {
    if (!C().reported.insert(kind + '\n' + path).second) return;
    Log::Error("Resources: missing " + kind + " \"" + path + "\"" +
               (detail.empty() ? "" : " (" + detail + ")"));
}

// Decides on the text of the path alone, without touching the disk. An empty path is refused too,
// since it would name a file made of the extension only.
bool SafePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos)
        return false;
    // Compares whole path components: "a/../b" is refused, while "a..b" passes because its dots
    // are part of a name.
    for (const auto& part : fs::path(path))
        if (part == "..") return false;
    return true;
}

// Reads in binary, so the bytes arrive without newline translation. Nothing is returned when the
// file does not open; an empty file gives an empty string.
std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The order of keys is their priority, and a key whose value is not a number is passed over:
// {"w":"12","width":12} read with {"w","width"} gives 12.
float Number(const json& j, std::initializer_list<const char*> keys, float fallback) {
    for (const char* k : keys)
        if (auto it = j.find(k); it != j.end() && it->is_number()) return it->get<float>();
    return fallback;
}

// Parent and LastPart split at the last slash: "UI/UI/005" gives "UI/UI" and "005". Without a
// slash the parent is empty and the last part is the whole path.
std::string Parent(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string LastPart(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Goes past the documents map, so sheets and animations parse their own file and leave no document
// behind. why may be null when the caller does not need the reason.
std::shared_ptr<const json> ParseJsonQuiet(const std::string& path, std::string* why) {
    auto file = Resources::Resolve(path, ".json");
    if (!file) {
        if (why) *why = "refused path";
        return nullptr;
    }
    auto text = ReadFile(*file);
    if (!text) {
        if (why) *why = file->string();
        return nullptr;
    }
    // With exceptions turned off, bad input comes back as a discarded value, which has to be
    // tested before use.
    json j = json::parse(*text, nullptr, false);
    if (j.is_discarded()) {
        if (why) *why = "not valid JSON: " + file->string();
        return nullptr;
    }
    return std::make_shared<const json>(std::move(j));
}

SpriteSheetPtr LoadSheetQuiet(const std::string& path, std::string* why);

// Looks for a picture file first and for a sheet's sprite second. In the second case the sheet's
// own Sprite object is returned, not a copy.
SpritePtr LoadSpriteQuiet(const std::string& path, std::string* why) {
    auto file = Resources::Resolve(path, ".png");
    if (!file) {
        if (why) *why = "refused path";
        return nullptr;
    }
    std::error_code ec;
    // A picture that exists but does not open ends the search here; the sheet is not tried in its
    // place. With the error code a failed file query counts as absent instead of throwing.
    if (fs::exists(*file, ec)) {
        std::string error;
        auto texture = OpenTextureFile(*file, &error);
        if (!texture) {
            if (why) *why = file->string() + ": " + error;
            return nullptr;
        }
        auto s = std::make_shared<Sprite>();
        s->name = LastPart(path);
        s->texture = texture;
        s->width = texture->Width();
        s->height = texture->Height();
        return s;
    }
    // A sprite of a sheet, addressed as "<sheet path>/<sprite name>".
    const std::string sheetPath = Parent(path);
    // The probe comes first because LoadSheet logs and caches a miss, which would be noise for a
    // parent folder that was never a sheet.
    if (!sheetPath.empty() && Resources::Exists(sheetPath, ".json")) {
        if (auto sheet = Resources::LoadSheet(sheetPath))
            if (auto s = sheet->Find(LastPart(path))) return s;
    }
    if (why) *why = file->string();
    return nullptr;
}

SpriteSheetPtr LoadSheetQuiet(const std::string& path, std::string* why) {
    auto doc = ParseJsonQuiet(path, why);
    if (!doc) return nullptr;
    const json& j = *doc;
    auto sprites = j.find("sprites");
    if (sprites == j.end() || !sprites->is_array()) {
        if (why) *why = "no \"sprites\" list in " + path + ".json";
        return nullptr;
    }
    // The picture is "<path>.png" unless the list names another file of the same folder.
    std::string imagePath = path;
    if (auto img = j.find("image"); img != j.end() && img->is_string()) {
        // Only the stem is kept, so folders and extension in the entry are dropped: for sheet
        // "UI/UI" the image "other/atlas.png" becomes "UI/atlas", and ".png" is added below.
        const std::string name = fs::path(img->get<std::string>()).stem().string();
        if (!name.empty() && name != "..")
            imagePath = (Parent(path).empty() ? "" : Parent(path) + "/") + name;
    }
    auto file = Resources::Resolve(imagePath, ".png");
    std::string error;
    // One texture is shared by all sprites of the sheet, so its pixels are decoded for the whole
    // sheet and not per sprite.
    auto texture = file ? OpenTextureFile(*file, &error) : nullptr;
    if (!texture) {
        if (why) *why = (file ? file->string() : imagePath) + (error.empty() ? "" : ": " + error);
        return nullptr;
    }
    const float ppu = Number(j, {"pixelsPerUnit"}, 1);
    auto sheet = std::make_shared<SpriteSheet>();
    sheet->path = path;
    for (const auto& e : *sprites) {
        if (!e.is_object()) continue;
        auto s = std::make_shared<Sprite>();
        if (auto n = e.find("name"); n != e.end() && n->is_string()) s->name = n->get<std::string>();
        s->texture = texture;
        s->x = static_cast<int>(Number(e, {"x"}, 0));
        s->y = static_cast<int>(Number(e, {"y"}, 0));
        s->width = static_cast<int>(Number(e, {"w", "width"}, 0));
        s->height = static_cast<int>(Number(e, {"h", "height"}, 0));
        // The sprite's own value wins over the sheet's, which is 1 when not given; zero or less
        // from either becomes 1.
        s->pixelsPerUnit = Number(e, {"pixelsPerUnit"}, ppu);
        if (s->pixelsPerUnit <= 0) s->pixelsPerUnit = 1;
        // A list counts only with exactly four entries, in the order left, bottom, right, top. In
        // an object, a side left out is 0.
        if (auto b = e.find("border"); b != e.end()) {
            if (b->is_array() && b->size() == 4 && (*b)[0].is_number()) {
                s->borderLeft = (*b)[0].get<float>();
                s->borderBottom = (*b)[1].get<float>();
                s->borderRight = (*b)[2].get<float>();
                s->borderTop = (*b)[3].get<float>();
            } else if (b->is_object()) {
                s->borderLeft = Number(*b, {"left", "l"}, 0);
                s->borderBottom = Number(*b, {"bottom", "b"}, 0);
                s->borderRight = Number(*b, {"right", "r"}, 0);
                s->borderTop = Number(*b, {"top", "t"}, 0);
            }
        }
        // A rectangle outside the picture is cut to it; an empty one is dropped.
        const int x0 = std::clamp(s->x, 0, texture->Width()), y0 = std::clamp(s->y, 0, texture->Height());
        // The far edges must be computed before x and y are overwritten. In a picture 64 wide, x =
        // -4 with width 10 gives edges 0 and 6, so width 6; x = 60 with width 10 gives 60 and 64,
        // so width 4.
        const int x1 = std::clamp(s->x + s->width, 0, texture->Width());
        const int y1 = std::clamp(s->y + s->height, 0, texture->Height());
        if (x1 - x0 != s->width || y1 - y0 != s->height)
            Log::Warning("Resources: sprite \"" + s->name + "\" of sheet \"" + path +
                         "\" lies outside its picture");
        s->x = x0;
        s->y = y0;
        s->width = x1 - x0;
        s->height = y1 - y0;
        // A missing size reads as 0 and ends here. When the position lies inside the picture, the
        // cut changes nothing, so such an entry goes without a warning.
        if (s->width <= 0 || s->height <= 0) continue;
        sheet->sprites.push_back(std::move(s));
    }
    return sheet;
}

}  // namespace

// Entries are keyed by resource path and not by file, so those of the old root would answer for
// the new one; hence the clearing.
void Resources::SetAssetRoot(fs::path dir) {
    if (dir != C().root) Clear();
    C().root = std::move(dir);
}

const fs::path& Resources::AssetRoot() {
    return C().root;
}

// Says nothing about whether the file exists. The extension is appended, not replaced: "a/b.c"
// with ".png" names "a/b.c.png".
std::optional<fs::path> Resources::Resolve(const std::string& path, const std::string& extension) {
    if (!SafePath(path)) return std::nullopt;
    return C().root / (path + extension);
}

bool Resources::Exists(const std::string& path, const std::string& extension) {
    auto file = Resolve(path, extension);
    std::error_code ec;
    return file && fs::is_regular_file(*file, ec);
}

// A sprite found through a sheet gets an entry here under its full path as well, so the next
// request skips the sheet.
SpritePtr Resources::LoadSprite(const std::string& path) {
    auto& cache = C().sprites;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::string why;
    SpritePtr s = LoadSpriteQuiet(path, &why);
    if (!s) ReportOnce("sprite", path, why);
    cache.emplace(path, s);
    return s;
}

SpriteSheetPtr Resources::LoadSheet(const std::string& path) {
    auto& cache = C().sheets;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::string why;
    SpriteSheetPtr s = LoadSheetQuiet(path, &why);
    if (!s) ReportOnce("sheet", path, why);
    cache.emplace(path, s);
    return s;
}

// A sheet that fails to load was already reported by LoadSheet, so only an unknown name is
// reported here.
SpritePtr Resources::LoadSheetSprite(const std::string& sheetPath, const std::string& name) {
    auto sheet = LoadSheet(sheetPath);
    if (!sheet) return nullptr;
    if (auto s = sheet->Find(name)) return s;
    ReportOnce("sprite", sheetPath + "/" + name, "no sprite of that name in the sheet");
    return nullptr;
}

SpriteAnimationPtr Resources::LoadAnimation(const std::string& path) {
    auto& cache = C().animations;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::string why;
    SpriteAnimationPtr result;
    if (auto doc = ParseJsonQuiet(path, &why)) {
        const json& j = *doc;
        auto anim = std::make_shared<SpriteAnimation>();
        anim->name = LastPart(path);
        if (auto n = j.find("name"); n != j.end() && n->is_string()) anim->name = n->get<std::string>();
        // Eight frames per second when none of the keys holds a number.
        anim->framesPerSecond = Number(j, {"fps", "framesPerSecond", "frameRate"}, 8);
        std::string sheet;
        if (auto s = j.find("sheet"); s != j.end() && s->is_string()) sheet = s->get<std::string>();
        const std::string folder = Parent(path);
        if (auto frames = j.find("frames"); frames != j.end() && frames->is_array()) {
            for (const auto& f : *frames) {
                std::string name;
                if (f.is_string()) name = f.get<std::string>();
                // For an object, the first of these keys holding a non-empty string names the
                // frame; a frame left without a name is skipped unreported.
                for (const char* k : {"sprite", "path", "name"})
                    if (name.empty() && f.is_object() && f.contains(k) && f[k].is_string())
                        name = f[k].get<std::string>();
                if (name.empty()) continue;
                SpritePtr sprite;
                // With a sheet given, every frame is looked up in it by name and the folder search
                // below is not used.
                if (!sheet.empty()) {
                    sprite = LoadSheetSprite(sheet, name);
                } else {
                    // Relative to the animation's folder first, then from the asset root.
                    const std::string local = folder.empty() ? name : folder + "/" + name;
                    // A slash in the name turns the order round. For animation "Anim/run", frame
                    // "r1" tries "Anim/r1" and then "r1", while "Images/r1" tries "Images/r1" and
                    // then "Anim/Images/r1".
                    const bool rooted = name.find('/') != std::string::npos;
                    for (const std::string& candidate :
                         rooted ? std::vector{name, local} : std::vector{local, name}) {
                        if (auto it = C().sprites.find(candidate); it != C().sprites.end() && it->second) {
                            sprite = it->second;
                            break;
                        }
                        // Missing the first candidate is normal, so no reason is asked for and the
                        // miss is not cached; only a frame that fails under both is reported.
                        if ((sprite = LoadSpriteQuiet(candidate, nullptr))) {
                            C().sprites.emplace(candidate, sprite);
                            break;
                        }
                    }
                    if (!sprite) ReportOnce("animation frame", path + ": " + name, "");
                }
                // A frame that does not load shortens the animation; no gap is left in its place.
                if (sprite) anim->frames.push_back(std::move(sprite));
            }
        }
        if (anim->frames.empty())
            why = "no frame of it loads";
        else
            result = std::move(anim);
    }
    if (!result) ReportOnce("animation", path, why);
    cache.emplace(path, result);
    return result;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto& cache = C().texts;
    auto it = cache.find(path);
    if (it == cache.end()) {
        std::shared_ptr<const std::string> text;
        for (const char* ext : {".json", ".txt"}) {
            auto file = Resolve(path, ext);
            // The path itself was refused, which no other extension would change.
            if (!file) break;
            if (auto t = ReadFile(*file)) {
                text = std::make_shared<const std::string>(std::move(*t));
                break;
            }
        }
        if (!text) ReportOnce("text", path, "");
        it = cache.emplace(path, text).first;
    }
    if (!it->second) return std::nullopt;
    return *it->second;
}

std::shared_ptr<const json> Resources::LoadJson(const std::string& path) {
    auto& cache = C().documents;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::string why;
    auto doc = ParseJsonQuiet(path, &why);
    if (!doc) ReportOnce("data", path, why);
    cache.emplace(path, doc);
    return doc;
}

// Nothing is cached, so each call probes the disk and a clip added later is found without Clear.
// The .wav wins when both files exist.
std::optional<fs::path> Resources::AudioClipPath(const std::string& path) {
    for (const char* ext : {".wav", ".ogg"})
        if (Exists(path, ext)) return Resolve(path, ext);
    ReportOnce("audio clip", path, Resolve(path, ".wav") ? Resolve(path, ".wav")->string() : "refused path");
    return std::nullopt;
}

// Must not run while a frame is being composed, since ReleasePixels frees what drawing reads.
size_t Resources::ReleasePicturesDrawnBefore(uint64_t frame) {
    size_t freed = 0;
    auto release = [&](const SpritePtr& s) {
        if (!s || !s->texture) return;
        const TextureData& t = *s->texture;
        // Taken before the release, which frees the very pixels it measures.
        const size_t bytes = t.DecodedBytes();
        // Pictures never drawn (0) are kept, so one decoded ahead of its first use stays. With
        // frame 100, a picture last drawn in 99 is released and one drawn in 100 is not.
        if (t.LastDrawn() != 0 && t.LastDrawn() < frame && t.ReleasePixels()) freed += bytes;
    };
    // All three maps are walked because a sprite reached only through a sheet or an animation has
    // no entry in the sprite map.
    for (const auto& [path, sprite] : C().sprites) release(sprite);
    for (const auto& [path, sheet] : C().sheets)
        if (sheet)
            for (const SpritePtr& s : sheet->sprites) release(s);
    for (const auto& [path, animation] : C().animations)
        if (animation)
            for (const SpritePtr& s : animation->frames) release(s);
    return freed;
}

// The asset root stays. Resources still held elsewhere live on through their shared pointers, but
// a new request loads a separate object, and ReleasePicturesDrawnBefore no longer reaches the old
// ones.
void Resources::Clear() {
    Cache& c = C();
    c.sprites.clear();
    c.sheets.clear();
    c.animations.clear();
    c.documents.clear();
    c.texts.clear();
    c.reported.clear();
}

}  // namespace engine
