#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Graphic.h"

namespace pelora {

class GameController;

// The trash zone shown while an object is dragged. Its trigger collider arms the deletion when the handled
// object's collider enters it (red) and disarms it when a collider leaves (dark red). Until the first arming
// its icon bobs gently as an idle animation; arming pauses that for good.
class Trash : public engine::Component, public engine::TriggerListener {
public:
    GameController* GC_Controller = nullptr;
    engine::Color colorTrash;
    std::string sObjectName;
    // The picture the idle animation moves (a child of the zone), and the zone's own image that is tinted.
    engine::GameObject* GO_Icon = nullptr;
    engine::Image* Img_Trash = nullptr;

    static constexpr const char* kArmed = "#DC3232C8";
    static constexpr const char* kNeutral = "#781919C8";

    void SetObjectName(const std::string& name) { sObjectName = name; }
    bool IdlePaused() const { return idlePaused_; }

    void Update() override;
    void OnTriggerEnter2D(engine::BoxCollider2D* other) override;
    void OnTriggerExit2D(engine::BoxCollider2D* other) override;

private:
    void Paint(const char* colour);
    bool idlePaused_ = false;
    float idleTime_ = 0;
};

}  // namespace pelora
