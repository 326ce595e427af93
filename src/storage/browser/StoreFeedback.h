// What the player hears from the preference store in the game scene, on an object that stays active while
// the save/load panel is closed: the message that the saved outfits could not be read (once a run), and
// the end of a save, delete or title whose flush had to wait for another program's lock.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/tasks/Task.h"

namespace pelora {

class InfoController;

// Waits until a flush that waited for a lock has ended, then hands over its outcome.
engine::Task AwaitFlush(uint64_t flush, std::function<void(const engine::PrefsStatus&)> settled);

class StoreFeedback : public engine::Component {
public:
    InfoController* IC_Controller = nullptr;

    // A flush's outcome: at once when it is known, else once the flush has ended (a later frame).
    using Settled = std::function<void(const engine::PrefsStatus&)>;
    void WhenSettled(const engine::PrefsStatus& status, Settled settled);

    // The first frame runs after every start step of the scene, so no window set-up hides the message.
    void Update() override;

private:
    bool checked_ = false;
};

}  // namespace pelora
