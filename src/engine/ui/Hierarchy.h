#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// Creates a new object at the end of parent's children (in parent's scene); nullptr when parent is in no
// scene.
inline GameObject* CreateChild(GameObject* parent, std::string name) {
    Scene* scene = parent ? parent->OwnerScene() : nullptr;
    if (!scene) return nullptr;
    GameObject* o = scene->CreateObject(std::move(name), parent->Layer());
    o->SetParent(parent);
    return o;
}

}  // namespace engine
