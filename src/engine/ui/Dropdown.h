#pragma once

#include <string>
#include <vector>

#include "engine/render/Graphic.h"
#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class DropdownList;

// A drop-down list: a click opens the options as a column of buttons in an overlay of its own above the
// scene (with a transparent blocker behind it that closes the list when pressed); choosing an option sets
// the value, closes the list and, when the value changed, tells onValueChanged. The caption text shows the
// chosen option.
class Dropdown : public Selectable,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    std::vector<std::string> options;
    Text* captionText = nullptr;
    Event<int> onValueChanged;

    // Look of the open list.
    float itemHeight = 64;
    int itemFontSize = 28;
    Color listColor = Color::White();
    Color itemTextColor = Color::FromBytes(50, 50, 50);
    Color selectedItemColor = Color::FromBytes(210, 225, 255);

    int GetValue() const { return value_; }
    // Clamped to the options; onValueChanged hears a change.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void AddOptions(const std::vector<std::string>& more);
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return list_ != nullptr; }
    // The open list's root (children "Option0", "Option1", ... each with a Button), or nullptr.
    GameObject* List() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DropdownList;
    void Set(int value, bool notify);
    void Choose(int index);

    int value_ = 0;
    DropdownList* list_ = nullptr;
};

// The open list's own component, so that whichever of list and drop-down goes first unlinks the other.
class DropdownList : public Component {
public:
    Dropdown* owner = nullptr;
    void OnDestroy() override {
        if (owner) owner->list_ = nullptr;
        owner = nullptr;
    }
};

}  // namespace engine
