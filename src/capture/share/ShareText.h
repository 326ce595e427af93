// The text the editor shares with its screenshot: the game's hashtag in the player's language, then the
// store link of the market the build is for.
#pragma once

#include <array>
#include <string>

#include "app/StoreLinks.h"

namespace capture {

// Store links by market code: market 0 is the game's own page; markets 1 and 2 have a page per language:
// Korean, Japanese, any other.
struct ShareStoreLinks {
    std::string market0 = pelora::StoreLinks{}.gamePage;
    std::array<std::string, 3> market1 = {
        "https://appgallery.huawei.com/app/pelorastory?locale=ko_KR",
        "https://appgallery.huawei.com/app/pelorastory?locale=ja_JP",
        "https://appgallery.huawei.com/app/pelorastory",
    };
    std::array<std::string, 3> market2 = {
        "https://apps.apple.com/kr/app/pelorastory/id0000000000",
        "https://apps.apple.com/jp/app/pelorastory/id0000000000",
        "https://apps.apple.com/app/pelorastory/id0000000000",
    };
};

// Language 2 Korean, 1 Japanese, any other value the default.
std::string ShareHashtag(int language);
// The hashtag, a line break and the market's link; from market 3 on (and for a negative code) the hashtag
// alone.
std::string EditorShareText(int language, int market, const ShareStoreLinks& links = {});

}  // namespace capture
