// A game killed (SIGKILL) in the middle of saving leaves every slot with either its old or its new full
// record: the save path writes and flushes each slot in one store transaction.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStore.h"
#include "storage/editor/CurrentSlot.h"
#include "storage/record/RecordParts.h"
#include "storage/record/SaveDataCodec.h"
#include "storage/record/SlotKeys.h"
#include "support/TempDir.h"

namespace saveload_test {
namespace {

// A full record (every free-item kind at its maximum) told apart by slot and version.
storage::SaveData Outfit(int slot, int version) {
    storage::SaveData r;
    r.CreateMultiItemArrays(storage::kMaxItemCount);
    r.iBackgroundIndex = slot;
    r.iGameMode = version;
    for (const storage::FreeItemKind& kind : storage::FreeItemKinds()) {
        r.*kind.count = storage::kMaxItemCount;
        for (int i = 0; i < storage::kMaxItemCount; ++i) {
            (r.*kind.code)[static_cast<size_t>(i)] = std::string(kind.name) + std::to_string(i + version);
            (r.*kind.x)[static_cast<size_t>(i)] = i * version;
        }
    }
    return r;
}

// Saves every slot again and again, alternating the two versions, as fast as the store allows. Writes one
// byte to `ready` after the first save.
[[noreturn]] void SaveForever(const std::filesystem::path& dir, int ready,
                              const std::vector<std::string>* texts) {
    engine::PrefsStore store(dir);
    engine::PlayerPrefs::SetStore(&store);
    bool told = false;
    for (int round = 1;; ++round) {
        for (int slot = 0; slot < storage::kSlotCount; ++slot) {
            const std::string& text = texts[round % 2][static_cast<size_t>(slot)];
            engine::PlayerPrefs::SetString(storage::SlotKey(slot), text);
            storage::SetCurrentSlot(slot);
            if (!told) {
                const char byte = 1;
                (void)!write(ready, &byte, 1);
                told = true;
            }
        }
    }
}

TEST(KilledSaveTest, EverySlotHoldsItsOldOrItsNewRecord) {
    testing_support::TempDir dir;
    std::vector<std::string> texts[2];
    for (int version = 0; version < 2; ++version)
        for (int slot = 0; slot < storage::kSlotCount; ++slot)
            texts[version].push_back(storage::EncodeSaveData(Outfit(slot, version)));
    {
        engine::PrefsStore store(dir.Path());
        for (int slot = 0; slot < storage::kSlotCount; ++slot)
            store.SetString(storage::SlotKey(slot), texts[0][static_cast<size_t>(slot)]);
        ASSERT_TRUE(store.Save().Ok());
    }

    for (int delayMs : {1, 7, 23, 61}) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            SaveForever(dir.Path(), pipeFds[1], texts);
        }
        close(pipeFds[1]);
        char byte = 0;
        ASSERT_EQ(read(pipeFds[0], &byte, 1), 1) << "the saving child did not start";
        close(pipeFds[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        engine::PrefsStore store(dir.Path());
        ASSERT_TRUE(store.OpenStatus().Ok()) << store.OpenStatus().error;
        int changed = 0;
        for (int slot = 0; slot < storage::kSlotCount; ++slot) {
            const std::string text = store.GetString(storage::SlotKey(slot), "");
            const auto s = static_cast<size_t>(slot);
            const bool old = text == texts[0][s], fresh = text == texts[1][s];
            ASSERT_TRUE(old || fresh) << "slot " << slot << " after a kill at " << delayMs << " ms";
            changed += fresh ? 1 : 0;
            ASSERT_TRUE(storage::DecodeSaveData(text).HasValue()) << slot;
        }
        RecordProperty("slots_new_after_" + std::to_string(delayMs) + "ms", changed);
    }
}

}  // namespace
}  // namespace saveload_test
