/*
 * Turns resource paths into file names and reads the two kinds of JSON list, sheets and
 * animations, into plain structs. Both readers go through ReadJson and report failure in the
 * result's error text, so a caller has to look at that before using the lists. Values are passed
 * on without a range check, which is left to the caller.
 */
#include "assetcheck/PackFiles.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

namespace assetcheck {
namespace fs = std::filesystem;

namespace {

bool ReadJson(const fs::path& file, nlohmann::json& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string();
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    // With exceptions switched off, bad JSON comes back as a discarded value, which the next test
    // turns into an error text.
    out = nlohmann::json::parse(ss.str(), nullptr, false);
    if (out.is_discarded()) {
        error = "not valid JSON: " + file.string();
        return false;
    }
    return true;
}

// The first of the keys that holds a number; NaN when one holds something else.
double Number(const nlohmann::json& j, std::initializer_list<const char*> keys, double fallback) {
    // The first key present decides: with "w" as the text "10" and "width" as 20 the result is
    // NaN, not 20. The fallback serves only when no key is there.
    for (const char* k : keys) {
        auto it = j.find(k);
        if (it == j.end()) continue;
        return it->is_number() ? it->get<double>() : std::numeric_limits<double>::quiet_NaN();
    }
    return fallback;
}

}  // namespace

fs::path SpriteFile(const fs::path& dir, std::string_view path) {
    // The ending is appended to the text, so a dot within the name survives: "a.b" gives
    // "a.b.png".
    return dir / (std::string(path) + ".png");
}
fs::path JsonFile(const fs::path& dir, std::string_view path) {
    return dir / (std::string(path) + ".json");
}
fs::path AudioFile(const fs::path& dir, std::string_view path) {
    return dir / (std::string(path) + ".wav");
}

std::string FolderOf(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

std::string TutorialPath(int page) {
    return "Tutorial/T" + std::to_string(page);
}

SheetNames ReadSheetNames(const fs::path& dir, std::string_view path) {
    SheetNames out;
    nlohmann::json doc;
    if (!ReadJson(JsonFile(dir, path), doc, out.error)) return out;
    if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        out.error = "sheet has no \"sprites\" list";
        return out;
    }
    for (const auto& s : doc["sprites"]) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
            out.error = "sheet sprite without a name";
            out.names.clear();
            return out;
        }
        out.names.push_back(s["name"].get<std::string>());
        // An absent x or y is a valid 0, but an absent width or height also becomes 0, which the
        // sheet check then rejects.
        out.rects.push_back({Number(s, {"x"}, 0), Number(s, {"y"}, 0), Number(s, {"w", "width"}, 0),
                             Number(s, {"h", "height"}, 0)});
    }
    return out;
}

AnimationFrames ReadAnimationFrames(const fs::path& dir, std::string_view path) {
    AnimationFrames out;
    nlohmann::json doc;
    if (!ReadJson(JsonFile(dir, path), doc, out.error)) return out;
    // An empty list is refused as well, so a result without an error has at least one frame.
    if (!doc.is_object() || !doc.contains("frames") || !doc["frames"].is_array() || doc["frames"].empty()) {
        out.error = "animation has no \"frames\" list";
        return out;
    }
    for (const auto& f : doc["frames"]) {
        if (!f.is_string()) {
            out.error = "animation frame is not a sprite name";
            out.frames.clear();
            return out;
        }
        out.frames.push_back(f.get<std::string>());
    }
    out.framesPerSecond = Number(doc, {"fps", "framesPerSecond", "frameRate"}, 8);
    return out;
}

}  // namespace assetcheck
