// The recorder's debug overlay: Record's text column drawn above everything while Record::DEBUG is set.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
class Scene;
}  // namespace engine

namespace capture {

// Lives on an overlay object of its own and reads Record::instance every frame, so neither holds a pointer
// to the other across a scene teardown.
class RecordDebugOverlay : public engine::Component {
public:
    static constexpr float kMargin = 10;  // from the top-left corner, in canvas units
    static constexpr int kFontSize = 22;

    // Makes the overlay object in `scene` (once per scene; later calls return the first one).
    static RecordDebugOverlay* Ensure(engine::Scene& scene);

    void LateUpdate() override;
    const engine::Text* Label() const { return label_; }

private:
    engine::Text* label_ = nullptr;
};

}  // namespace capture
