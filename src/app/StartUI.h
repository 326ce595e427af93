#pragma once

#include "engine/core/Component.h"

namespace pelora {

// The start-up hook of the intro scene: prepares the publisher layer once per run, before the player sees
// anything: the loading statistic, then the panel manager.
class StartUI : public engine::Component {
public:
    // The template the panel manager is made from (registered by the scene composer).
    static constexpr const char* kManagerTemplate = "UI/CXUIManager";

    void Start() override;

    // Makes the panel manager from its template unless one exists; it lives across scene changes. A missing
    // template is logged and skipped.
    static void StartKvTool();
};

}  // namespace pelora
