#pragma once

#include "engine/platform/Platform.h"

namespace engine {

// The platform services the game runs on, installed at boot (the desktop implementation, or a recording fake
// in tests). Game code reaches folders, links, toasts and the quit request through it.
Platform* CurrentPlatform();
void SetCurrentPlatform(Platform* platform);

}  // namespace engine
