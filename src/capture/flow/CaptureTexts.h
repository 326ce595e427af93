// Texts of the capture flow in the player's language (2 Korean, 1 Japanese, any other value the default).
#pragma once

#include <string>

namespace capture {

// The recording panel's message while a movie is made.
std::string RecordingText(int language);

}  // namespace capture
