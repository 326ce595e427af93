/*
 * Builds the capture overlay's objects and returns pointers to them, with everything switched off
 * for the caller to show when needed. The objects are created from back to front: dimmed
 * background, recording panel, then flash. The background takes presses, while the flash and the
 * icon let them through.
 */
#include "capture/flow/CaptureOverlay.h"

#include "app/LayoutKit.h"
#include "items/UiSprites.h"

namespace capture {

namespace kit = pelora::kit;
namespace ui = items::ui;

CaptureOverlay BuildCaptureOverlay(engine::GameObject* canvas) {
    CaptureOverlay overlay;
    constexpr engine::Vec2 kScreen{720, 1280};

    overlay.recordingBackground = kit::Object(canvas, "GO_RecordingBackground", {0, 0}, kScreen);
    // Takes every press: nothing behind it is pressed while a movie is made.
    kit::AddImage(overlay.recordingBackground, nullptr, engine::Color{0.08f, 0.04f, 0.1f, 0.45f});

    overlay.recording = kit::Object(canvas, "GO_Recording", {0, 40}, {560, 380});
    kit::AddImage(overlay.recording, kit::UISprite(ui::kWindowPanel))->type = engine::ImageType::Sliced;
    kit::AddImage(kit::Object(overlay.recording, "RecordingIcon", {0, 110}, {96, 96}),
                  kit::UISprite(ui::kRecording))
        ->raycastTarget = false;
    // Starts empty; whoever shows the panel has to fill in the message.
    overlay.recordingText =
        kit::AddText(kit::Object(overlay.recording, "Txt_Recording", {0, -50}, {500, 190}), "", 30);

    overlay.flash = kit::Object(canvas, "GO_Flash", {0, 0}, kScreen);
    kit::AddImage(overlay.flash, nullptr, engine::Color::White())->raycastTarget = false;

    // The icon and the text are children of the panel, so hiding these three hides the whole
    // overlay.
    for (engine::GameObject* o : {overlay.recordingBackground, overlay.recording, overlay.flash})
        o->SetActive(false);
    return overlay;
}

}  // namespace capture
