#pragma once

namespace pelora {

// The application-store links: the maker's developer page (other games), the product page of the one other
// game the main menu's advert button shows, and the game's own page, which the review prompt opens.
struct StoreLinks {
    const char* developerPage = "https://play.google.com/store/apps/dev?id=pelorastory";
    const char* advertGamePage = "https://play.google.com/store/apps/details?id=com.pelorastory.petsalon";
    const char* gamePage = "https://play.google.com/store/apps/details?id=com.pelorastory";
};

}  // namespace pelora
