#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "items/ItemCategory.h"
#include "items/PeloraData.h"

namespace pelora::assets {

// The editor's access to its resources by path. A missing resource gives nullptr (or an empty table) and
// the loader's log line names the path; the "IfAny" forms are for parts that may rightly be absent (a hair
// accessory) and stay quiet.
engine::SpritePtr Sprite(const std::string& path);
engine::SpritePtr SpriteIfAny(const std::string& path);
engine::SpriteAnimationPtr Animation(const std::string& path);
engine::SpriteAnimationPtr AnimationIfAny(const std::string& path);
engine::SpriteSheetPtr Sheet(const std::string& path);
// The layout table "Data/Data" + letter; an unreadable table is logged and gives no rows.
items::PeloraData Table(items::ItemCategory category);
// The colour of a palette or background row ("#RRGGBB" or "#RRGGBBAA"); a malformed string is logged and
// gives white, so the item shows in its own colours.
engine::Color ColourOfCode(const std::string& code);

}  // namespace pelora::assets
