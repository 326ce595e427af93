// The share control's layout: the share component with its icon/window, close button and sound (it draws no
// flash of its own: the editor flashes for its pictures).
#pragma once

namespace engine {
class GameObject;
}

namespace capture {

class QSSHARE;

// Builds the share control on the canvas: the icon stands in the lower-left corner of the full-screen
// view and grows into a window over the middle of the screen; everything is hidden until a screenshot is
// shown. The caller fills the lists of objects to hide and to show on the screenshot.
QSSHARE* BuildShareControl(engine::GameObject* canvas);

}  // namespace capture
