/*
 * Mirrors the platform's visible toast in a bubble near the bottom of the screen. Create builds a
 * root carrying the component, with the bubble and its label below it, and hands both to the view.
 * Update then polls the toast, refits the bubble when the text changes, sets its opacity and
 * switches it on or off. Only the bubble is ever switched, never the root.
 */
#include "boot/ToastView.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/platform/CurrentPlatform.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Graphic.h"
#include "engine/render/Renderer.h"

namespace boot {

void ToastView::Update() {
    engine::Platform* platform = engine::CurrentPlatform();
    const engine::Toast* toast = platform ? platform->Toasts().Visible() : nullptr;
    if (!toast) {
        if (GO_Toast->ActiveSelf()) GO_Toast->SetActive(false);
        return;
    }
    // Measuring happens only on a change of text; a repeat of the last message keeps its size.
    if (Txt_Toast->text != toast->text) {
        Txt_Toast->text = toast->text;
        // The bubble fits its text: one line up to the width of the screen, then wrapped.
        engine::Vec2 size = engine::Renderer::Instance() ? engine::Renderer::Instance()->MeasureText(
                                                               toast->text, Txt_Toast->fontSize, 560)
                                                         : engine::Vec2{400, 40};
        // A measured 100 x 30 gives a bubble of 160 x 62 (156 is raised to the minimum) and a
        // label of 108 x 38.
        GO_Toast->SetSize(std::max(160.0f, size.x + 56), size.y + 32);
        Txt_Toast->gameObject()->SetSize(size.x + 8, size.y + 8);
    }
    // Full opacity until 0.3 seconds remain, then linear: 0.15 seconds left gives 0.5. Set before
    // the bubble is switched on, so it does not appear with the opacity of an earlier fade.
    GO_Toast->GetComponent<engine::CanvasGroup>()->alpha =
        static_cast<float>(std::clamp(toast->remainingSeconds / 0.3, 0.0, 1.0));
    if (!GO_Toast->ActiveSelf()) GO_Toast->SetActive(true);
}

ToastView* ToastView::Create(engine::Scene& persistent) {
    engine::GameObject* root = persistent.CreateObject("ToastView", engine::RenderLayer::Overlay);
    auto* view = root->AddComponent<ToastView>();
    engine::GameObject* bubble = persistent.CreateObject("GO_Toast", engine::RenderLayer::Overlay);
    bubble->SetParent(root);
    bubble->SetLocalPosition(0, -470);
    auto* back = bubble->AddComponent<engine::Image>();
    back->color = engine::Color{0.16f, 0.12f, 0.16f, 0.86f};
    back->raycastTarget = false;  // a toast never takes a press
    bubble->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    engine::GameObject* label = persistent.CreateObject("Txt_Toast", engine::RenderLayer::Overlay);
    label->SetParent(bubble);
    auto* text = label->AddComponent<engine::Text>();
    text->fontSize = 26;
    text->color = engine::Color::White();
    view->GO_Toast = bubble;
    view->Txt_Toast = text;
    bubble->SetActive(false);
    return view;
}

}  // namespace boot
