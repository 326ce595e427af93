// GameController: the editor's side of drag and drop: the drag layout, dropping on the trash and opening a
// speech bubble's text.
#include <algorithm>

#include "app/SoundsController.h"
#include "editor/GameController.h"
#include "engine/render/Graphic.h"
#include "engine/ui/InputField.h"

namespace pelora {

namespace {

void Show(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

// The letter that tells what kind of item an object shows: the first character of its sprite's name (the
// item code, or an animation frame named like it); an object without a sprite falls back to its tag.
char KindLetter(const engine::GameObject& o) {
    if (auto* image = o.GetComponent<engine::Image>(); image && image->sprite && !image->sprite->name.empty())
        return image->sprite->name[0];
    const std::string& tag = o.Tag();
    if (tag == "EtcFront") return 'R';
    if (tag == "EtcBack") return 'S';
    if (tag == "Pet") return 'T';
    if (tag == "SpeechBubble") return 'U';
    if (tag == "Font") return 'V';
    return '\0';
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
            if (letter < 'R') {
                object->SetActive(false);  // a single slot is emptied, as the delete button does
            } else {
                if (letter <= 'V') {
                    const int kind = 17 + (letter - 'R');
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
    for (engine::GameObject* o : {GO_MenuCategory, GO_ButtonGameMode, GO_ButtonMenu, GO_ButtonToggle})
        Show(o, true);
    Show(GO_ButtonEditLeft, TwoFigures());
    Show(GO_ButtonEditRight, TwoFigures());
    Show(GO_TrashArea, false);

    if (openText && object && !removed && object->ActiveInHierarchy()) {
        if (auto* field = object->GetComponentInChildren<engine::InputField>(true)) {
            field->SetEnabled(true);
            field->ActivateInputField();
        }
    }
}

}  // namespace pelora
