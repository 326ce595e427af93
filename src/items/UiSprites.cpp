/*
 * Formats a sheet index as its sprite name: 7 becomes "007".
 */
#include "items/UiSprites.h"

#include <cstdio>

namespace items::ui {

std::string SpriteName(int index) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", index);
    return buf;
}

}  // namespace items::ui
