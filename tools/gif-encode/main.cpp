// gif-encode [options] FOLDER: encodes FOLDER/frame000.rgba, frame001.rgba, ... into one animated GIF with
// the game's own encoder, so a movie can be made (and compared byte for byte) outside the game.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "RawFrames.h"
#include "base/UsableCores.h"
#include "capture/gif/GifEncoder.h"

namespace {

// The 256 x 455 default is repeated from Options, so change both together. The other numeric
// defaults are not set in this program but come from GifSettings.
constexpr const char* kUsage =
    "usage: gif-encode [options] FOLDER\n"
    "Encodes FOLDER/frame000.rgba, frame001.rgba, ... (raw RGBA, 8 bits a channel, bottom row first)\n"
    "into one animated GIF.\n"
    "\n"
    "  -o FILE                       the GIF to write (required)\n"
    "  --width N, --height N         frame size in pixels (default 256 x 455)\n"
    "  --count N                     number of frames (default: every frame file present from frame000)\n"
    "  --repeat N                    loop count: -1 no looping block, 0 forever (default 0)\n"
    "  --quality N                   quantiser sampling factor 1..100, larger is faster (default 70)\n"
    "  --delay-ms N                  delay of every frame in milliseconds (default 67)\n"
    "  --frames-per-color-sample N   0: a palette per frame; n: one palette from every n-th frame (default "
    "6)\n"
    "  --watermark FILE.rgba         picture blended into the bottom-right corner, with\n"
    "  --watermark-width N --watermark-height N\n"
    "  --threads N                   0 = one per core (default), 1 = a single thread\n"
    "  --portable                    the portable palette lookup even where the processor has AVX2\n"
    "                                (the same bytes; also PELORA_GIF_PORTABLE=1)\n"
    "  -v, --verbose                 also print where the time went\n"
    "  -q, --quiet                   print nothing on success\n"
    "  -h, --help                    this text\n";

// Returns the exit code as well as printing, so that main can end with `return Fail(...)`. Command
// line errors also exit with 2.
int Fail(const std::string& message) {
    std::fprintf(stderr, "gif-encode: %s\n", message.c_str());
    return 2;
}

// Accepts a decimal number only if it fills the whole text: "12x" stops at the x and is refused.
// Empty text is refused first, because strtol would read it as 0 with nothing left over.
std::optional<int32_t> ParseInt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const std::string copy(text);
    errno = 0;
    const long value = std::strtol(copy.c_str(), &end, 10);
    // errno catches values too large for long; the explicit limits matter where long is 64 bits
    // wide and would hold more than int32_t.
    if (errno != 0 || *end != '\0' || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

// What the command line asks for. An empty `count` means the frames in the folder are to be
// counted, and a watermark side of 0 means it was not given.
struct Options {
    std::string folder;
    std::string output;
    int32_t width = 256;
    int32_t height = 455;
    std::optional<int32_t> count;
    capture::GifSettings settings;
    std::string watermarkPath;
    int32_t watermarkWidth = 0;
    int32_t watermarkHeight = 0;
    bool quiet = false;
    bool verbose = false;
};

// Returns an error text, or nothing when the command line is good.
std::optional<std::string> ParseArguments(int argc, char** argv, Options& options, bool& help) {
    // One row per numeric option: where its value goes and the inclusive range it must lie in. A
    // new numeric option needs only a row here and a line in the usage text.
    struct IntOption {
        const char* name;
        int32_t* target;
        int32_t min;
        int32_t max;
    };
    // Stays -1 unless --count is given; the table needs a plain int32_t to write to, so the value
    // moves into the optional after the loop.
    int32_t count = -1;
    // 65535 is the largest value of GIF's 16-bit size and loop fields. GIF stores delays in
    // hundredths of a second, also in 16 bits, which makes 655350 ms the longest delay.
    const IntOption ints[] = {
        {"--width", &options.width, 1, 65535},
        {"--height", &options.height, 1, 65535},
        {"--count", &count, 1, 100000},
        {"--repeat", &options.settings.Repeat, -1, 65535},
        {"--quality", &options.settings.Quality, 1, 100},
        {"--delay-ms", &options.settings.DelayMs, 0, 655350},
        {"--frames-per-color-sample", &options.settings.FramesPerColorSample, 0, 100000},
        {"--watermark-width", &options.watermarkWidth, 1, 65535},
        {"--watermark-height", &options.watermarkHeight, 1, 65535},
        {"--threads", &options.settings.Threads, 0, 1024},
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            // Help ends parsing at once, so a missing FOLDER or -o is not reported, though a
            // mistake in an earlier argument still is.
            help = true;
            return std::nullopt;
        }
        if (arg == "-q" || arg == "--quiet") {
            options.quiet = true;
            continue;
        }
        if (arg == "-v" || arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (arg == "--portable") {
            options.settings.Kernel = capture::Kernel::Portable;
            continue;
        }
        const IntOption* match = nullptr;
        for (const auto& option : ints) {
            if (arg == option.name) match = &option;
        }
        const bool takesText = arg == "-o" || arg == "--watermark";
        if (match != nullptr || takesText) {
            if (i + 1 >= argc) return std::string(arg) + " needs a value";
            // The next argument is taken as the value even if it starts with a dash; otherwise
            // "--repeat -1" could not be written. If an option is repeated, the last value wins.
            const std::string_view value = argv[++i];
            if (takesText) {
                (arg == "-o" ? options.output : options.watermarkPath) = value;
                continue;
            }
            const auto number = ParseInt(value);
            if (!number || *number < match->min || *number > match->max) {
                return std::string(arg) + " takes a whole number from " + std::to_string(match->min) +
                       " to " + std::to_string(match->max) + ", not \"" + std::string(value) + "\"";
            }
            *match->target = *number;
            continue;
        }
        if (!arg.empty() && arg[0] == '-') return "unknown option " + std::string(arg);
        if (!options.folder.empty()) return "only one FOLDER may be given";
        options.folder = arg;
    }
    if (count > 0) options.count = count;
    if (options.folder.empty()) return std::string("no FOLDER given");
    if (options.output.empty()) return std::string("no output file given (-o FILE)");
    // The table only accepts sides from 1 up, so 0 here surely means "not given". The picture and
    // both of its sides must come together, since the raw file cannot tell its own size.
    const bool sized = options.watermarkWidth > 0 || options.watermarkHeight > 0;
    if (options.watermarkPath.empty() && sized)
        return std::string("--watermark-width/height need --watermark");
    if (!options.watermarkPath.empty() && (options.watermarkWidth == 0 || options.watermarkHeight == 0)) {
        return std::string("--watermark needs --watermark-width and --watermark-height");
    }
    return std::nullopt;
}

// Where the time went; with several threads, mapping and compressing are summed over them.
void PrintTimings(const capture::GifTimings& timings, double readingMs, int32_t frames,
                  const capture::GifSettings& settings) {
    // 0 threads stands for one per usable core, and the number shown is capped by the frames: 8
    // threads for 3 frames is printed as 3.
    const int32_t threads = std::min(settings.Threads > 0 ? settings.Threads : base::UsableCores(), frames);
    // AVX2 is named only if the settings ask for it and the processor has it; --portable changes
    // the setting and so the text.
    const bool avx2 = settings.Kernel == capture::Kernel::Avx2 && capture::Avx2Available();
    std::printf("  reading frames %9.1f ms\n", readingMs);
    std::printf("  learning       %9.1f ms\n", timings.LearningMs);
    std::printf("  mapping        %9.1f ms\n", timings.MappingMs);
    std::printf("  compressing    %9.1f ms\n", timings.CompressingMs);
    std::printf("  writing        %9.1f ms\n", timings.WritingMs);
    std::printf("  %d coding thread%s%s, %s palette lookup\n", threads, threads == 1 ? "" : "s",
                threads == 1 ? "" : " (mapping and compressing summed over them)",
                avx2 ? "AVX2" : "portable");
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    bool help = false;
    // Errors print the usage to stderr and exit with 2, while requested help goes to stdout and
    // exits with 0, so it can be piped.
    if (auto error = ParseArguments(argc, argv, options, help)) {
        std::fprintf(stderr, "gif-encode: %s\n\n%s", error->c_str(), kUsage);
        return 2;
    }
    if (help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!std::filesystem::is_directory(options.folder)) return Fail(options.folder + " is not a folder");

    // Only counting can give 0 here, as --count starts at 1. A given --count is taken at its word:
    // if one of those frames is missing, reading it fails later.
    const int32_t count = options.count ? *options.count : gif_encode::CountFrames(options.folder);
    if (count == 0) return Fail("no frame000.rgba in " + options.folder);
    if (!options.count) {
        // A missing frame would cut the movie short without a word: refuse it instead.
        const int32_t beyond = gif_encode::FirstFrameFrom(options.folder, count);
        // With frames 0 to 4 and 7 present, count is 5 and beyond is 7, so the run stops and names
        // frame005.rgba as missing.
        if (beyond >= 0) {
            return Fail(
                gif_encode::FrameFileName(count) + " is missing in " + options.folder + ", but " +
                gif_encode::FrameFileName(beyond) +
                " is there: the frame numbers have a gap (give --count to take the frames before it)");
        }
    }

    const auto readStart = std::chrono::steady_clock::now();
    // Entry i is the path of frame i, which the reading loop relies on; the watermark therefore
    // goes last.
    std::vector<std::string> inputs;
    for (int32_t i = 0; i < count; ++i)
        inputs.push_back((std::filesystem::path(options.folder) / gif_encode::FrameFileName(i)).string());
    if (!options.watermarkPath.empty()) inputs.push_back(options.watermarkPath);
    for (const std::string& input : inputs) {
        std::error_code code;
        // Compares the files themselves, not the spelling of their paths, so a link or a relative
        // path to an input is caught too. An output that does not exist yet gives an error code
        // and false, which is the normal case. This must come before encoding, which would
        // overwrite the input.
        if (std::filesystem::equivalent(options.output, input, code)) {
            return Fail("the output file " + options.output + " is the input " + input +
                        ": choose another file for -o");
        }
    }

    // All frames are held in memory at once, at width x height x 4 bytes each: 465,920 bytes at
    // the default size, so 100 frames take about 47 MB.
    std::vector<capture::GifFrame> frames(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        std::string error;
        if (!gif_encode::ReadRawImage(inputs[i], options.width, options.height, frames[i], error))
            return Fail(error);
    }
    capture::GifFrame watermark;
    if (!options.watermarkPath.empty()) {
        std::string error;
        if (!gif_encode::ReadRawImage(options.watermarkPath, options.watermarkWidth, options.watermarkHeight,
                                      watermark, error)) {
            return Fail(error);
        }
        // The settings keep only a pointer, so `watermark` must stay alive and in place until
        // encoding is done; that is why it is declared outside this block.
        options.settings.Watermark = &watermark;
    }

    // Ends the reading time and starts the encoding time, so the printed encoding time leaves out
    // loading the pictures.
    const auto start = std::chrono::steady_clock::now();
    capture::GifTimings timings;
    const capture::GifStatus status =
        capture::EncodeGifFile(options.output, frames, options.settings, {}, &timings);
    const auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
    if (!status) return Fail(status.Message);
    if (!options.quiet) {
        std::error_code code;
        const auto size = std::filesystem::file_size(options.output, code);
        // If the size can't be read, 0 bytes is printed rather than failing a run whose encoding
        // succeeded.
        std::printf("%s: %d frames of %d x %d, %llu bytes, encoded in %.1f ms\n", options.output.c_str(),
                    count, options.width, options.height, static_cast<unsigned long long>(code ? 0 : size),
                    elapsed.count());
    }
    if (options.verbose) {
        // Covers everything since readStart, including the check of the output against the inputs.
        const double reading = std::chrono::duration<double, std::milli>(start - readStart).count();
        PrintTimings(timings, reading, count, options.settings);
    }
    return 0;
}
