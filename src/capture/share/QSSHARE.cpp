/*
 * Runs the share control, from the screenshot request to the icon, the window and the JPEG written
 * on a share. TakeScreenshot sets flags and starts CaptureScreen; LateUpdate switches the chosen
 * objects, the finished frame is read, the objects are put back and the result goes out as an
 * event. The picture stays in createdTexture, which the icon animation and SaveScreenshotFile both
 * need. The static DO functions reach the live component through self. While isAnimating_ is set,
 * presses on the icon and the close button are turned away.
 */
#include "capture/share/QSSHARE.h"

#include <algorithm>

#include "capture/screen/JpegFile.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/platform/CurrentPlatform.h"
#include "engine/render/Graphic.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureData.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"

namespace capture {

using engine::Log;

namespace {

constexpr int kJpegQuality = 75;
constexpr const char* kOldScreenshot = "old screenshot deetcted ==> deleting...";

// A null object is skipped, so callers can pass on what ObjectOf returns for an unset component.
void Show(engine::GameObject* o, bool shown) {
    if (o) o->SetActive(shown);
}

engine::GameObject* ObjectOf(const engine::Component* c) {
    return c ? c->gameObject() : nullptr;
}

// t is not limited here; Animate caps it at 1. Lerp(0.7, 0, 0.5) gives 0.35.
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

engine::Vec2 Lerp(engine::Vec2 a, engine::Vec2 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)};
}

// The screenshot as a picture for the icon: the whole image, pivot at the centre, 100 pixels per unit.
engine::SpritePtr SpriteOf(const ScreenImage& image) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "ScreenshotQSSHARE";
    sprite->texture = std::make_shared<engine::TextureData>(image.width, image.height, image.rgba);
    sprite->width = image.width;
    sprite->height = image.height;
    sprite->pixelsPerUnit = 100;
    return sprite;
}

}  // namespace

// --- class-wide operations ---

void QSSHARE::ClearEvents() {
    OnScreenshotTaken.Clear();
    OnScreenshotFailed.Clear();
    OnButtonShareIsClosed.Clear();
    OnButtonShareisIcon.Clear();
    OnButtonShareIsShareWindow.Clear();
}

bool QSSHARE::DOTakeScreenShot() {
    if (!self) {
        Log::Warning("QSSHARE: there is no share component in this scene");
        return false;
    }
    // True only says that a component received the request. Whether a picture came of it is told
    // later by OnScreenshotTaken or OnScreenshotFailed.
    self->TakeScreenshot();
    return true;
}

bool QSSHARE::DOShareScreenshot(const std::string& text, ShareType type) {
    if (!self) {
        Log::Warning("QSSHARE: there is no share component in this scene");
        return false;
    }
    return self->ShareScreenshot(text, type);
}

ButtonShareState QSSHARE::GetButtonShareState() {
    // Without a component the control counts as closed.
    return self ? self->shareSettings.state : ButtonShareState::isClosed;
}

bool QSSHARE::DOOpenScreenshotButton() {
    return self && self->DoAnimOpenScreenshotAsAButton();
}

void QSSHARE::DOOnclickedOnIconScreenshot() {
    if (self) self->OnClickedOnIconScreenshot();
}

void QSSHARE::DOCloseShareWindow() {
    if (self) self->OnClickedButtonCloseShareWindow();
}

void QSSHARE::DOHideScreenshotIcon() {
    if (self) self->OnClickedHideScreenshotIcon();
}

void QSSHARE::DODesactivate() {
    // Hides the icon at once, without an animation. The stored state stays as it is and no event
    // is raised.
    if (self && self->shareElement) Show(self->shareElement->gameObject(), false);
}

// --- lifecycle ---

void QSSHARE::Awake() {
    self = this;
}

void QSSHARE::Start() {
    audio_ = gameObject()->GetComponent<engine::AudioSource>();
    if (audio_ && photoSound) audio_->clip = photoSound;
    if (flash) {
        flash->color.a = 1;
        Show(flash->gameObject(), false);
    }
    if (shareElement) {
        // The built size has to be kept before the first opening enlarges the element, since
        // closing the window shrinks it back to defaultSizeDelta.
        shareElement->KeepLayout();
        Show(shareElement->gameObject(), false);
        shareElement->gameObject()->SetLocalScale({0, 0});
    }
    ShowCloseButton(false);
    // This also raises OnButtonShareIsClosed, so handlers subscribed by now hear of the starting
    // state.
    SetShareState(ButtonShareState::isClosed);
    // These objects are for the screenshot alone and stay hidden until SwapScreenshotObjects shows
    // them.
    for (engine::GameObject* o : ToDisplayOnTheScreenshot) Show(o, false);
    self = this;
    const engine::Vec3 p = gameObject()->LocalPosition();
    startPosition = {p.x, p.y};
}

void QSSHARE::OnDisable() {
    // Tasks stop with the component: put back what a screenshot or an animation left half done.
    if (taking_) {
        // Does nothing if LateUpdate has not switched the objects yet, as swapped_ is empty then.
        // It runs before the event, so handlers find the scene as it was.
        RestoreScreenshotObjects();
        swapPending_ = false;
        taking_ = false;
        Log::Error("QSSHARE: the screenshot was not taken - the share component was switched off");
        OnScreenshotFailed.Raise("the share component was switched off");
    }
    // A stopped animation does not reach its end function, which would have enabled the button
    // again.
    if (isAnimating_) SetIsAnimating(false);
}

void QSSHARE::OnDestroy() {
    // Another component may have taken over self in the meantime; that entry must survive this
    // one's end.
    if (self == this) self = nullptr;
}

// --- screenshot ---

std::filesystem::path QSSHARE::ScreenshotPath() const {
    const engine::Platform* platform = engine::CurrentPlatform();
    // An empty path means that no place for the file is known, and callers have to test for it.
    if (!platform || platform->Folders().persistentDataPath.empty()) return {};
    return platform->Folders().persistentDataPath / ScreenshotName;
}

void QSSHARE::DeleteOldScreenshot() const {
    const std::filesystem::path path = ScreenshotPath();
    if (path.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    Log::Info(kOldScreenshot);
    if (const FileStatus status = RemoveFileIfPresent(path); !status.Ok())
        Log::Error("QSSHARE: " + status.error);
}

void QSSHARE::TakeScreenshot() {
    // The old file goes as soon as a new picture is asked for, even when the request joins one
    // already under way.
    DeleteOldScreenshot();
    if (taking_) return;  // the screenshot already asked for serves this request too
    taking_ = true;
    swapPending_ = true;  // done in LateUpdate, after everything else this frame has shown or hidden
    // When the start is refused, both flags must be reset: with taking_ left true, each later
    // request would return early without an event.
    if (!StartCoroutine(CaptureScreen())) {
        swapPending_ = false;
        taking_ = false;
        Log::Error("QSSHARE: the screenshot cannot be taken - the share component is not active");
        OnScreenshotFailed.Raise("the share component is not active");
    }
}

void QSSHARE::SwapScreenshotObjects() {
    swapped_.clear();
    auto swap = [this](engine::GameObject* o, bool shown) {
        if (!o) return;
        // The state is noted before each switch. A hidden object in both lists is noted as false
        // and then as true, and is hidden for the shot; undoing in reverse order sets true and
        // then false, its state at the start.
        swapped_.emplace_back(o, o->ActiveSelf());
        o->SetActive(shown);
    };
    for (engine::GameObject* o : ToDisplayOnTheScreenshot) swap(o, true);
    for (engine::GameObject* o : ToHideOnTheScreenshot) swap(o, false);
}

void QSSHARE::RestoreScreenshotObjects() {
    // Back to what each object was before, so an object that was already hidden stays hidden.
    for (auto it = swapped_.rbegin(); it != swapped_.rend(); ++it) it->first->SetActive(it->second);
    swapped_.clear();
}

void QSSHARE::LateUpdate() {
    if (!swapPending_) return;
    // Clearing the flag is what lets CaptureScreen leave its loop at the end of this frame.
    swapPending_ = false;
    SwapScreenshotObjects();
}

engine::Task QSSHARE::CaptureScreen() {
    // The frame drawn after the objects were switched (a request that came after this frame's LateUpdate
    // waits for the next frame).
    do {
        // A request made in frame 10 before LateUpdate is served by the end of frame 10. One made
        // after it finds the flag still set there, so the objects are switched in frame 11 and
        // that frame is read.
        co_await engine::WaitForEndOfFrame();
    } while (swapPending_);
    std::string error;
    ScreenImagePtr image = GrabScreen(error);
    // The objects go back whether or not the frame could be read, and before either event is
    // raised.
    RestoreScreenshotObjects();
    // Cleared before the events, so that a handler can ask for another screenshot straight away.
    taking_ = false;
    if (!image) {
        Log::Error("QSSHARE: the screenshot cannot be taken - " + error);
        OnScreenshotFailed.Raise(error);
        co_return;
    }
    // A failed attempt has returned above, so the picture held before it stays available.
    createdTexture = std::move(image);
    OnScreenshotTaken.Raise(createdTexture);
}

// --- sharing ---

std::string QSSHARE::ShareText() const {
    return useCustomShareText ? customShareText : commonAppSettings.ShareText();
}

bool QSSHARE::ShareScreenshot() {
    return SaveScreenshotFile(ShareText());
}

bool QSSHARE::ShareScreenshot(const std::string& text, ShareType type) {
    return SaveScreenshotFile(type == ShareType::Native ? text : std::string());
}

bool QSSHARE::OnClickedNativeSharing() {
    return SaveScreenshotFile(ShareText());
}

bool QSSHARE::OnClickedOnFacebook() {
    return SaveScreenshotFile({});
}

bool QSSHARE::OnClickedOnTwitter() {
    return SaveScreenshotFile({});
}

bool QSSHARE::OnClickedOnWhatsapp() {
    return SaveScreenshotFile({});
}

bool QSSHARE::SaveScreenshotFile(const std::string& text) {
    const engine::Platform* platform = engine::CurrentPlatform();
    // Tested first, so in the editor this call neither needs a picture nor touches a file already
    // there.
    if (platform && platform->Kind() == engine::PlatformKind::Editor) {
        Log::Warning("QSSHARE: sharing does not work in the editor; nothing is written");
        Log::Warning("********** share text will be : " + text + " **********");
        return false;
    }
    if (!createdTexture) {
        Log::Warning("QSSHARE: there is no screenshot to share; nothing is written");
        return false;
    }
    const std::filesystem::path path = ScreenshotPath();
    // A missing platform passes the editor test and is caught here, since ScreenshotPath is empty
    // then.
    if (path.empty()) {
        Log::Error("QSSHARE: no persistent data path is known; the share picture is not written");
        return false;
    }
    // Once the old picture is gone, a failure further down leaves no file instead of an outdated
    // one.
    DeleteOldScreenshot();
    if (const FileStatus folder = EnsureFolder(path.parent_path()); !folder.Ok()) {
        Log::Error("QSSHARE: " + folder.error);
        return false;
    }
    if (const FileStatus status = WriteJpegFile(path, *createdTexture, kJpegQuality); !status.Ok()) {
        Log::Error("QSSHARE: " + status.error);
        return false;
    }
    Log::Info("QSSHARE: share picture written to " + path.string());
    return true;
}

// --- share state and animations ---

void QSSHARE::SetShareState(ButtonShareState state) {
    // The event goes out while shareSettings.state still holds the old value, so a handler that
    // reads the state sees the one being left.
    switch (state) {
        case ButtonShareState::isClosed:
            OnButtonShareIsClosed.Raise();
            break;
        case ButtonShareState::isIcon:
            OnButtonShareisIcon.Raise();
            break;
        case ButtonShareState::isShareWindows:
            OnButtonShareIsShareWindow.Raise();
            break;
    }
    shareSettings.state = state;
}

void QSSHARE::SetIsAnimating(bool animating) {
    isAnimating_ = animating;
    if (buttonOpenOrShareScreenshot) buttonOpenOrShareScreenshot->SetEnabled(!animating);
}

// The functions are taken by value because a coroutine keeps its own copies of such parameters
// across the waits, while references to the caller's temporaries would dangle. Objects that the
// functions hold by pointer must outlive the animation. An empty begin or end is skipped, but
// apply has to be set.
engine::Task QSSHARE::Animate(float duration, std::function<void(float)> apply, std::function<void()> begin,
                              std::function<void()> end) {
    // Linear in game time: the start value now, one step a frame, the final value at the end.
    apply(0);
    if (begin) begin();
    float elapsed = 0;
    while (elapsed < duration) {
        co_await engine::NextFrame();
        elapsed += engine::Time::DeltaTime();
        // Run again before each step, so the animating flag is set anew if the end of another
        // animation cleared it in between.
        if (begin) begin();
        // The cap makes the last step land on the final value. With a duration of 0.3 and frames
        // of 0.25 seconds, t is 0, about 0.83 and then 1 instead of 1.67.
        apply(std::min(1.0f, elapsed / duration));
    }
    if (end) end();
}

void QSSHARE::ShowCloseButton(bool shown) {
    if (!buttonClose) return;
    Show(buttonClose->gameObject(), shown);
    buttonClose->SetEnabled(shown);
    buttonClose->interactable = shown;
}

bool QSSHARE::DoAnimOpenScreenshotAsAButton() {
    engine::GameObject* element = ObjectOf(shareElement);
    if (!createdTexture || !element) {
        Show(element, false);
        SetShareState(ButtonShareState::isClosed);
        return false;
    }
    Show(element, true);
    // Built from the held picture at each opening, so the icon shows the latest screenshot.
    if (shareElement->image) shareElement->image->SetSprite(SpriteOf(*createdTexture));
    StartCoroutine(Animate(
        kAnimation,
        [element](float t) {
            element->SetLocalScale({t, t});
        },
        [this] { SetIsAnimating(true); },
        [this] {
            // The flag falls before the state event, so IsAnimating already answers false to
            // handlers.
            SetIsAnimating(false);
            SetShareState(ButtonShareState::isIcon);
        }));
    return true;
}

void QSSHARE::OnClickedOnIconScreenshot() {
    if (isAnimating_) return;
    if (shareSettings.state == ButtonShareState::isShareWindows) {
        SaveScreenshotFile(ShareText());
        return;
    }
    // Only the icon can grow into the window; a press in the closed state does nothing.
    if (shareSettings.state != ButtonShareState::isIcon || !shareElement) return;
    if (buttonClose) {
        ShowCloseButton(true);
        if (auto* image = buttonClose->gameObject()->GetComponent<engine::Image>())
            StartCoroutine(Animate(kAnimation,
                                   [image](float t) { image->color.a = Lerp(0, kCloseOpacity, t); }, {}, {}));
    }
    const float side = std::min(engine::Renderer::CanvasWidth, engine::Renderer::CanvasHeight);
    // The same margin comes off both sides. On a canvas of 720 by 1280, c is 216 and the window
    // becomes 504 by 1064.
    const float c = 0.3f * side;
    const engine::Vec3 p = gameObject()->LocalPosition();
    // Read again at each opening, so the window later returns to where the icon stood now, even if
    // it was moved after Start.
    startPosition = {p.x, p.y};
    MoveAndResize(startPosition, {0, 0},
                  {engine::Renderer::CanvasWidth - c, engine::Renderer::CanvasHeight - c},
                  ButtonShareState::isShareWindows);
}

void QSSHARE::OnClickedButtonCloseShareWindow() {
    if (isAnimating_ || !shareElement) return;
    // With an image, the button fades for 0.2 seconds while the window shrinks for 0.3, and is
    // hidden when the fade ends. Without one there is nothing to fade, so it is hidden at once.
    if (buttonClose) {
        if (auto* image = buttonClose->gameObject()->GetComponent<engine::Image>())
            StartCoroutine(Animate(
                kCloseFade, [image](float t) { image->color.a = Lerp(kCloseOpacity, 0, t); }, {},
                [this] { ShowCloseButton(false); }));
        else
            ShowCloseButton(false);
    }
    // The move starts from {0, 0}, where opening left the control, so this expects the window to
    // be open.
    MoveAndResize({0, 0}, startPosition, shareElement->defaultSizeDelta, ButtonShareState::isIcon);
}

// Two animations of equal length run side by side: the root moves the whole control, and the
// element alone changes size. Only the second carries the animating flag and the final state, so
// the state event is raised once. shareElement must be set; both callers test it.
void QSSHARE::MoveAndResize(engine::Vec2 from, engine::Vec2 to, engine::Vec2 size, ButtonShareState end) {
    engine::GameObject* root = gameObject();
    StartCoroutine(Animate(kAnimation,
                           [root, from, to](float t) {
                               const engine::Vec2 at = Lerp(from, to, t);
                               root->SetLocalPosition(at.x, at.y);
                           },
                           {}, {}));
    engine::GameObject* element = shareElement->gameObject();
    const engine::Vec2 start = element->Size();
    StartCoroutine(Animate(
        kAnimation, [element, start, size](float t) { element->SetSize(Lerp(start, size, t)); },
        [this] { SetIsAnimating(true); },
        [this, end] {
            SetIsAnimating(false);
            SetShareState(end);
        }));
}

void QSSHARE::OnClickedHideScreenshotIcon() {
    engine::GameObject* element = ObjectOf(shareElement);
    if (!element) return;
    StartCoroutine(Animate(
        kAnimation,
        [element](float t) {
            element->SetLocalScale({1 - t, 1 - t});
        },
        [this] { SetIsAnimating(true); },
        [this, element] {
            SetIsAnimating(false);
            SetShareState(ButtonShareState::isClosed);
            // Switched off only after the shrinking and the closed event, so handlers still find
            // the object active, at scale 0.
            Show(element, false);
        }));
}

}  // namespace capture
