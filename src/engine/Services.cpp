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

void Services::TearDownAll() {
    for (auto it = game_.rbegin(); it != game_.rend(); ++it) it->second->TearDown();
    for (auto it = engine_.rbegin(); it != engine_.rend(); ++it)
        if (*it) (*it)->TearDown();
}

void Services::Reset() {
    TearDownAll();
    for (auto& held : engine_)
        if (held) held->Remake();
    for (auto& [key, held] : game_) held->Remake();
}

void Services::WrongType(Piece piece) {
    std::fprintf(stderr, "Services: piece %d is claimed with two state types\n", static_cast<int>(piece));
    std::abort();
}

}  // namespace engine
