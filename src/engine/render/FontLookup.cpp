// Where the game's font files are: a set path, else PELORA_FONT, else fontconfig's match for the family; and
// the symbol font that draws what the main font lacks (emoji), else PELORA_SYMBOL_FONT.
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <filesystem>

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr const char* kFamily = "WenQuanYi Micro Hei";
// Emoji and symbols the main font lacks (monochrome outlines, drawn in the text's colour).
constexpr const char* kSymbolFamily = "Symbola";

std::string& FontOverride() {
    static std::string path;
    return path;
}

std::string MatchFamily(const char* family, bool warn = true) {
    // A configuration of our own, destroyed after the query, so nothing of fontconfig stays allocated.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    std::string file, matched;
    if (FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family))) {
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* value = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch && value)
                file = reinterpret_cast<const char*>(value);
            if (FcPatternGetString(match, FC_FAMILY, 0, &value) == FcResultMatch && value)
                matched = reinterpret_cast<const char*>(value);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    // fontconfig always answers with something; another family may lack Hangul or kana.
    if (warn && !file.empty() && matched != family)
        Log::Warning("Renderer: \"" + std::string(family) + "\" is not installed; texts use \"" + matched +
                     "\" (" + file + ")");
    return file;
}

}  // namespace

void Renderer::SetFontPath(std::string path) {
    FontOverride() = std::move(path);
}

std::string Renderer::ResolveSymbolFontPath() {
    if (const char* env = std::getenv("PELORA_SYMBOL_FONT")) return env;  // empty: no symbol font
    std::string file = MatchFamily(kSymbolFamily, /*warn=*/false);
    return std::filesystem::path(file).filename().string().find("Symbola") != std::string::npos
               ? file
               : std::string();
}

std::string Renderer::ResolveFontPath() {
    if (!FontOverride().empty()) return FontOverride();
    if (const char* env = std::getenv("PELORA_FONT"); env && *env) return env;
    return MatchFamily(kFamily);
}

}  // namespace engine
