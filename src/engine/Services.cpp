#include "engine/Services.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

Services& Services::Get() {
    static Services services;
    return services;
}

Services::~Services() {
    TearDownAll();
}

// By index: a piece's teardown may reach a game piece not made yet, which then joins the list.
void Services::TearDownAll() {
    for (size_t i = game_.size(); i-- > 0;) game_[i].second->TearDown();
    for (size_t i = engine_.size(); i-- > 0;)
        if (engine_[i]) engine_[i]->TearDown();
}

void Services::Reset() {
    TearDownAll();
    for (auto& held : engine_)
        if (held) held->Remake();
    for (size_t i = 0; i < game_.size(); ++i) game_[i].second->Remake();
}

void Services::WrongType(Piece piece) {
    std::fprintf(stderr, "Services: piece %d is claimed with two state types\n", static_cast<int>(piece));
    std::abort();
}

}  // namespace engine
