// Every store address the game opens or shares, in one place. Where a link depends on the build's market
// (`Singleton::GetMarket`: 0 the Android store, 1 the second Android store, 2 the iOS store), it is listed by
// market code.
#pragma once

#include <array>
#include <string_view>

namespace pelora::store_links {

// The maker's other games, opened by the menu's more-games entry: the Android store's developer page, the
// second Android store's search for the maker, the iOS store's developer page.
inline constexpr std::array<std::string_view, 3> kOtherGames = {
    "https://play.google.com/store/apps/dev?id=pelorastory",
    "https://appgallery.huawei.com/search/pelorastory",
    "https://apps.apple.com/developer/pelorastory",
};

// The game's own page, shared with a screenshot. Markets 1 and 2 have a page per language: Korean,
// Japanese, any other.
inline constexpr std::string_view kGameMarket0 =
    "https://play.google.com/store/apps/details?id=com.pelorastory";
inline constexpr std::array<std::string_view, 3> kGameMarket1 = {
    "https://appgallery.huawei.com/app/pelorastory?locale=ko_KR",
    "https://appgallery.huawei.com/app/pelorastory?locale=ja_JP",
    "https://appgallery.huawei.com/app/pelorastory",
};
inline constexpr std::array<std::string_view, 3> kGameMarket2 = {
    "https://apps.apple.com/kr/app/pelorastory/id0000000000",
    "https://apps.apple.com/jp/app/pelorastory/id0000000000",
    "https://apps.apple.com/app/pelorastory/id0000000000",
};

// The one other game of the maker that the main menu's advert button shows.
inline constexpr std::string_view kAdvertGame =
    "https://play.google.com/store/apps/details?id=com.pelorastory.petsalon";

}  // namespace pelora::store_links

namespace pelora {

// The application-store links: the maker's developer page (other games), the product page of the one other
// game the main menu's advert button shows, and the game's own page, which the review prompt opens.
struct StoreLinks {
    const char* developerPage = store_links::kOtherGames[0].data();
    const char* advertGamePage = store_links::kAdvertGame.data();
    const char* gamePage = store_links::kGameMarket0.data();
};

}  // namespace pelora
