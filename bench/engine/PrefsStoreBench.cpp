// The cost of one flush of the preference store must not grow with what the store holds: the same one-key
// flush with an empty store and with 600 outfit slots of 22 KB each. Real time, since a flush waits for the
// disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace {

constexpr size_t kSlotBytes = 22 * 1024;

std::string SlotText(int variant) {
    return std::string(kSlotBytes, static_cast<char>('A' + variant % 26));
}

class Folder {
public:
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "pelora-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Fills `slots` outfit slots with titles, flushed, then measures one changed key per flush.
template <typename Write>
void FlushOneKey(benchmark::State& state, Write write) {
    Folder folder;
    engine::PrefsStore store(folder.Path());
    const int slots = static_cast<int>(state.range(0));
    for (int i = 0; i < slots; ++i) {
        store.SetString("SaveData" + std::to_string(i), SlotText(i));
        store.SetString("Title" + std::to_string(i), "title " + std::to_string(i));
    }
    if (!store.Save().Ok()) state.SkipWithError("cannot fill the store");
    int round = 0;
    for (auto _ : state) {
        write(store, ++round);
        if (!store.Save().Ok()) state.SkipWithError("flush failed");
    }
    state.counters["slots"] = slots;
}

void BM_PrefsFlushOneSlot(benchmark::State& state) {
    FlushOneKey(state,
                [](engine::PrefsStore& store, int round) { store.SetString("SaveData7", SlotText(round)); });
}

void BM_PrefsFlushOneInt(benchmark::State& state) {
    FlushOneKey(state,
                [](engine::PrefsStore& store, int round) { store.SetInt("CurrentData", round % 600); });
}

// Opening loads and checks everything, so unlike a flush it grows with the store: the start-up cost.
void BM_PrefsOpen(benchmark::State& state) {
    Folder folder;
    {
        engine::PrefsStore store(folder.Path());
        for (int i = 0; i < state.range(0); ++i) store.SetString("SaveData" + std::to_string(i), SlotText(i));
    }
    for (auto _ : state) {
        engine::PrefsStore store(folder.Path());
        benchmark::DoNotOptimize(store.Size());
    }
}

BENCHMARK(BM_PrefsFlushOneSlot)->Arg(0)->Arg(600)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrefsFlushOneInt)->Arg(0)->Arg(600)->UseRealTime()->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_PrefsOpen)->Arg(0)->Arg(600)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
