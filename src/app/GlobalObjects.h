#pragma once

namespace engine {
class Scene;
}

namespace pelora {

// Adds the objects that every scene carries and that survive scene changes: the global state "Singleton"
// with its music player, and the publisher tool layer's audio registry "AudioManager" with its sounds, whose
// stored switches silence them (the BGM switch the whole output). The first scene's objects live on; the
// copies of later scenes remove themselves, so any scene can be started directly.
void AddGlobalObjects(engine::Scene& scene);

}  // namespace pelora
