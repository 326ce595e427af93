/*
 * Builds the share control's objects and connects them: a root with QSSHARE and its sound source,
 * and below it the screenshot element and the close button. As both are children of the root,
 * moving the root moves the whole control. Presses go through QSSHARE's static functions and so
 * act on the component that self points to.
 */
#include "capture/share/ShareControl.h"

#include "app/LayoutKit.h"
#include "capture/share/QSSHARE.h"
#include "items/UiSprites.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/CanvasGroup.h"
#include "engine/ui/Button.h"

namespace capture {

namespace kit = pelora::kit;

namespace {
// The icon: a 9:16 miniature of the screen.
constexpr engine::Vec2 kIconPosition{-262, -430}, kIconSize{126, 224};
// The close button, at the open window's top-right corner (the control stands at the centre then).
constexpr engine::Vec2 kClosePosition{232, 512}, kCloseSize{80, 80};
}  // namespace

QSSHARE* BuildShareControl(engine::GameObject* canvas) {
    engine::GameObject* root = kit::Object(canvas, "QSSHARE", kIconPosition);
    // Has to sit on the same object as QSSHARE, whose Start looks it up there.
    root->AddComponent<engine::AudioSource>();
    auto* share = root->AddComponent<QSSHARE>();
    share->photoSound = engine::AudioClip::LoadResource("Sounds/Camera");

    engine::GameObject* element = kit::Object(root, "QSSHARE.shareElement", {0, 0}, kIconSize);
    auto* screenshot = element->AddComponent<ScreenshotElement>();
    screenshot->parent = element->AddComponent<engine::CanvasGroup>();
    // No picture yet; DoAnimOpenScreenshotAsAButton sets the sprite once there is a screenshot.
    screenshot->image = kit::AddImage(element, nullptr);
    screenshot->button = kit::AddButton(element, [] { QSSHARE::DOOnclickedOnIconScreenshot(); });
    share->shareElement = screenshot;
    share->buttonOpenOrShareScreenshot = screenshot->button;

    engine::GameObject* close =
        kit::ImageButton(root, "QSSHARE.buttonClose", kClosePosition, kCloseSize,
                         kit::UISprite(items::ui::kClose), [] { QSSHARE::DOCloseShareWindow(); });
    share->buttonClose = close->GetComponent<engine::Button>();

    return share;
}

}  // namespace capture
