// The record's figure parts and free-item kinds as tables, for the save and load steps that walk them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "items/ItemCategory.h"
#include "storage/record/SaveData.h"

namespace storage {

// One of the sixteen figure parts with its record members.
struct FigurePart {
    std::string_view name;  // the member stem: "HairBack" for sHairBack, iHairBackX, iHairBackY, bMHairBack
    items::ItemCategory category;  // for the pants: Pants; the worn code decides between Pants and Pants2
    bool alwaysWorn;               // eyebrow, eye, mouth and front hair are never "none"
    FigureStrings SaveData::*code;
    FigureInts SaveData::*x;
    FigureInts SaveData::*y;
    FigureBools SaveData::*mirror;
};

// The parts in record order: back hair, face adornment, eyebrow, eye, mouth, shirt, pants, pose, front hair,
// socks, shoes, glasses, hairband, necklace, earring, bag. Saving walks them in this order.
const std::array<FigurePart, 16>& FigureParts();

// Indices into FigureParts() in the order in which loading dresses the parts: eyebrow, eye, mouth, face
// adornment, front hair, back hair, shirt, pants, pose, socks, shoes, necklace, earring, bag, hairband,
// glasses.
const std::array<int, 16>& FigurePartLoadOrder();

// One free-item kind with its record members.
struct FreeItemKind {
    std::string_view name;  // "EtcFront", "EtcBack", "Pet", "SpeechBubble", "Font"
    items::ItemCategory category;
    int32_t SaveData::*count;
    ItemStrings SaveData::*code;
    ItemStrings SaveData::*text;  // sSpeechBubbleText for speech bubbles, otherwise null
    ItemInts SaveData::*x;
    ItemInts SaveData::*y;
    ItemBools SaveData::*mirror;
};

// EtcFront, EtcBack, Pet, SpeechBubble, Font: the order of both saving and loading.
const std::array<FreeItemKind, 5>& FreeItemKinds();

// The smallest length among a kind's arrays: how many entries its count may claim.
size_t FreeItemCapacity(const SaveData& record, const FreeItemKind& kind);

}  // namespace storage
