// GameController: the editor's side of drag and drop: the drag layout, dropping on the trash and opening a
// speech bubble's text.
#include <algorithm>

#include "app/SoundsController.h"
#include "editor/GameController.h"
#include "editor/ItemPictures.h"
#include "engine/render/Graphic.h"
#include "engine/ui/InputField.h"

namespace pelora {

using items::ItemCategory;
using pictures::Show;

namespace {

// The letter that tells what kind of item an object shows: the first character of its sprite's name (the
// item code, or an animation frame named like it); an object without a sprite falls back to its tag.
char KindLetter(const engine::GameObject& o) {
    if (auto* image = o.GetComponent<engine::Image>(); image && image->sprite && !image->sprite->name.empty())
        return image->sprite->name[0];
    for (ItemCategory kind : items::FreeItemKinds())
        if (o.Tag() == items::TagOf(kind)) return items::LetterOf(kind);
    return '\0';
}

// What a drop on the trash does to an object, by its kind letter: a single slot is emptied, as the delete
// button does; a free item leaves its kind's lists; anything else is destroyed.
enum class Drop { HideSlot, RemoveFreeItem, Destroy };

Drop DropOf(char letter) {
    const auto c = items::CategoryFromLetter(letter);
    if (c && items::IsFreeItem(*c)) return Drop::RemoveFreeItem;
    if ((c && items::IsSingleSlot(*c)) || letter < items::LetterOf(ItemCategory::Eyebrow))
        return Drop::HideSlot;
    return Drop::Destroy;
}

}  // namespace

void GameController::DeleteIcon(bool flag) {
    bDeleteIcon = flag;
}

void GameController::DragBegin(engine::GameObject* object) {
    if (!object) return;
    iDragSibling = object->SiblingIndex();
    object->SetAsLastSibling();
    for (engine::GameObject* o : {GO_MenuCategory, GO_ButtonGameMode, GO_ButtonMenu, GO_ButtonToggle,
                                  GO_ButtonEditLeft, GO_ButtonEditRight})
        Show(o, false);
    Show(GO_TrashArea, true);
}

void GameController::DragEnd(engine::GameObject* object, bool openText) {
    bool removed = false;
    if (object) {
        if (iDragSibling >= 0) object->SetSiblingIndex(iDragSibling);
        if (bDeleteIcon) {
            if (SC_Sounds) SC_Sounds->PlayDelete();
            const char letter = KindLetter(*object);
            const Drop drop = DropOf(letter);
            if (drop == Drop::HideSlot) {
                object->SetActive(false);
            } else {
                if (drop == Drop::RemoveFreeItem) {
                    const int kind = items::Index(*items::CategoryFromLetter(letter));
                    auto& list = *ItemList(kind);
                    auto& mirrors = *MirrorList(kind);
                    for (size_t i = list.size(); i-- > 0;) {
                        if (list[i]->Name() != object->Name()) continue;
                        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                        if (i < mirrors.size())
                            mirrors.erase(mirrors.begin() + static_cast<std::ptrdiff_t>(i));
                    }
                }
                engine::Destroy(object);
                removed = true;
                LoadChangeItemsName(iCategory);
            }
        }
    }
    iDragSibling = -1;
    bDeleteIcon = false;
    // The full-screen view keeps them hidden until it is left.
    if (!bFullScreen) {
        for (engine::GameObject* o : {GO_MenuCategory, GO_ButtonGameMode, GO_ButtonMenu, GO_ButtonToggle})
            Show(o, true);
        Show(GO_ButtonEditLeft, TwoFigures());
        Show(GO_ButtonEditRight, TwoFigures());
    }
    Show(GO_TrashArea, false);

    if (openText && object && !removed && object->ActiveInHierarchy()) {
        if (auto* field = object->GetComponentInChildren<engine::InputField>(true)) {
            field->SetEnabled(true);
            field->ActivateInputField();
        }
    }
}

}  // namespace pelora
