#include "engine/prefs/PlayerPrefs.h"

#include "engine/Services.h"

namespace engine {

namespace {
// The preferences' piece of the engine's services object: the store the class-wide calls reach.
struct Preferences {
    PrefsStore* store = nullptr;
};
Preferences& P() {
    return Services::Get().Of<Preferences>(Services::Piece::Preferences);
}
}  // namespace

void PlayerPrefs::SetStore(PrefsStore* store) {
    P().store = store;
}

PrefsStore* PlayerPrefs::Store() {
    return P().store;
}

}  // namespace engine
