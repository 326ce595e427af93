/*
 * Delivers flush outcomes to callbacks, at once or through a coroutine that polls Outcome until it
 * stops waiting, and shows the unavailable-store message from the first Update.
 */
#include "storage/browser/StoreFeedback.h"

#include "dialogs/InfoController.h"
#include "engine/prefs/PlayerPrefs.h"

namespace pelora {

engine::Task AwaitFlush(uint64_t flush, std::function<void(const engine::PrefsStatus&)> settled) {
    auto ended = [flush] { return !engine::PlayerPrefs::Outcome(flush).waiting; };
    co_await engine::WaitUntil(ended);
    settled(engine::PlayerPrefs::Outcome(flush));
}

void StoreFeedback::WhenSettled(const engine::PrefsStatus& status, Settled settled) {
    if (!status.waiting) {
        settled(status);
        return;
    }
    StartCoroutine(AwaitFlush(status.flush, std::move(settled)));
}

void StoreFeedback::Update() {
    if (checked_) return;
    // Set before the tests below, so a missing store or message window is not tried again later.
    checked_ = true;
    engine::PrefsStore* store = engine::PlayerPrefs::Store();
    if (store && store->TakeUnavailableNotice() && IC_Controller) IC_Controller->StoreUnavailable();
}

}  // namespace pelora
