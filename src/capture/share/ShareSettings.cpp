/*
 * Maps each share state to a fixed phrase; the strings are literals, so callers never free them.
 */
#include "capture/share/ShareSettings.h"

namespace capture {

const char* ButtonShareStateText(ButtonShareState state) {
    switch (state) {
        case ButtonShareState::isClosed:
            return "button share is closed";
        case ButtonShareState::isIcon:
            return "button share is icon";
        case ButtonShareState::isShareWindows:
            return "button share is share window";
    }
    // Reached only by a value outside the enum, such as a cast 3.
    return "?";
}

}  // namespace capture
