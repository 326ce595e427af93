// The editor booted headless (a returning player) with many placed free items spread over the scene: a
// fifth of each kind, rows cycling through each kind's table, at deterministic places over the figures.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "boot/GameHost.h"
#include "editor/GameController.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace bench_game {

struct Editor {
    std::filesystem::path data;
    std::unique_ptr<boot::GameHost> host;
    pelora::GameController* gc = nullptr;
    engine::GameObject* top = nullptr;  // the last item placed
    double itemPixels = 0;              // canvas pixels the items cover, overlaps counted each time
    std::string error;

    // Headless by default; the page's benchmark draws in the page's canvas.
    explicit Editor(int items, bool headless = true) {
        engine::Log::SetQuiet(true);
        data = std::filesystem::temp_directory_path() / ("pelora-items-bench-" + std::to_string(items));
        std::filesystem::remove_all(data);
        {
            engine::PrefsStore seed(data);
            seed.SetInt("Tutorial", 0);
            seed.Save();
        }
        boot::HostConfig config;
        config.headless = headless;
        config.assetDir = PELORA_ASSET_DIR;
        config.dataDir = data;
        config.startScene = "04.Game";
        host = std::make_unique<boot::GameHost>(config);
        if (!host->Boot(error)) return;
        host->StepFrames(3);
        gc = pelora::GameController::Instance;
        if (!gc) {
            error = "no editor controller";
            return;
        }
        // Deterministic scatter over the figures' area; each kind in turn, rows cycling through its table.
        uint32_t seed = 12345;
        auto next = [&seed](int range) {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>((seed >> 8) % static_cast<uint32_t>(range));
        };
        for (int i = 0; i < items; ++i) {
            const int category = 17 + i % 5;
            gc->iCategory = category;
            const int rows = static_cast<int>(gc->LD_Data[category].Llist.size()) / (category == 20 ? 2 : 1);
            gc->OnClickMultiItems((i / 5) % (rows > 0 ? rows : 1));
            top = gc->ItemList(category)->back();
            top->SetLocalPosition(next(600) - 300, next(700) - 380);
        }
        for (int c = 17; c <= 21; ++c)
            for (engine::GameObject* o : *gc->ItemList(c)) itemPixels += o->WorldRect().w * o->WorldRect().h;
        gc->iCategory = 0;
        host->StepFrames(3);
    }
    ~Editor() {
        host.reset();
        std::filesystem::remove_all(data);
    }
};

}  // namespace bench_game
