// Where the game's font files are in the browser build: the page has no fontconfig, so the two fonts travel
// in the page's data at fixed paths (scripts/web/build.sh packs them): a set path first, then these.
#include <filesystem>

#include "engine/log/Log.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr const char* kMainFont = "/fonts/wqy-microhei.ttc";
constexpr const char* kSymbolFont = "/fonts/Symbola.ttf";  // emoji and symbols the main font lacks

std::string& FontOverride() {
    static std::string path;
    return path;
}

}  // namespace

void Renderer::SetFontPath(std::string path) {
    FontOverride() = std::move(path);
}

std::string Renderer::ResolveSymbolFontPath() {
    std::error_code ec;
    return std::filesystem::is_regular_file(kSymbolFont, ec) ? kSymbolFont : std::string();
}

std::string Renderer::ResolveFontPath() {
    if (!FontOverride().empty()) return FontOverride();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(kMainFont, ec))
        Log::Error(std::string("Renderer: no font at ") + kMainFont);
    return kMainFont;
}

}  // namespace engine
