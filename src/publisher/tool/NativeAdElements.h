#pragma once

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

namespace KVTOOL {

// Marks an element whose life the bottom native advert follows: opened when it starts, closed when it is
// destroyed.
class MonoYuans : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override;
};

// An element that the "mini_video" advert is drawn into: 1.5 seconds of game time after it is enabled the
// advert is asked for in the element's own rectangle (as soon as one is ready); it is removed when the
// element is disabled.
class OpenIsHT : public engine::Component {
public:
    static constexpr double kDelaySeconds = 1.5;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task OpenWhenSettled();
};

}  // namespace KVTOOL
