/*
 * Both functions prefer the live Singleton and otherwise use the preference kCurrentDataKey, which
 * reads as 0 when unset; the fallback write flushes here, while the other leaves that to
 * SetCurrentData.
 */
#include "storage/editor/CurrentSlot.h"

#include "app/Singleton.h"
#include "engine/prefs/PlayerPrefs.h"
#include "storage/record/SlotKeys.h"

namespace storage {

int GetCurrentSlot() {
    if (pelora::Singleton::instance) return pelora::Singleton::instance->GetCurrentData();
    return engine::PlayerPrefs::GetInt(kCurrentDataKey, 0);
}

void SetCurrentSlot(int slot) {
    if (pelora::Singleton::instance) {
        pelora::Singleton::instance->SetCurrentData(slot);
        return;
    }
    engine::PlayerPrefs::SetInt(kCurrentDataKey, slot);
    engine::PlayerPrefs::Save();
}

}  // namespace storage
