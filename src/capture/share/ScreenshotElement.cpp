/*
 * Remembers the position and size an element was built with, so that it can return to them after
 * being resized.
 */
#include "capture/share/ScreenshotElement.h"

#include "engine/core/GameObject.h"

namespace capture {

void ScreenshotElement::Awake() {
    if (!m_rect) m_rect = gameObject();
}

void ScreenshotElement::KeepLayout() {
    // Later calls change nothing, so a size reached by an animation cannot replace the built one.
    if (kept_) return;
    if (!m_rect) m_rect = gameObject();
    const engine::Vec3 p = m_rect->LocalPosition();
    defaultPosition = {p.x, p.y};
    defaultSizeDelta = m_rect->Size();
    kept_ = true;
}

}  // namespace capture
