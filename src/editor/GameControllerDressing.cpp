// GameController: dressing a slot or a free item from a table row, free-item bookkeeping, backgrounds.
#include "app/PublisherMoments.h"
#include "editor/DragDropController.h"
#include "editor/GameController.h"
#include "editor/ItemAssets.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Graphic.h"
#include "items/HtmlColour.h"
#include "items/ItemCode.h"
#include "items/UiSprites.h"

namespace pelora {

using items::ItemCategory;

namespace {

engine::Image* ImageOf(engine::GameObject* o) {
    return o ? o->GetComponent<engine::Image>() : nullptr;
}

// Still image: no animation drives the object any more.
void SetStill(engine::GameObject* o, engine::SpritePtr sprite) {
    if (auto* animator = o->GetComponent<engine::SpriteAnimator>()) animator->animation = nullptr;
    if (auto* image = ImageOf(o)) image->SetSprite(std::move(sprite));
}

void SetAnimated(engine::GameObject* o, engine::SpriteAnimationPtr animation) {
    auto* animator = o->GetComponent<engine::SpriteAnimator>();
    if (!animator) animator = o->AddComponent<engine::SpriteAnimator>();
    if (animation) {
        animator->Play(std::move(animation));
    } else {
        animator->animation = nullptr;
        if (auto* image = ImageOf(o)) image->SetSprite(nullptr);
    }
}

const char* PrefixOf(int category) {
    switch (category) {
        case 17:
            return "Image_EtcFront";
        case 18:
            return "Image_EtcBack";
        case 19:
            return "Image_Pet";
        case 20:
            return "Image_SpeechBubble";
        default:
            return "Image_Font";
    }
}

}  // namespace

// --- shared helpers ---

engine::GameObject* GameController::SlotObject(int category, int figure) const {
    const int f = Fig(figure);
    switch (category) {
        case 0:
            return GO_Eyebrow[f];
        case 1:
            return GO_Eye[f];
        case 2:
            return GO_Mouth[f];
        case 3:
            return GO_FaceAdorment[f];
        case 4:
            return GO_HairFrontBase[f];
        case 5:
            return GO_HairBackBase[f];
        case 6:
            return GO_Shirt[f];
        case 7:
        case 8:
            return GO_Pants[f];
        case 9:
            return GO_PoseBase[f];
        case 10:
            return GO_Socks[f];
        case 11:
            return GO_Shoes[f];
        case 12:
            return GO_AccNecklace[f];
        case 13:
            return GO_AccEarring[f];
        case 14:
            return GO_AccBag[f];
        case 15:
            return GO_AccHairband[f];
        case 16:
            return GO_AccGlass[f];
        default:
            return nullptr;
    }
}

const items::Contents* GameController::Row(int category, int row) const {
    if (category < 0 || category >= items::kCategoryCount || row < 0) return nullptr;
    const auto& rows = LD_Data[category].Llist;
    return row < static_cast<int>(rows.size()) ? &rows[row] : nullptr;
}

engine::SpritePtr GameController::UISprite(int i) const {
    if (!spritesUI) return nullptr;
    if (auto s = spritesUI->Find(items::ui::SpriteName(i))) return s;
    return spritesUI->At(static_cast<size_t>(i));
}

void GameController::SetUISprite(engine::Image* image, int i) const {
    if (image) image->SetSprite(UISprite(i));
}

void GameController::SetUISprite(engine::GameObject* object, int i) const {
    SetUISprite(ImageOf(object), i);
}

std::vector<engine::GameObject*>* GameController::ItemList(int category) {
    switch (category) {
        case 17:
            return &listEtcFront;
        case 18:
            return &listEtcBack;
        case 19:
            return &listPet;
        case 20:
            return &listSpeechBubble;
        case 21:
            return &listFont;
        default:
            return nullptr;
    }
}

std::vector<bool>* GameController::MirrorList(int category) {
    switch (category) {
        case 17:
            return &listMEtcFront;
        case 18:
            return &listMEtcBack;
        case 19:
            return &listMPet;
        case 20:
            return &listMSpeechBubble;
        case 21:
            return &listMFont;
        default:
            return nullptr;
    }
}

engine::GameObject* GameController::ItemContainer(int category) const {
    switch (category) {
        case 17:
            return GO_EtcFront;
        case 18:
            return GO_EtcBack;
        case 19:
            return GO_Pet;
        case 20:
            return GO_SpeechBubble;
        case 21:
            return GO_Font;
        default:
            return nullptr;
    }
}

InfoController* GameController::Info() const {
    return GO_WindowInfo ? GO_WindowInfo->GetComponent<InfoController>() : nullptr;
}

// --- dressing ---

void GameController::SetItemObject(engine::GameObject* object, int row) {
    Dress(object, row, {.fromMenu = true, .figure = iEditIndex, .category = iCategory});
}

void GameController::LoadClothes(int figure, engine::GameObject* object, int category, int row, float x,
                                 float y) {
    Dress(object, row, {.fromMenu = false, .figure = Fig(figure), .category = category, .x = x, .y = y});
}

void GameController::Dress(engine::GameObject* object, int row, const DressFrom& from) {
    const int c = from.category;
    if (!object) return;
    if (from.fromMenu && c == 20) row = 2 * row;
    const items::Contents* r = Row(c, row);
    if (!r) {
        // A row beyond the table (a stale outfit record, a wrong button) leaves the object as it was.
        engine::Log::Warning("GameController: no row " + std::to_string(row) + " in table Data/Data" +
                             std::string(1, static_cast<char>('A' + c)));
        return;
    }
    const std::string code = r->sCode;
    object->SetSize(static_cast<float>(r->iWidth), static_cast<float>(r->iHeight));
    if (items::GetsCollider(static_cast<ItemCategory>(c))) {
        auto* collider = object->GetComponent<engine::BoxCollider2D>();
        if (!collider) collider = object->AddComponent<engine::BoxCollider2D>();
        collider->size = {static_cast<float>(r->iWidthCollider), static_cast<float>(r->iHeightCollider)};
        collider->offset = {static_cast<float>(r->iOffsetX), static_cast<float>(r->iOffsetY)};
    }

    const bool freeItem = c >= 17 && c <= 21;
    float x = from.x, y = from.y;
    float z = 0;
    if (c < 17)
        z = static_cast<float>(items::DepthOf(static_cast<ItemCategory>(c)));
    else if (freeItem)
        z = object->LocalPosition().z;  // set by the renumbering just before
    if (from.fromMenu) {
        x = static_cast<float>(r->iXPosition);
        y = static_cast<float>(r->iYPosition);
        if (bMirror && (c < 17 || c == 18 || c == 20)) x = -x;
        if (!TwoFigures() && (c == 17 || c == 18 || c == 19 || c == 21)) x -= 200;
    }
    object->SetLocalPosition({x, y, z});
    if (from.fromMenu) {
        object->SetLocalScale({bMirror ? -1.0f : 1.0f, 1.0f});
        if (c < 17)
            MirrorFlags(from.figure)[c] = bMirror;
        else if (auto* mirrors = MirrorList(c))
            mirrors->push_back(bMirror);
    } else if (c < 17) {
        object->SetLocalScale({MirrorFlags(from.figure)[c] ? -1.0f : 1.0f, 1.0f});
    }

    if (c == 20) {
        // The bubble's text field: its rectangle, place and colour from the row that follows the bubble, and
        // the bubble's own scale so that a mirrored bubble still reads normally.
        const items::Contents* textRow = Row(c, row + 1);
        engine::GameObject* field = object->ChildCount() ? object->Child(0) : nullptr;
        if (textRow && field) {
            field->SetSize(static_cast<float>(textRow->iWidth), static_cast<float>(textRow->iHeight));
            field->SetLocalPosition(
                {static_cast<float>(textRow->iXPosition), static_cast<float>(textRow->iYPosition), z});
            field->SetLocalScale(object->LocalScale());
            if (auto* text = field->GetComponentInChildren<engine::Text>(true))
                text->color = pelora::assets::ColourOfCode(textRow->sCode);
        }
    }
    if (freeItem && DD) DD->Attach(object);

    if (items::IsStill(code)) {
        engine::SpritePtr sprite;
        engine::SpriteSheetPtr sheet = c == 17   ? spritesEtcFront
                                       : c == 18 ? spritesEtcBack
                                       : c == 19 ? spritesPet
                                       : c == 21 ? spritesFont
                                                 : nullptr;
        if (sheet) {
            sprite = sheet->Find(code);
            if (!sprite) sprite = sheet->At(0);
        } else {
            sprite = assets::Sprite(items::StillPath(code));
        }
        SetStill(object, sprite);
        if (from.fromMenu && sprite)
            if (auto* image = ImageOf(object)) image->SetNativeSize();
    } else {
        SetAnimated(object, assets::Animation(items::AnimationPath(code)));
    }
    object->SetActive(true);
    DressAfterSteps(from.figure, c, code);
}

void GameController::DressAfterSteps(int figure, int c, const std::string& code) {
    const int f = Fig(figure);
    switch (c) {
        case 6:
        case 11:
        case 12:
            AdjustLayer();
            break;
        case 3:
            PlaceFaceAdorment(f, code);
            break;
        case 9:
            if (items::PoseKeepsOwnColours(code)) {
                if (auto* image = ImageOf(GO_PoseBase[f])) image->color = engine::Color::White();
                if (GO_PoseLine[f]) GO_PoseLine[f]->SetActive(false);
            } else {
                ApplyPoseColor(f, code);
            }
            break;
        case 5:
            ApplyHairColor(f, 1, code, GO_HairBackBase[f], GO_HairBackLine[f], GO_HairBackAcc[f]);
            break;
        case 4:
            ApplyHairColor(f, 0, code, GO_HairFrontBase[f], GO_HairFrontLine[f], GO_HairFrontAcc[f]);
            break;
        default:
            break;
    }
}

// --- free items ---

void GameController::OnClickMultiItems(int row) {
    const int c = iCategory;
    engine::Log::Info("列：" + std::to_string(c) + "ID:" + std::to_string(row));
    publisher::SelfGameItems(std::to_string(c) + "_" + std::to_string(row));
    auto* list = ItemList(c);
    if (!list) return;
    if (iMaxItemCount - 1 < static_cast<int>(list->size())) {
        if (auto* info = Info()) info->LimitItemMaxcount(iMaxItemCount);
        return;
    }
    PlayClick();
    engine::GameObject* object = engine::Prefabs::Instantiate(
        std::string(items::TemplatePath(static_cast<ItemCategory>(c))), ItemContainer(c));
    if (!object) return;
    list->push_back(object);
    LoadChangeItemsName(c);
    SetItemObject(object, row);
}

void GameController::LoadMultiItems(int category, int row, float x, float y, const std::string& text) {
    if (category < 17 || category > 21) return;
    engine::GameObject* container = ItemContainer(category);
    auto* list = ItemList(category);
    auto* mirrors = MirrorList(category);
    engine::GameObject* object = engine::Prefabs::Instantiate(
        std::string(items::TemplatePath(static_cast<ItemCategory>(category))), container);
    if (!object) return;
    const bool mirrored = !mirrors->empty() && mirrors->back();
    object->SetLocalScale({mirrored ? -1.0f : 1.0f, 1.0f});
    list->push_back(object);
    if (category == 20) {
        const items::Contents* textRow = Row(category, row + 1);
        engine::GameObject* field = object->ChildCount() ? object->Child(0) : nullptr;
        if (textRow && field) {
            field->SetSize(static_cast<float>(textRow->iWidth), static_cast<float>(textRow->iHeight));
            field->SetLocalPosition(static_cast<float>(textRow->iXPosition),
                                    static_cast<float>(textRow->iYPosition));
            field->SetLocalScale(object->LocalScale());
            if (auto* t = field->GetComponentInChildren<engine::Text>(true)) {
                t->text = text;
                t->color = pelora::assets::ColourOfCode(textRow->sCode);
            }
        }
    }
    Dress(object, row, {.fromMenu = false, .figure = 0, .category = category, .x = x, .y = y});
}

void GameController::InitMultiItems() {
    if (auto* scene = gameObject()->OwnerScene())
        for (const char* tag : {"EtcFront", "EtcBack", "Pet", "SpeechBubble", "Font"})
            for (engine::GameObject* o : scene->FindAllWithTag(tag)) engine::Destroy(o);
    for (int c = 17; c <= 21; ++c) {
        ItemList(c)->clear();
        MirrorList(c)->clear();
    }
}

void GameController::LoadChangeItemsName(int category) {
    auto* list = ItemList(category);
    if (!list) return;
    const int base = items::DepthOf(static_cast<ItemCategory>(category));
    for (size_t i = 0; i < list->size(); ++i) {
        engine::GameObject* o = (*list)[i];
        o->SetName(PrefixOf(category) + std::to_string(i));
        const auto p = o->LocalPosition();
        o->SetLocalPosition({p.x, p.y, static_cast<float>(base + static_cast<int>(i))});
    }
}

void GameController::DeleteAllItems() {
    const int c = iCategory;
    const char* tag = c == 17   ? "EtcFront"
                      : c == 18 ? "EtcBack"
                      : c == 19 ? "Pet"
                      : c == 20 ? "SpeechBubble"
                                : "Font";
    const int kind = c >= 17 && c <= 21 ? c : 21;
    ItemList(kind)->clear();
    MirrorList(kind)->clear();
    if (auto* scene = gameObject()->OwnerScene())
        for (engine::GameObject* o : scene->FindAllWithTag(tag)) engine::Destroy(o);
}

// --- background ---

void GameController::ApplyBackground(int row) {
    const items::Contents* r = Row(22, row);
    auto* image = ImageOf(GO_Background);
    if (!r || !image) return;
    const std::string& code = r->sCode;
    if (!code.empty() && code[0] == '#') {
        image->SetSprite(spritesBody ? spritesBody->At(items::ui::kBodyPlain) : nullptr);
        colorBackground = pelora::assets::ColourOfCode(code);
        image->color = colorBackground;
        image->type = engine::ImageType::Sliced;
    } else {
        image->color = engine::Color::White();
        image->SetSprite(assets::Sprite(items::BackgroundPath(code)));
        image->type = engine::ImageType::Tiled;
    }
    iBackgroundIndex = row;
}

}  // namespace pelora
