#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace boot {

// The game binary's command line.
struct Options {
    bool help = false;
    bool version = false;
    std::string dataDir;   // --data-dir: persistent data path and shared-storage root
    std::string assetDir;  // --assets
    bool dev = false;      // --dev: development behaviour ("Editor" platform kind)
    bool headless = false;
    int frames = -1;  // --frames N: run N frames, then quit (-1: until quit)
    int fps = 60;     // --fps N: the headless frame clock
    std::string scene = "01.Intro";
    bool sceneGiven = false;
    std::string screenshot;  // --screenshot FILE.png
    std::string script;      // --script FILE
    bool checkAssets = false;
    // --time-endpoints LIST: the time endpoints instead of the pack's setting (empty: no request is sent).
    std::optional<std::vector<std::string>> timeEndpoints;
};

struct OptionsError {
    std::string message;
};

std::variant<Options, OptionsError> ParseOptions(int argc, const char* const* argv);
const char* UsageText();

}  // namespace boot
