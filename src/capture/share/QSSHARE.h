// capture/share/: the share component. It takes a screenshot of the whole screen (hiding or showing chosen
// objects for that one frame), holds it, announces it, and on a share request writes it as
// "ScreenshotQSSHARE.jpg" into the persistent data path. Around it sits a small animated share control: the
// screenshot as an icon that grows into a share window and shrinks back.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "capture/recorder/RecorderEvent.h"
#include "capture/screen/ScreenGrab.h"
#include "capture/share/ScreenshotElement.h"
#include "capture/share/ShareSettings.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class Button;
class Image;
}  // namespace engine

namespace capture {

// The class-wide events of the share component (subscribe, unsubscribe by id, raised on the main thread).
template <typename... Args>
using ShareEvent = RecorderEvent<Args...>;
using OnScreenshotTakenHandler = ShareEvent<ScreenImagePtr>::Handler;
using OnScreenshotFailedHandler = ShareEvent<std::string>::Handler;
using OnButtonShareIsClosedHandler = ShareEvent<>::Handler;
using OnButtonShareisIconHandler = ShareEvent<>::Handler;
using OnButtonShareIsShareWindowHandler = ShareEvent<>::Handler;

class QSSHARE : public engine::Component {
public:
    // The live share component.
    static inline QSSHARE* self = nullptr;

    CommonAppSettings commonAppSettings;
    bool useCustomShareText = false;
    std::string customShareText;
    ShareSettings shareSettings;
    // Hidden (or shown) only while the screenshot is taken; missing entries are skipped.
    std::vector<engine::GameObject*> ToHideOnTheScreenshot;
    std::vector<engine::GameObject*> ToDisplayOnTheScreenshot;
    engine::Button* buttonOpenOrShareScreenshot = nullptr;  // disabled while an animation runs
    engine::Button* buttonClose = nullptr;
    engine::AudioClipPtr photoSound;
    ScreenshotElement* shareElement = nullptr;
    engine::Image* flash = nullptr;
    std::string ScreenshotName = "ScreenshotQSSHARE.jpg";
    // The screenshot taken last (RGBA, top row first).
    ScreenImagePtr createdTexture;
    engine::Vec2 startPosition;

    // A screenshot was taken; the image is the one now held.
    static inline ShareEvent<ScreenImagePtr> OnScreenshotTaken;
    // A screenshot asked for could not be taken (no frame to read, the component went away meanwhile), with
    // the reason. Whoever waits for a screenshot hears exactly one of the two.
    static inline ShareEvent<std::string> OnScreenshotFailed;
    static inline ShareEvent<> OnButtonShareIsClosed;
    static inline ShareEvent<> OnButtonShareisIcon;
    static inline ShareEvent<> OnButtonShareIsShareWindow;
    // Drops every subscriber (scene teardown and tests).
    static void ClearEvents();

    // --- class-wide operations on `self` ---
    // False (and nothing is raised) when no share component is in the scene.
    static bool DOTakeScreenShot();
    // Native: the file with the text; any other type: the file with an empty text. False when nothing was
    // written.
    static bool DOShareScreenshot(const std::string& text, ShareType type);
    static ButtonShareState GetButtonShareState();
    static bool DOOpenScreenshotButton();
    static void DOOnclickedOnIconScreenshot();
    static void DOCloseShareWindow();
    static void DOHideScreenshotIcon();
    static void DODesactivate();

    // --- instance operations ---
    void TakeScreenshot();
    bool ShareScreenshot();
    bool ShareScreenshot(const std::string& text, ShareType type);
    bool OnClickedNativeSharing();
    bool OnClickedOnFacebook();
    bool OnClickedOnTwitter();
    bool OnClickedOnWhatsapp();
    // Grows the screenshot in as an icon; without a screenshot closes everything and answers false.
    bool DoAnimOpenScreenshotAsAButton();
    // The icon grows into the share window; a press on the open window shares.
    void OnClickedOnIconScreenshot();
    void OnClickedButtonCloseShareWindow();
    void OnClickedHideScreenshotIcon();

    std::string ShareText() const;
    bool HasScreenshot() const { return createdTexture != nullptr; }
    bool IsAnimating() const { return isAnimating_; }
    void SetIsAnimating(bool animating);
    // Raises the new state's event, then stores it.
    void SetShareState(ButtonShareState state);
    // Where the share picture is written: persistent data path + "/" + ScreenshotName.
    std::filesystem::path ScreenshotPath() const;
    // A screenshot has been asked for and not taken yet.
    bool TakingScreenshot() const { return taking_; }

    // Writes the held screenshot as a JPEG (quality 75) to ScreenshotPath, replacing the one before. The
    // desktop editor only logs what it would share. False, logged, when nothing was written.
    bool SaveScreenshotFile(const std::string& text);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Durations of the animations, seconds of game time.
    static constexpr float kAnimation = 0.3f, kCloseFade = 0.2f;
    // Opacity of the close button while the window is open.
    static constexpr float kCloseOpacity = 0.7f;

private:
    engine::Task CaptureScreen();
    void SwapScreenshotObjects();
    void RestoreScreenshotObjects();
    void DeleteOldScreenshot() const;
    engine::Task Animate(float duration, std::function<void(float)> apply, std::function<void()> begin,
                         std::function<void()> end);
    void ShowCloseButton(bool shown);
    // Moves the control from `from` to `to` and resizes the icon/window to `size`; the state is `end` after.
    void MoveAndResize(engine::Vec2 from, engine::Vec2 to, engine::Vec2 size, ButtonShareState end);

    engine::AudioSource* audio_ = nullptr;
    bool isAnimating_ = false;
    bool taking_ = false;
    bool swapPending_ = false;  // the objects are switched in this frame's LateUpdate
    // Objects switched for the screenshot and whether each was active before.
    std::vector<std::pair<engine::GameObject*, bool>> swapped_;
};

}  // namespace capture
