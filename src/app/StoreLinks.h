#pragma once

namespace pelora {

// The main menu's application-store links: the maker's developer page (other games) and the product page
// of the one other game its advert button shows.
struct StoreLinks {
    const char* developerPage = "https://play.google.com/store/apps/dev?id=pelorastory";
    const char* advertGamePage = "https://play.google.com/store/apps/details?id=com.pelorastory.petsalon";
};

}  // namespace pelora
