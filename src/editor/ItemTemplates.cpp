/*
 * Registers one builder function per kind of free item under that kind's template path. A builder
 * receives a root object and adds the components to it. Four kinds share the plain builder, and
 * the speech bubble starts from the same one before adding its text field.
 */
#include "editor/ItemTemplates.h"

#include <string>

#include "app/LayoutKit.h"
#include "editor/SpeechBubbleDisable.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Graphic.h"
#include "engine/ui/InputField.h"
#include "items/ItemCategory.h"

namespace pelora {

namespace {

void Item(engine::GameObject& root, items::ItemCategory kind) {
    root.SetTag(std::string(items::TagOf(kind)));
    root.SetLayer(engine::RenderLayer::World);
    root.AddComponent<engine::Image>();
    root.AddComponent<engine::SpriteAnimator>();
    root.AddComponent<engine::BoxCollider2D>();
}

void SpeechBubble(engine::GameObject& root) {
    Item(root, items::ItemCategory::SpeechBubble);
    engine::GameObject* field = kit::Object(&root, "IF_SpeechBubble", {0, 0}, {200, 80});
    engine::GameObject* label = kit::Object(field, "Text", {0, 0}, {200, 80});
    auto* text = kit::AddText(label, "", 26, engine::Color::Black());
    text->bestFit = true;
    auto* input = field->AddComponent<engine::InputField>();
    // The input field writes into the label below it, so the label has to exist first.
    input->textComponent = text;
    input->characterLimit = items::kSpeechBubbleTextLimit;
    // The field is switched on by a tap on the bubble and off again when typing ends.
    auto* disable = field->AddComponent<SpeechBubbleDisable>();
    disable->IF_SpeechBubble = input;
    // The handler keeps a bare pointer, which works because the component sits on the same object
    // as the input field that calls it.
    input->onEndEdit.AddListener([disable](const std::string&) { disable->DisableSpeechBubble(); });
    input->SetEnabled(false);
}

}  // namespace

void RegisterItemTemplates() {
    using items::ItemCategory;
    // Each builder captures its kind by value, so it does not depend on the loop variable once the
    // loop has ended.
    for (ItemCategory kind :
         {ItemCategory::EtcFront, ItemCategory::EtcBack, ItemCategory::Pet, ItemCategory::Font})
        engine::Prefabs::Register(std::string(items::TemplatePath(kind)),
                                  [kind](engine::GameObject& root) { Item(root, kind); });
    engine::Prefabs::Register(std::string(items::TemplatePath(ItemCategory::SpeechBubble)), SpeechBubble);
}

}  // namespace pelora
