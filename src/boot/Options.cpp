/*
 * Turns the command line into an Options value, or into a message naming the option that was
 * wrong. ParseOptions walks the arguments from left to right and stops at the first fault, so a
 * caller gets either complete options or one error. Whether a named folder, file or scene exists
 * is not checked here. An option given twice keeps its last value.
 */
#include "boot/Options.h"

#include <charconv>
#include <string_view>

namespace boot {
namespace {

// "none" or a comma-separated list of http and https addresses.
bool ReadEndpoints(std::string_view list, std::vector<std::string>& out) {
    out.clear();
    if (list == "none") return true;
    while (!list.empty()) {
        const size_t comma = list.find(',');
        // Without a further comma, comma is npos and substr takes the rest of the list. An empty
        // item between two commas has no scheme and is refused below.
        const std::string_view url = list.substr(0, comma);
        if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
        out.emplace_back(url);
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        // A comma at the very end leaves an empty list, which would otherwise end the loop as a
        // success.
        if (comma != std::string_view::npos && list.empty()) return false;
    }
    // False for an empty argument: asking no address has to be spelled "none".
    return !out.empty();
}

}  // namespace

const char* UsageText() {
    return "Usage: pelora-story [options]\n"
           "  --help                 show this help and exit\n"
           "  --version              show the version and exit\n"
           "  --data-dir DIR         keep preferences, saves, pictures and movies under DIR\n"
           "  --assets DIR           read the asset pack from DIR\n"
           "  --dev                  development behaviour (logging on, local debug switches)\n"
           "  --headless             no window and no sound device (software renderer)\n"
           "  --frames N             run N frames, then quit\n"
           "  --fps N                headless frame clock (default 60)\n"
           "  --scene NAME           start in scene NAME (\"01.Intro\", the default, \"02.Main\", "
           "\"03.Loading\",\n"
           "                         \"04.Game\")\n"
           "  --screenshot FILE.png  write the last frame as PNG\n"
           "  --script FILE          replay player actions and checks from FILE\n"
           "  --check-assets         check the asset pack for missing resources and exit\n"
           "  --time-endpoints LIST  ask these web addresses (comma-separated) for the date instead of the\n"
           "                         pack's setting; \"none\" asks nothing\n";
}

std::variant<Options, OptionsError> ParseOptions(int argc, const char* const* argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it as an option. Whatever stands there is taken: "--scene --dev" names a scene
        // "--dev".
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        // The number must fill the whole argument and be at least min: "12x" leaves p before the
        // end, from_chars takes no leading plus, and a number too large for int sets ec.
        auto number = [&](int& out, int min) -> bool {
            std::string s;
            if (!value(s)) return false;
            auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
            return ec == std::errc() && p == s.data() + s.size() && out >= min;
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--check-assets") {
            o.checkAssets = true;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir) || o.dataDir.empty()) return OptionsError{"--data-dir needs a folder"};
        } else if (a == "--assets") {
            if (!value(o.assetDir) || o.assetDir.empty()) return OptionsError{"--assets needs a folder"};
        } else if (a == "--frames") {
            if (!number(o.frames, 0))
                return OptionsError{"--frames needs a whole number of frames (0 or more)"};
        } else if (a == "--fps") {
            if (!number(o.fps, 1))
                return OptionsError{"--fps needs a whole number of frames per second (1 or more)"};
        } else if (a == "--scene") {
            if (!value(o.scene) || o.scene.empty()) return OptionsError{"--scene needs a scene name"};
            // Set even when the name equals the default, so "--scene 01.Intro" can be told from no
            // --scene.
            o.sceneGiven = true;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty())
                return OptionsError{"--screenshot needs a file name"};
        } else if (a == "--script") {
            if (!value(o.script) || o.script.empty()) return OptionsError{"--script needs a file name"};
        } else if (a == "--time-endpoints") {
            std::string list;
            std::vector<std::string> urls;
            if (!value(list) || !ReadEndpoints(list, urls))
                return OptionsError{"--time-endpoints needs \"none\" or web addresses separated by commas"};
            // "none" stores an empty list, which is not the same as leaving timeEndpoints unset:
            // unset keeps the pack's setting.
            o.timeEndpoints = std::move(urls);
        } else {
            return OptionsError{"unknown option \"" + std::string(a) + "\" (see --help)"};
        }
    }
    return o;
}

}  // namespace boot
