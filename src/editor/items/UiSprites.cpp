/*
 * Formats a sprite index as a name of at least three digits: 7 gives "007", 1234 stays "1234".
 */
#include "editor/items/UiSprites.h"

#include <cstdio>

namespace editor::ui {

std::string SpriteName(int index) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", index);
    return buf;
}

}  // namespace editor::ui
