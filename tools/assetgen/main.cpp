// assetgen: draws the default asset pack (tables, item pictures, animations, sheets, UI, music and sounds)
// deterministically into a folder; optionally writes contact sheets or checks a pack. The tutorial pictures
// are drawn later by the game itself (src/tutorial/pictures).
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Audio.h"
#include "Contact.h"
#include "Pack.h"
#include "SceneArt.h"
#include "Ui.h"
#include "assetcheck/AssetCheck.h"

namespace {

constexpr const char* kUsage =
    "usage: assetgen --out DIR [--contact DIR] | assetgen --check DIR\n"
    "  --out DIR      draw the default asset pack into DIR\n"
    "  --contact DIR  also draw contact sheets of every category into DIR\n"
    "  --check DIR    report every resource of the pack in DIR that is missing\n"
    "  -h, --help     this text\n";

int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

int Check(const char* dir) {
    const auto report = assetcheck::CheckAssets(dir);
    for (const auto& line : report.problems) std::printf("%s\n", line.c_str());
    std::printf("%s\n", report.Summary().c_str());
    return report.Ok() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::string out, contact;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (!std::strcmp(argv[i], "--check") && i + 1 < argc) return Check(argv[i + 1]);
        if (!std::strcmp(argv[i], "--out") && i + 1 < argc)
            out = argv[++i];
        else if (!std::strcmp(argv[i], "--contact") && i + 1 < argc)
            contact = argv[++i];
        else
            return Usage();
    }
    if (out.empty()) return Usage();

    using namespace assetgen;
    Pack pack;
    for (auto group : {FaceItems, HairItems, ClothesItems, AccItems, FreeItems, Palettes})
        for (auto& c : group()) pack.categories.push_back(std::move(c));
    if (pack.categories.size() != items::kCategoryCount) {
        std::fprintf(stderr, "assetgen: %zu categories drawn, expected 26\n", pack.categories.size());
        return 1;
    }
    bool ok = WriteItems(pack, out);
    ok &= WriteBody(pack, out);
    ok &= WriteUi(pack, out);
    ok &= WriteSceneArt(pack, out);
    ok &= WriteAudio(out);
    if (!contact.empty()) ok &= WriteContactSheets(pack, contact);
    // Release the font caches so leak checkers see a clean exit.
    pack = Pack{};
    cairo_debug_reset_static_data();
    FcFini();
    if (!ok) {
        std::fprintf(stderr, "assetgen: writing the pack into %s failed\n", out.c_str());
        return 1;
    }
    return 0;
}
