#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

namespace KVTOOL {

// The tool layer's time service, one per run on an object that survives scene changes. It has two jobs:
// - delayed calls on real time for components that may be stopped or short-lived: the time scale does not
//   hold them back and a caller that was disabled meanwhile does not cancel them (callers check their own
//   state when the call runs, and reach themselves through an engine::Handle, never a raw pointer);
// - learning a trusted date from the network: from its wake-up on, every 6 seconds of game time it asks
//   each time endpoint side by side for its "Date" header, until one answers with a date. The game never
//   waits for these requests.
class WTToolTimeManager : public engine::Component {
public:
    // Seconds a time request may take.
    static constexpr int DATE_DETECT_TIMEOUT = 5;
    // Seconds of game time between two passes of the detection (none while a window stops the clock).
    static constexpr double kRetrySeconds = 6;

    // The one service: the one in the running scenes or, when there is none, a new one on an object
    // "(singleton)WTToolTimeManager" among the objects that survive scene changes. Null without an engine.
    static WTToolTimeManager* Instance();

    // Runs `action` after `num` seconds of real time.
    static void CallBackTimeOne(float num, std::function<void()> action);

    // A trusted date is known. Until the first read it is the debug-menu answer: where the debug menu is
    // allowed the date counts as known and no request is sent.
    static bool hasDetectDateTime();
    // The local time when the service's state was first used, then the network's date once one answered.
    static std::chrono::system_clock::time_point datetimeStart();
    // The time endpoints, asked in this order: none until the host sets them at boot (from the game's
    // setting, or the addresses it was given).
    static const std::vector<std::string>& dateUrls();
    static void SetDateUrls(std::vector<std::string> urls);
    // Time requests sent and not yet answered.
    static int RequestsInFlight();

    void Awake() override;
    // Notes the start time and starts the detection.
    void GetDateTimeFromNet();

private:
    engine::Task ICallBackTimeOne(float num, std::function<void()> action);
    engine::Task DetectDateTime();
    engine::Task RequestDate(std::string url);
};

}  // namespace KVTOOL
