#include "engine/platform/CurrentPlatform.h"

namespace engine {
namespace {
Platform* gPlatform = nullptr;
}
Platform* CurrentPlatform() {
    return gPlatform;
}
void SetCurrentPlatform(Platform* platform) {
    gPlatform = platform;
}
}  // namespace engine
