// gif-synthetic-movie [--kind KIND] FOLDER [COUNT [WIDTH HEIGHT]]: writes a benchmark movie as raw frames for
// gif-encode (frame000.rgba, ...), so the tool's time and memory can be measured on the same pictures.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "EditorMovie.h"
#include "SyntheticMovie.h"

namespace {

// The defaults 45, 256 and 455 are written out here and again in main, so both places have to
// change together. The text goes to stdout for a help request and to stderr after a wrong command
// line.
constexpr const char* kUsage =
    "usage: gif-synthetic-movie [--kind KIND] FOLDER [COUNT [WIDTH HEIGHT]]\n"
    "Writes COUNT frames (default 45) of WIDTH x HEIGHT (default 256 x 455) as FOLDER/frame000.rgba, ...\n"
    "(raw RGBA, bottom row first), the input gif-encode reads.\n"
    "\n"
    "  --kind figure   a figure over a gradient, a few thousand colours a frame (default)\n"
    "  --kind painted  smooth gradients with soft shading, tens of thousands of colours a frame\n"
    "  --kind noisy    the figure under per-pixel grain, about 100,000 colours a frame\n"
    "  --kind editor   captures of the real editor scene (boots the game headless)\n"
    "  -h, --help      this text\n";

}  // namespace

int main(int argc, char** argv) {
    std::string kind = "figure";
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        // A trailing --kind with no value fails the i + 1 test and drops into the next branch,
        // which reports it as an unknown option.
        if (arg == "--kind" && i + 1 < argc) {
            kind = argv[++i];
        } else if (!arg.empty() && arg[0] == '-') {
            std::fprintf(stderr, "gif-synthetic-movie: unknown option %s\n\n%s", argv[i], kUsage);
            return 2;
        } else {
            positional.emplace_back(arg);
        }
    }
    // One, two or four arguments are accepted; three would be a WIDTH without its HEIGHT.
    if (positional.empty() || positional.size() == 3 || positional.size() > 4) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::filesystem::path folder = positional[0];
    // atoi returns 0 for text that does not start with a number, so "abc" is turned away by the
    // check for positive values below.
    const int count = positional.size() > 1 ? std::atoi(positional[1].c_str()) : 45;
    const int width = positional.size() > 3 ? std::atoi(positional[2].c_str()) : 256;
    const int height = positional.size() > 3 ? std::atoi(positional[3].c_str()) : 455;
    if (count <= 0 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "gif-synthetic-movie: COUNT, WIDTH and HEIGHT must be positive\n");
        return 2;
    }

    std::vector<capture::GifFrame> frames;
    if (kind == "figure") {
        frames = synthetic::MakeFigureMovie(width, height, count);
    } else if (kind == "painted") {
        frames = synthetic::MakePaintedMovie(width, height, count);
    } else if (kind == "noisy") {
        frames = synthetic::MakeNoisyMovie(width, height, count);
    } else if (kind == "editor") {
        std::string error;
        // Exit status 1 stands for a failure while working, as here; 2 stands for a wrong command
        // line.
        frames = synthetic::RecordEditorMovie(width, height, count, error);
        if (frames.empty()) {
            std::fprintf(stderr, "gif-synthetic-movie: can't record the editor scene: %s\n", error.c_str());
            return 1;
        }
    } else {
        std::fprintf(stderr, "gif-synthetic-movie: unknown kind \"%s\"\n\n%s", kind.c_str(), kUsage);
        return 2;
    }

    // The folder is made only once the frames exist, so an unknown kind or a failed recording
    // leaves no new folder behind.
    std::filesystem::create_directories(folder);
    for (size_t i = 0; i < frames.size(); ++i) {
        char name[32];
        // Three digits keep the names in frame order up to 999: frame 7 becomes frame007.rgba.
        // Longer numbers are written in full, and frame1000.rgba would sort before frame101.rgba.
        std::snprintf(name, sizeof name, "frame%03zu.rgba", i);
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(frames[i].Data.data()),
                  static_cast<std::streamsize>(frames[i].Data.size()));
        // This also catches a file that could not be opened, since writing to such a stream puts
        // it in a failed state.
        if (!out) {
            std::fprintf(stderr, "gif-synthetic-movie: can't write %s\n", (folder / name).c_str());
            return 1;
        }
    }
    return 0;
}
