// The text the editor shares with its screenshot: the game's hashtag in the player's language, then the
// store link of the market the build is for.
#pragma once

#include <array>
#include <string>

#include "app/StoreLinks.h"

namespace capture {

// Store links by market code. Markets 1 and 2 have a page per language: Korean, Japanese, any other. The
// defaults are the game's store pages (app/StoreLinks.h).
struct ShareStoreLinks {
    using Links = std::array<std::string, 3>;
    std::string market0{pelora::store_links::kGameMarket0};
    Links market1{Links{std::string(pelora::store_links::kGameMarket1[0]),
                        std::string(pelora::store_links::kGameMarket1[1]),
                        std::string(pelora::store_links::kGameMarket1[2])}};
    Links market2{Links{std::string(pelora::store_links::kGameMarket2[0]),
                        std::string(pelora::store_links::kGameMarket2[1]),
                        std::string(pelora::store_links::kGameMarket2[2])}};
};

// Language 2 Korean, 1 Japanese, any other value the default.
std::string ShareHashtag(int language);
// The hashtag, a line break and the market's link; from market 3 on (and for a negative code) the hashtag
// alone.
std::string EditorShareText(int language, int market, const ShareStoreLinks& links = {});

}  // namespace capture
