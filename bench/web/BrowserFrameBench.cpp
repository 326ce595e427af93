// The editor's frame time in the page, for 0, 100 and 1000 placed free items: the same editor, scatter and
// moving top item as the native benchmark (bench/game/FreeItemsBench.cpp, EditorWithItems.h), drawn in the
// page's canvas and presented once per display refresh, with the compositor's WebAssembly SIMD rows and
// without them; drawn as the game draws (only the rows that changed) and drawn whole every frame (the cost
// after a scene change, or of a drag that moves everything). For each case, after a warm-up, it times 240
// frames: the frame itself
// (components, tasks, drawing into the CPU picture and handing it to the page's canvas), and the interval
// between frames the browser gave (16.7 ms when 60 frames a second hold).
// The result goes to the page as JSON (Module.benchResult).
#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EditorWithItems.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftRaster.h"

extern "C" void pelora_bench_done(const char* json);
extern "C" void pelora_first_frame();

namespace {

struct Case {
    int items;
    bool wideRows;
    bool whole;  // every frame drawn and presented whole, as after a scene change (no skipping)
};
constexpr Case kCases[] = {{0, true, false},     {100, true, false}, {100, false, false}, {1000, true, false},
                           {1000, false, false}, {0, true, true},    {100, true, true},   {100, false, true},
                           {1000, true, true},   {1000, false, true}};
constexpr int kWarmUpFrames = 30;
constexpr size_t kMeasuredFrames = 240;

struct Samples {
    std::vector<double> frame, interval;
};

struct Bench {
    size_t next = 0;  // index into kCases
    std::unique_ptr<bench_game::Editor> editor;
    engine::GameObject* moving = nullptr;
    engine::Vec3 home;
    int frameNumber = 0;
    double lastStart = 0;
    Samples samples;
    std::string json = "[";
};

Bench& TheBench() {
    static Bench bench;
    return bench;
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

std::string Summary(const char* name, const std::vector<double>& v) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, R"("%s":{"median":%.2f,"p90":%.2f})", name, Percentile(v, 0.5),
                  Percentile(v, 0.9));
    return buffer;
}

void Frame() {
    Bench& b = TheBench();
    if (!b.editor) {
        if (b.next == std::size(kCases)) {
            emscripten_cancel_main_loop();
            b.json += "]";
            pelora_bench_done(b.json.c_str());
            return;
        }
        b.editor = std::make_unique<bench_game::Editor>(kCases[b.next].items, /*headless=*/false);
        engine::SoftRaster::SetWideRows(kCases[b.next].wideRows);
        if (!b.editor->error.empty()) {
            emscripten_cancel_main_loop();
            pelora_bench_done(("{\"error\":\"" + b.editor->error + "\"}").c_str());
            return;
        }
        b.moving = b.editor->top ? b.editor->top : b.editor->gc->GO_GameObjects;
        b.home = b.moving->LocalPosition();
        b.samples = {};
        b.frameNumber = 0;
        b.lastStart = 0;
        if (b.next == 0) pelora_first_frame();
    }
    boot::GameHost& host = *b.editor->host;
    b.moving->SetLocalPosition(b.home.x + static_cast<float>(++b.frameNumber % 2), b.home.y);
    if (kCases[b.next].whole) host.Renderer().Invalidate();
    const double start = emscripten_get_now();
    host.Engine().Frame(1.0f / 60.0f);  // draws and presents
    const double end = emscripten_get_now();
    if (b.frameNumber > kWarmUpFrames) {
        b.samples.frame.push_back(end - start);
        if (b.lastStart > 0) b.samples.interval.push_back(start - b.lastStart);
    }
    b.lastStart = start;
    if (b.samples.frame.size() == kMeasuredFrames) {
        if (b.next > 0) b.json += ",";
        b.json += "{\"items\":" + std::to_string(kCases[b.next].items) +
                  ",\"simd\":" + (engine::SoftRaster::WideRows() ? "true" : "false") +
                  ",\"whole\":" + (kCases[b.next].whole ? "true" : "false") + "," +
                  Summary("frame_ms", b.samples.frame) + "," + Summary("interval_ms", b.samples.interval) +
                  "}";
        b.editor.reset();
        ++b.next;
    }
}

}  // namespace

int main() {
    emscripten_set_main_loop(Frame, 0, false);
    return 0;
}
