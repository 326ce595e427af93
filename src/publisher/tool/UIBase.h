#pragma once

#include <any>

#include "engine/core/Component.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace KVTOOL {

// The base of every overlay panel of the panel manager (exit panel, debug panel). A shown panel is active,
// opaque and takes every press that lands on it, so nothing behind it reacts; a hidden one is inactive and
// transparent. A panel whose isReturn is set is frozen: Show and Hide do nothing.
class UIBase : public engine::Component {
public:
    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::Button* bgBut = nullptr;
    bool _isEnable = false;
    bool isReturn = false;

    // `data` is whatever the caller hands the panel (nothing for the panels of this game).
    virtual void Show(std::any data = {});
    virtual void Hide();
    // A tap on the panel's background; nothing by default.
    virtual void BgClick() {}

private:
    engine::CanvasGroup& Group();
};

}  // namespace KVTOOL
