#pragma once

#include "engine/core/Component.h"

namespace pelora {

// The start-up hook of the intro scene: prepares the publisher layer once per run, before the player sees
// anything: the adverts' start hold-off, the loading statistic, then the panel manager, the native-advert
// panel and the time service.
class StartUI : public engine::Component {
public:
    // The templates the panel manager and the native-advert panel are made from (registered by the scene
    // composer).
    static constexpr const char* kManagerTemplate = "UI/CXUIManager";
    static constexpr const char* kNativeAdTemplate = "UI/CXHTYSPanel";

    void Start() override;

    // Everything the hook does, in its order; a run started past the intro calls it in the intro's stead.
    static void PreparePublisherLayer();
    // Makes the panel manager from its template unless one exists; it lives across scene changes. A missing
    // template is logged and skipped.
    static void StartKvTool();
    // The same for the native-advert panel.
    static void StartNativeAdPanel();
};

}  // namespace pelora
