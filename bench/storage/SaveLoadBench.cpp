// The save/load panel in the booted game (headless): saving one slot from the editor (fill, serialise,
// Base64, write, the durable flush with its sync, and the slot's miniature drawn again) with 0 and with 600
// full slots (every free-item list at its largest), and the panel's first opening with 600 full slots (every
// slot read, the first page drawn). Each save follows a move of a placed item, so every iteration writes a
// record that differs from the stored one; the time is wall time, since the sync waits for the disk.
// Goals: a save within 2 ms, the two saves within 1.5x of each other; the first opening within 50 ms.
// Showing a page whose stored titles run to a million characters costs what a page of short titles does
// (titles are cut to what their field holds): within a frame, 16 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "boot/GameHost.h"
#include "editor/GameController.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "storage/browser/SaveLoadController.h"
#include "storage/record/RecordParts.h"
#include "storage/record/SaveDataCodec.h"
#include "storage/record/SlotKeys.h"

namespace {

// A full scene: every free-item list at its largest, saved into the slots that are occupied.
std::string OccupiedText() {
    storage::SaveData r;
    r.CreateMultiItemArrays(storage::kMaxItemCount);
    for (const storage::FreeItemKind& kind : storage::FreeItemKinds()) {
        r.*kind.count = storage::kMaxItemCount;
        for (int i = 0; i < storage::kMaxItemCount; ++i)
            (r.*kind.code)[static_cast<size_t>(i)] = std::string(kind.name) + std::to_string(i);
    }
    return storage::EncodeSaveData(r);
}

struct Game {
    std::filesystem::path data;
    std::unique_ptr<boot::GameHost> host;
    pelora::SaveLoadController* panel = nullptr;
    pelora::GameController* gc = nullptr;
};

std::unique_ptr<Game> Boot(int occupied, benchmark::State& state, size_t titleChars = 0) {
    engine::Log::SetQuiet(true);
    auto game = std::make_unique<Game>();
    game->data =
        std::filesystem::temp_directory_path() / ("pelora-saveload-bench-" + std::to_string(occupied));
    std::filesystem::remove_all(game->data);
    {
        engine::PrefsStore seed(game->data);
        seed.SetInt("Tutorial", 0);
        const std::string text = OccupiedText();
        for (int n = 0; n < occupied; ++n) seed.SetString(storage::SlotKey(n), text);
        std::string title;
        for (size_t i = 0; i < titleChars; ++i) title += "제";
        for (int n = 0; n < 3 && titleChars > 0; ++n) seed.SetString(storage::TitleKey(n), title);
        seed.Save();
    }
    boot::HostConfig config;
    config.headless = true;
    config.assetDir = PELORA_ASSET_DIR;
    config.dataDir = game->data;
    config.startScene = "04.Game";
    game->host = std::make_unique<boot::GameHost>(config);
    std::string error;
    if (!game->host->Boot(error)) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    game->host->StepFrames(5);
    game->gc = pelora::GameController::Instance;
    // A scene worth saving: a few items of each free kind.
    for (int c = 17; c <= 21; ++c) {
        game->gc->OnClickCategory(c);
        for (int i = 0; i < 4; ++i) game->gc->OnClickMultiItems(i);
    }
    game->gc->OnClickSaveLoad();
    game->host->StepFrames(2);
    game->panel = game->gc->GO_SaveLoad->GetComponent<pelora::SaveLoadController>();
    return game;
}

void BM_SaveOneSlot(benchmark::State& state) {
    auto game = Boot(static_cast<int>(state.range(0)), state);
    if (!game) return;
    // Slot 1 of the first page; the save the message window runs after the overwrite answer.
    game->panel->iCurrentIndex = game->panel->SlotAt(1);
    engine::GameObject* moved = game->gc->ItemList(17)->front();
    const engine::Vec3 home = moved->LocalPosition();
    int step = 0;
    for (auto _ : state) {
        moved->SetLocalPosition(home.x + static_cast<float>(++step % 100), home.y);
        game->panel->SaveData(1);
    }
    // Each save must have written a new record, or the figure leaves out the write.
    const std::string last = game->panel->sDatas[static_cast<size_t>(game->panel->iCurrentIndex)];
    moved->SetLocalPosition(home.x + static_cast<float>(++step % 100), home.y);
    game->panel->SaveData(1);
    if (game->panel->sDatas[static_cast<size_t>(game->panel->iCurrentIndex)] == last)
        state.SkipWithError("the saved record did not change");
    game->host.reset();
    std::filesystem::remove_all(game->data);
}
BENCHMARK(BM_SaveOneSlot)
    ->Arg(0)
    ->Arg(600)
    ->ArgName("occupied")
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_FirstOpening(benchmark::State& state) {
    auto game = Boot(600, state);
    if (!game) return;
    for (auto _ : state) game->panel->StartUp();
    game->host.reset();
    std::filesystem::remove_all(game->data);
}
BENCHMARK(BM_FirstOpening)->Unit(benchmark::kMillisecond);

// The first page again: its three miniatures and three titles of the given stored length.
void BM_ShowPageWithTitles(benchmark::State& state) {
    auto game = Boot(3, state, static_cast<size_t>(state.range(0)));
    if (!game) return;
    for (auto _ : state) {
        game->panel->ShowPage();
        game->host->StepFrames(1);  // the titles are laid out and drawn
    }
    game->host.reset();
    std::filesystem::remove_all(game->data);
}
BENCHMARK(BM_ShowPageWithTitles)
    ->Arg(10)
    ->Arg(storage::kTitleLimit)
    ->Arg(1000000)
    ->ArgName("title_chars")
    ->Unit(benchmark::kMillisecond);

}  // namespace
