/*
 * Assembles UI objects in code: Object creates and places an empty child, the Add functions put
 * one component on it and return that component for further setup, and ImageButton chains them.
 * UISprite supplies pictures from the shared sheet.
 */
#include "app/LayoutKit.h"

#include <cstdio>

#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"

namespace pelora::kit {

// The parent must be non-null and already belong to a scene, since the child is created through
// that scene and takes over the parent's layer.
engine::GameObject* Object(engine::GameObject* parent, const std::string& name, engine::Vec2 position,
                           engine::Vec2 size) {
    // Made as a root of the parent's scene, then moved under the parent (which owns it from then on).
    engine::GameObject* o = parent->OwnerScene()->CreateObject(name, parent->Layer());
    // Parented first, so the position set next is relative to the parent.
    o->SetParent(parent);
    o->SetLocalPosition(position.x, position.y);
    o->SetSize(size);
    return o;
}

engine::Image* AddImage(engine::GameObject* o, engine::SpritePtr sprite, engine::Color color) {
    auto* image = o->AddComponent<engine::Image>();
    image->SetSprite(std::move(sprite));
    image->color = color;
    return image;
}

engine::Text* AddText(engine::GameObject* o, const std::string& text, int fontSize, engine::Color color,
                      engine::TextAlign align) {
    auto* t = o->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->color = color;
    t->alignment = align;
    return t;
}

engine::Button* AddButton(engine::GameObject* o, std::function<void()> onClick) {
    auto* b = o->AddComponent<engine::Button>();
    b->onClick.AddListener(std::move(onClick));
    return b;
}

engine::GameObject* ImageButton(engine::GameObject* parent, const std::string& name, engine::Vec2 position,
                                engine::Vec2 size, engine::SpritePtr sprite, std::function<void()> onClick) {
    engine::GameObject* o = Object(parent, name, position, size);
    AddImage(o, std::move(sprite));
    AddButton(o, std::move(onClick));
    return o;
}

// The callback runs inside the notice's destructor, so it should drop references to the object,
// not use it.
void OnDestroyed(engine::GameObject* o, std::function<void()> fn) {
    o->AddComponent<DestroyNotice>()->fn = std::move(fn);
}

engine::SpritePtr UISprite(int index) {
    auto sheet = engine::Resources::LoadSheet("UI/UI");
    // Callers get a null sprite when the sheet can't be loaded.
    if (!sheet) return nullptr;
    char name[8];
    // Pads to three digits, so index 7 looks up "007".
    std::snprintf(name, sizeof name, "%03d", index);
    if (auto s = sheet->Find(name)) return s;
    // No sprite has that name, so the index is taken as a position in the sheet instead.
    return sheet->At(static_cast<size_t>(index));
}

}  // namespace pelora::kit
