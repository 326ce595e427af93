/*
 * Walks from the object up through its parents and rejects the point at the first live, enabled
 * mask whose rectangle misses it.
 */
#include "engine/ui/Mask.h"

namespace engine {

bool InsideMasks(const GameObject& object, Vec2 p) {
    for (const GameObject* o = &object; o; o = o->Parent())
        for (auto& c : o->Components()) {
            auto* mask = dynamic_cast<const Mask*>(c.get());
            if (mask && !mask->destroyed_ && mask->live_ && mask->Enabled() && !o->WorldRect().Contains(p))
                return false;
        }
    return true;
}

}  // namespace engine
