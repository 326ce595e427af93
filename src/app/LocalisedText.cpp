/*
 * Picks the wording when the object is enabled; without a Singleton the language counts as 0,
 * which gives the default wording.
 */
#include "app/LocalisedText.h"

#include "app/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphic.h"

namespace pelora {

void LocalisedText::OnEnable() {
    auto* text = gameObject()->GetComponent<engine::Text>();
    if (!text) return;
    const int language = Singleton::instance ? Singleton::instance->GetLanguage() : 0;
    text->text = language == 2 ? korean : language == 1 ? japanese : fallback;
}

}  // namespace pelora
