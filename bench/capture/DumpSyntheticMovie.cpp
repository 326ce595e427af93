// gif-synthetic-movie FOLDER [COUNT [WIDTH HEIGHT]]: writes the benchmark movie as raw frames for gif-encode
// (frame000.rgba, ...), so the tool's time and memory can be measured on the same pictures.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "SyntheticMovie.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gif-synthetic-movie FOLDER [COUNT [WIDTH HEIGHT]]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const int count = argc > 2 ? std::atoi(argv[2]) : 45;
    const int width = argc > 4 ? std::atoi(argv[3]) : 256;
    const int height = argc > 4 ? std::atoi(argv[4]) : 455;
    if (count <= 0 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "gif-synthetic-movie: COUNT, WIDTH and HEIGHT must be positive\n");
        return 2;
    }
    std::filesystem::create_directories(folder);
    for (int i = 0; i < count; ++i) {
        const capture::GifFrame frame = synthetic::MakeFigureFrame(width, height, i);
        char name[32];
        std::snprintf(name, sizeof name, "frame%03d.rgba", i);
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(frame.Data.data()),
                  static_cast<std::streamsize>(frame.Data.size()));
        if (!out) {
            std::fprintf(stderr, "gif-synthetic-movie: can't write %s\n", (folder / name).c_str());
            return 1;
        }
    }
    return 0;
}
