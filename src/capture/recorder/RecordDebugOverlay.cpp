/*
 * Shows the recorder's debug lines as one text label at the top left of the canvas. Ensure finds
 * the overlay by its object name or builds it, and LateUpdate then refills the label from the
 * current Record.
 */
#include "capture/recorder/RecordDebugOverlay.h"

#include "capture/recorder/Record.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphic.h"
#include "engine/render/Renderer.h"

namespace capture {

namespace {
constexpr const char* kObjectName = "Record.DebugOverlay";
}

RecordDebugOverlay* RecordDebugOverlay::Ensure(engine::Scene& scene) {
    // An object of this name without the component does not count; a new one is then made.
    if (engine::GameObject* existing = scene.Find(kObjectName))
        if (auto* overlay = existing->GetComponent<RecordDebugOverlay>()) return overlay;
    engine::GameObject* object = scene.CreateObject(kObjectName, engine::RenderLayer::Overlay);
    const float width = engine::Renderer::CanvasWidth - 2 * kMargin;
    const float height = engine::Renderer::CanvasHeight / 2.0f;
    object->SetPivot({0, 1});  // the rectangle hangs from its top-left corner
    object->SetSize(width, height);
    // Positions are measured from the canvas centre: on a canvas 1000 wide, x is -500 + 10 = -490.
    object->SetLocalPosition(-engine::Renderer::CanvasWidth / 2.0f + kMargin,
                             engine::Renderer::CanvasHeight / 2.0f - kMargin);
    auto* label = object->AddComponent<engine::Text>();
    label->alignment = engine::TextAlign::UpperLeft;
    label->fontSize = kFontSize;
    label->color = engine::Color::White();
    auto* overlay = object->AddComponent<RecordDebugOverlay>();
    overlay->label_ = label;
    return overlay;
}

void RecordDebugOverlay::LateUpdate() {
    // The label is set by Ensure, so a component added any other way does nothing.
    if (!label_) return;
    std::string text;
    // With no Record or with DEBUG off the text stays empty, which clears what was shown before.
    if (const Record* record = Record::instance; record && record->DEBUG)
        for (const std::string& line : record->DebugLines()) text += (text.empty() ? "" : "\n") + line;
    if (label_->text != text) label_->text = std::move(text);
}

}  // namespace capture
