#pragma once

#include <string_view>

namespace pelora {

// The three wordings of one text: Korean for language 2, Japanese for 1, the default for any other value
// (the default wording is Chinese where the text has one, otherwise English).
struct Wordings {
    std::string_view korean, japanese, fallback;
    std::string_view For(int language) const {
        return language == 2 ? korean : language == 1 ? japanese : fallback;
    }
};

// The player's language index from the global state; 0 (the default wording) before it exists.
int CurrentLanguage();

}  // namespace pelora
