/*
 * Moves an outfit between the editor scene and a SaveData record in both directions.
 * FillFromEditor reads what the scene objects show, asks GameController for colours, mirrors and
 * layers, and hands parts and free items to the record helpers. ApplyToEditor goes the other way:
 * it fits a copy of the record to LimitsOf, then has GameController rebuild the figures, after
 * them the free items, and last the game mode. The switch helpers map a free-item category to
 * GameController's separate lists, where index i of a list and of its mirror flags belong to the
 * same item.
 */
#include "storage/editor/RecordEditor.h"

#include <vector>

#include "editor/GameController.h"
#include "items/ItemCategory.h"
#include "engine/log/Log.h"
#include "engine/render/Graphic.h"
#include "engine/ui/InputField.h"
#include "storage/editor/CurrentSlot.h"
#include "storage/record/RecordLogic.h"
#include "storage/record/RecordParts.h"
#include "storage/record/SaveDataCodec.h"

namespace storage {

namespace {

using pelora::GameController;

// A category other than the four named ones falls to the font list, so a caller must pass a
// free-item category; the loops below take theirs from FreeItemKinds. PlacedMirror and
// AddPlacedMirror choose the same way and must stay in step with this switch.
const std::vector<engine::GameObject*>& PlacedList(const GameController& gc, items::ItemCategory category) {
    switch (category) {
        case items::ItemCategory::EtcFront:
            return gc.GetListEtcFront();
        case items::ItemCategory::EtcBack:
            return gc.GetListEtcBack();
        case items::ItemCategory::Pet:
            return gc.GetListPet();
        case items::ItemCategory::SpeechBubble:
            return gc.GetListSpeechBubble();
        default:
            return gc.GetListFont();
    }
}

bool PlacedMirror(const GameController& gc, items::ItemCategory category, int i) {
    switch (category) {
        case items::ItemCategory::EtcFront:
            return gc.GetListMEtcFront(i);
        case items::ItemCategory::EtcBack:
            return gc.GetListMEtcBack(i);
        case items::ItemCategory::Pet:
            return gc.GetListMPet(i);
        case items::ItemCategory::SpeechBubble:
            return gc.GetListMSpeechBubble(i);
        default:
            return gc.GetListMFont(i);
    }
}

void AddPlacedMirror(GameController& gc, items::ItemCategory category, bool flag) {
    switch (category) {
        case items::ItemCategory::EtcFront:
            gc.AddListMEtcFront(flag);
            break;
        case items::ItemCategory::EtcBack:
            gc.AddListMEtcBack(flag);
            break;
        case items::ItemCategory::Pet:
            gc.AddListMPet(flag);
            break;
        case items::ItemCategory::SpeechBubble:
            gc.AddListMSpeechBubble(flag);
            break;
        default:
            gc.AddListMFont(flag);
            break;
    }
}

engine::InputField* BubbleField(const engine::GameObject& bubble) {
    return bubble.GetComponentInChildren<engine::InputField>(true);
}

// Turns an item code into its row in the category's table, the form in which LoadClothes and
// LoadMultiItems take an item.
int RowOf(const GameController& gc, items::ItemCategory category, std::string_view code) {
    return FindItemIndex(gc.LD_Data[static_cast<size_t>(items::Index(category))].Llist, code);
}

int RowCount(const GameController& gc, items::ItemCategory category) {
    return static_cast<int>(gc.LD_Data[static_cast<size_t>(category)].Llist.size());
}

void LogChanges(const std::vector<std::string>& changes, int slot) {
    for (const std::string& change : changes)
        engine::Log::Warning("slot " + std::to_string(slot + 1) + ": " + change);
}

}  // namespace

std::string ShownItemCode(const engine::GameObject& object) {
    const auto* image = object.GetComponent<engine::Image>();
    const auto* animator = object.GetComponent<engine::SpriteAnimator>();
    // A missing image, sprite or animator counts as an empty name, and ItemCodeOf chooses between
    // the two names.
    const std::string still = image && image->sprite ? image->sprite->name : std::string();
    const std::string animation = animator ? animator->AnimationName() : std::string();
    return std::string(ItemCodeOf(still, animation));
}

std::string SpeechBubbleText(const engine::GameObject& bubble) {
    const auto* field = BubbleField(bubble);
    // Typed text wins. With an empty field the label decides: the field's own textComponent when
    // it has one, else the first Text found in the bubble's children; with no label the result is
    // empty.
    if (field && !field->GetText().empty()) return field->GetText();
    const engine::Text* label = field && field->textComponent
                                    ? field->textComponent
                                    : bubble.GetComponentInChildren<engine::Text>(true);
    return label ? label->text : std::string();
}

void FillFromEditor(SaveData& record, const GameController& gc) {
    record.iGameMode = gc.GetGameMode();
    record.bChanged = gc.GetChanged();
    // The record has room for two figures. With an edit count of 1 just entry 0 is written here,
    // and the second figure keeps what the record held before.
    for (int f = 0; f < gc.GetEditCount() && f < 2; ++f) {
        const auto fi = static_cast<size_t>(f);
        record.iColorSkinIndex[fi] = gc.GetColorIndex(0, f);
        record.iColorHairFrontIndex[fi] = gc.GetColorIndex(1, f);
        record.iColorHairBackIndex[fi] = gc.GetColorIndex(2, f);
        for (const FigurePart& part : FigureParts()) {
            const engine::GameObject* object = gc.figures[static_cast<size_t>(f)].Slot(part.category);
            // An always-worn part is stored even while its object is inactive, an optional one
            // only while its own flag is on. A slot without an object is stored as not worn in
            // both cases.
            if (!object || (!part.alwaysWorn && !object->ActiveSelf())) {
                StoreFigurePart(record, f, part, std::nullopt);
                continue;
            }
            WornPart worn;
            worn.code = ShownItemCode(*object);
            const auto p = object->LocalPosition();
            worn.x = TruncatePosition(p.x);
            worn.y = TruncatePosition(p.y);
            // The mirror is looked up under the category that CategoryOf derives from the part and
            // its code, so the code must be set first.
            worn.mirror = gc.GetMirror(f, items::Index(CategoryOf(part, worn.code)));
            StoreFigurePart(record, f, part, worn);
        }
        record.iLayerShirt[fi] = gc.GetLayerShirt(f);
        record.iLayerShoes[fi] = gc.GetLayerShoes(f);
        record.iLayerNecklace[fi] = gc.GetLayerNecklace(f);
    }
    // The record held may have been read from a slot whose arrays are short or missing.
    record.GrowMultiItemArrays(gc.GetMaxItemCount());
    ClearFreeItems(record);
    for (const FreeItemKind& kind : FreeItemKinds()) {
        const auto& list = PlacedList(gc, kind.category);
        // ClearFreeItems has already emptied the record for this kind, so an empty list needs no
        // store.
        if (list.empty()) continue;
        std::vector<PlacedItem> items;
        items.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            const engine::GameObject* o = list[i];
            PlacedItem item;
            // A null entry still becomes an item with default fields, which keeps the items after
            // it at their list index and beside their own mirror flags.
            if (o) {
                item.code = ShownItemCode(*o);
                const auto p = o->LocalPosition();
                item.x = TruncatePosition(p.x);
                item.y = TruncatePosition(p.y);
                if (kind.category == items::ItemCategory::SpeechBubble) item.text = SpeechBubbleText(*o);
            }
            item.mirror = PlacedMirror(gc, kind.category, static_cast<int>(i));
            items.push_back(std::move(item));
        }
        StoreFreeItems(record, kind, items);
    }
    record.iBackgroundIndex = gc.GetBackgroundIndex();
}

RecordLimits LimitsOf(const GameController& gc) {
    using items::ItemCategory;
    RecordLimits limits;
    limits.skinColours = RowCount(gc, ItemCategory::ColorSkin);
    // The hair table's rows count in pairs here: 40 rows give a limit of 20 colours.
    limits.hairColours = RowCount(gc, ItemCategory::ColorHairFront) / 2;
    limits.backgrounds = RowCount(gc, ItemCategory::Background);
    limits.itemsPerKind = gc.GetMaxItemCount();
    limits.bubbleText = items::kSpeechBubbleTextLimit;
    return limits;
}

Result<SaveData> DecodeForEditor(std::string_view text, const GameController& gc, int slot) {
    Result<SaveData> decoded = DecodeSaveData(text);
    if (decoded) LogChanges(FitRecord(decoded.Value(), LimitsOf(gc)), slot);
    return decoded;
}

void ApplyToEditor(const SaveData& stored, GameController& gc, int slot) {
    // FitRecord changes its argument, so it works on a copy and the caller's record stays as it
    // was.
    SaveData record = stored;
    LogChanges(FitRecord(record, LimitsOf(gc)), slot);
    // Unlike the loop in FillFromEditor, this one rebuilds both figures whatever the edit count
    // is.
    for (int f = 0; f < 2; ++f) {
        const auto fi = static_cast<size_t>(f);
        const auto mirrors = MirrorFlagsForLoad(record, f);
        for (size_t c = 0; c < mirrors.size(); ++c) gc.SetMirror(f, static_cast<int>(c), mirrors[c]);
        gc.SetColorCode(f, 0, record.iColorSkinIndex[fi]);
        gc.SetColorCode(f, 1, record.iColorHairFrontIndex[fi]);
        gc.SetColorCode(f, 2, record.iColorHairBackIndex[fi]);
        gc.ApplyColorSkin(f);
        for (const PartToLoad& part : PartsToLoad(record, f)) {
            engine::GameObject* object = gc.figures[fi].Slot(part.category);
            if (!object) continue;
            // A hidden part is just switched off; its code and position are not looked at.
            if (part.hidden) {
                object->SetActive(false);
                continue;
            }
            gc.LoadClothes(f, object, items::Index(part.category), RowOf(gc, part.category, part.code),
                           static_cast<float>(part.x), static_cast<float>(part.y));
        }
        gc.SetLayerShirt(f, record.iLayerShirt[fi]);
        gc.SetLayerShoes(f, record.iLayerShoes[fi]);
        gc.SetLayerNecklace(f, record.iLayerNecklace[fi]);
    }
    gc.AdjustLayer();

    gc.InitMultiItems();
    for (const FreeItemKind& kind : FreeItemKinds()) {
        for (const ItemToLoad& item : FreeItemsToLoad(record, kind)) {
            // One flag is appended per item, in the order the items are placed, so that
            // PlacedMirror finds an item's flag under the item's own list index at the next save.
            AddPlacedMirror(gc, kind.category, item.mirror);
            const std::string text(kind.category == items::ItemCategory::SpeechBubble ? item.text
                                                                                      : std::string_view());
            gc.LoadMultiItems(items::Index(kind.category), RowOf(gc, kind.category, item.code),
                              static_cast<float>(item.x), static_cast<float>(item.y), text);
            // The bubble's field holds the text too, so that editing it later starts from the stored text
            // and a field switched on again does not blank its label.
            const auto& list = PlacedList(gc, kind.category);
            // The list is fetched after LoadMultiItems because its last entry is taken to be the
            // bubble just placed.
            if (kind.category == items::ItemCategory::SpeechBubble && !list.empty() && list.back())
                if (auto* field = BubbleField(*list.back())) field->SetTextWithoutNotify(text);
        }
    }
    for (const FreeItemKind& kind : FreeItemKinds())
        if (record.*kind.count > 0) gc.LoadChangeItemsName(items::Index(kind.category));
    gc.ApplyBackground(record.iBackgroundIndex);
    SetCurrentSlot(slot);
    gc.LoadGameMode(record.iGameMode, record.bChanged);
}

}  // namespace storage
