/*
 * Keeps a chosen index within the options, mirrors it in the caption and builds the open list on
 * demand. Opening creates a separate root object with a blocker and one button per option; a press
 * on an option closes the list and then sets the value. The drop-down and its list point at each
 * other, and list_ being set is what counts as open, so both links must be cleared together.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Hierarchy.h"
#include "engine/ui/Input.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

void Dropdown::SetValue(int value) {
    Set(value, true);
}

void Dropdown::SetValueWithoutNotify(int value) {
    Set(value, false);
}

void Dropdown::Set(int value, bool notify) {
    // With three options a value of 7 becomes 2, and the change is judged after clamping, so
    // asking for 7 while 2 is chosen notifies nobody.
    int v = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    bool changed = v != value_;
    value_ = v;
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Set directly, so onValueChanged does not hear the reset.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (!captionText) return;
    // options is public and can shrink without value_ being clamped; an index out of range shows
    // an empty caption.
    captionText->text =
        value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_] : std::string();
}

GameObject* Dropdown::List() const {
    return list_ ? list_->gameObject() : nullptr;
}

void Dropdown::Show() {
    if (list_ || !IsInteractable() || options.empty()) return;
    GameObject* self = gameObject();
    Scene* scene = self->OwnerScene();
    if (!scene) return;
    RenderLayer layer = self->Layer();

    // One root above everything else of the scene: the blocker covers the canvas, the list sits on it.
    GameObject* root = scene->CreateObject(self->Name() + " List", layer);
    list_ = root->AddComponent<DropdownList>();
    list_->owner = this;

    GameObject* blocker = CreateChild(root, "Blocker");
    blocker->SetSize(Input::kCanvasWidth, Input::kCanvasHeight);
    blocker->AddComponent<Image>()->color = Color::Clear();
    blocker->AddComponent<PointerEvents>()->onPointerClick = [this](PointerEventData&) { Hide(); };

    Rect r = self->WorldRect();
    float width = r.w;
    float height = itemHeight * static_cast<float>(options.size());
    // Below the drop-down, or above it when there is no room below.
    float top = r.y;
    // World y grows upward from the canvas centre. Four options of height 64 need 256 below r.y;
    // with less room, top moves to r.y + r.h + 256, which puts the list's lower edge on the
    // drop-down's upper edge, but never past the top of the canvas.
    if (top - height < -Input::kCanvasHeight / 2)
        top = std::min(r.y + r.h + height, Input::kCanvasHeight / 2);
    GameObject* panel = CreateChild(root, "Options");
    panel->SetSize(width, height);
    panel->SetWorldPosition({r.Center().x, top - height / 2});
    panel->AddComponent<Image>()->color = listColor;

    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* item = CreateChild(panel, "Option" + std::to_string(i));
        item->SetSize(width, itemHeight);
        // Offsets are from the panel's centre, first option on top: with four items of 64, item 0
        // sits at 128 - 32 = 96 and item 3 at -96.
        item->SetLocalPosition(0, height / 2 - itemHeight * (static_cast<float>(i) + 0.5f));
        auto* image = item->AddComponent<Image>();
        image->color = static_cast<int>(i) == value_ ? selectedItemColor : listColor;
        auto* button = item->AddComponent<Button>();
        button->targetGraphic = image;
        int index = static_cast<int>(i);
        button->onClick.AddListener([this, index] { Choose(index); });
        GameObject* label = CreateChild(item, "Label");
        label->SetSize(width - 20, itemHeight);
        auto* text = label->AddComponent<Text>();
        text->text = options[i];
        text->fontSize = itemFontSize;
        text->color = itemTextColor;
    }
}

void Dropdown::Hide() {
    if (!list_) return;
    DropdownList* list = list_;
    list_ = nullptr;
    // Both links are cut before Destroy, so the list's OnDestroy, whenever it runs, cannot clear
    // list_ after a new list has been opened.
    list->owner = nullptr;
    Destroy(list->gameObject());
}

void Dropdown::Choose(int index) {
    // Closed first, so that onValueChanged listeners find the list shut and may open it again.
    Hide();
    SetValue(index);
}

void Dropdown::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) SetPressed(true);
}

void Dropdown::OnPointerUp(PointerEventData&) {
    SetPressed(false);
}

void Dropdown::OnPointerClick(PointerEventData&) {
    // An open list closes even when the drop-down is no longer interactable; only Show checks for
    // that.
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    // The list is a root object of its own, not a child, so it has to be closed explicitly here.
    Hide();
}

}  // namespace engine
