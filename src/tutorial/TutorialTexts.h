#pragma once

#include <string_view>

#include "app/Wordings.h"

namespace pelora {

inline constexpr int kTutorialPageCount = 11;

// The texts of one tutorial page: title and two explanations, Korean (2), Japanese (1) and Chinese (the
// default). A few Chinese second explanations come in two pieces: the window sets the first and then
// appends `secondAppended`.
struct TutorialPageTexts {
    Wordings title, first, second;
    std::string_view secondAppended;
};

// Page 1 to 11; nullptr outside.
const TutorialPageTexts* TutorialPage(int page);

}  // namespace pelora
