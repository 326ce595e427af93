#include "engine/platform/CurrentPlatform.h"

#include "engine/Services.h"

namespace engine {

namespace {
// The platform's piece of the engine's services object: the services installed at boot.
struct InstalledPlatform {
    Platform* platform = nullptr;
};
InstalledPlatform& Installed() {
    return Services::Get().Of<InstalledPlatform>(Services::Piece::Platform);
}
}  // namespace

Platform* CurrentPlatform() {
    return Installed().platform;
}

void SetCurrentPlatform(Platform* platform) {
    Installed().platform = platform;
}

}  // namespace engine
