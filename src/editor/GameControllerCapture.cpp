// GameController: the picture and movie buttons of the full-screen view, and the share entry's screenshot.
#include <chrono>

#include "app/Singleton.h"
#include "app/SoundsController.h"
#include "capture/flow/CaptureFiles.h"
#include "capture/flow/CaptureTexts.h"
#include "capture/flow/StoragePermission.h"
#include "capture/recorder/Record.h"
#include "capture/recorder/Recorder.h"
#include "capture/share/QSSHARE.h"
#include "capture/share/ShareText.h"
#include "editor/GameController.h"
#include "editor/ItemPictures.h"
#include "engine/log/Log.h"
#include "engine/render/Graphic.h"
#include "engine/tasks/Task.h"
#include "publisher/tool/TJ.h"
#include "publisher/tool/YuansHTPanel.h"

namespace pelora {

using pictures::Show;

// --- pictures ---

void GameController::OnClickPicture() {
    if (CaptureInProgress()) return;
    // Permission is asked before any state changes, so a refusal leaves the flag and the buttons
    // as they were.
    if (!capture::CheckStoragePermission(capture::CaptureKind::Picture, PermissionString)) return;
    ProcessPicture();
    KVTOOL::TJ::Self_Game_Screen(0);
}

void GameController::ProcessPicture() {
    if (SC_Sounds) SC_Sounds->PlayCamera();
    bPicture = true;
    Show(GO_Flash, true);
    Show(GO_ButtonPicture, false);
    Show(GO_ButtonMovie, false);
    // Once started, the coroutine hides the flash and calls EndPicture itself. If it does not
    // start, both must be done here, or bPicture would stay true and block every later capture.
    if (!StartCoroutine(TakePicture(capture::PicturesFolder()))) {
        engine::Log::Error("GameController: the picture cannot be taken - the editor is not active");
        Show(GO_Flash, false);
        EndPicture();
    }
}

// Runs from flash to message across several frames. The folder is taken by value because the
// coroutine outlives the caller's temporary. Both the failed and the successful save go through
// EndPicture, but only success shows the completion message.
engine::Task GameController::TakePicture(std::filesystem::path folder) {
    if (auto* flash = GO_Flash ? GO_Flash->GetComponent<engine::Image>() : nullptr)
        flash->color = engine::Color::White();
    co_await engine::WaitForSeconds(kFlash);
    Show(GO_Flash, false);
    // The picture is the frame drawn without the flash.
    co_await engine::WaitForEndOfFrame();
    const capture::PictureResult saved = capture::SavePicture(folder, std::chrono::system_clock::now());
    if (!saved.Ok()) {
        engine::Log::Error("GameController: the picture is not saved - " + saved.error);
        EndPicture();
        co_return;
    }
    engine::Log::Info("GameController: picture saved as " + saved.path.string());
    // bPicture stays true during this wait, so after a successful save the capture lock lasts at
    // least 0.05 + 1.0 = 1.05 seconds.
    co_await engine::WaitForSeconds(kPictureSettle);
    capture::AnnounceMediaFile(saved.path);
    EndPicture();
    if (auto* info = Info()) info->CompletePicture();
}

void GameController::EndPicture() {
    bPicture = false;
    Show(GO_ButtonPicture, true);
    Show(GO_ButtonMovie, true);
}

// --- movies ---

void GameController::OnClickMovie() {
    if (CaptureInProgress()) return;
    if (!capture::CheckStoragePermission(capture::CaptureKind::Movie, PermissionString)) return;
    ProcessMovie();
    KVTOOL::TJ::Self_Game_Screen(1);
}

void GameController::ProcessMovie() {
    PlayClick();
    bMovie = true;
    // The capture is switched on before RecordMovie starts and stays on until EndMovie switches it
    // off.
    if (R_Movie) R_Movie->SetEnabled(true);
    Show(GO_ButtonPicture, false);
    Show(GO_ButtonMovie, false);
    Show(GO_RecordingBackground, true);
    Show(GO_Recording, true);
    KVTOOL::YuansHTPanel::SetYuans(true, KVTOOL::YUANSTYPE::DOWN);
    if (Txt_Recording) Txt_Recording->text = capture::RecordingText(singleton ? singleton->GetLanguage() : 0);
    if (!StartCoroutine(RecordMovie())) {
        engine::Log::Error("GameController: the movie cannot be made - the editor is not active");
        EndMovie(false);
    }
}

// Records for kMovieRecording (5 seconds) of game time, then asks for the save. When the save
// starts, bMovie stays true after this coroutine ends, until OnSavedGIF reports a final state.
engine::Task GameController::RecordMovie() {
    capture::Record::DOReset();
    capture::Record::DORec();  // the recorder is paused between movies, so this starts recording
    co_await engine::WaitForSeconds(kMovieRecording);
    // The outcome comes through OnSavedGIF; false means no save was even started.
    if (!capture::Record::DOSave()) EndMovie(false);
}

void GameController::OnSavedGIF(capture::GIFSaveState state) {
    // Saving is only an intermediate report. Ending the movie here would bring the buttons back
    // while the file is still being written. Any other state is final, and all but Done count as
    // failure.
    if (state == capture::GIFSaveState::Saving) return;
    EndMovie(state == capture::GIFSaveState::Done);
}

// The common end of a movie: reached with false when the coroutine or the save does not start,
// otherwise with the outcome from OnSavedGIF. It undoes what ProcessMovie set up, then reports the
// result.
void GameController::EndMovie(bool saved) {
    if (!saved) {
        // A recording that never reached a save leaves no captures behind for the next movie.
        if (capture::GIFElement* element = capture::GIFElement::Instance();
            element && element->State == capture::RecorderState::Recording) {
            element->Pause();
            element->FlushMemory();
        }
    }
    bMovie = false;
    if (R_Movie) R_Movie->SetEnabled(false);
    Show(GO_ButtonPicture, true);
    Show(GO_ButtonMovie, true);
    Show(GO_RecordingBackground, false);
    Show(GO_Recording, false);
    InfoController* info = Info();
    if (!saved) {
        if (info) info->MovieFail();
        return;
    }
    if (info) info->CompleteMovie();
    // The name arrives separately through SetMovieFileName, so it must be set before the Done
    // state is handled.
    capture::AnnounceMediaFile(capture::MoviePath(sMovieFileName));
}

// --- sharing ---

void GameController::OnClickShare() {
    ProcessShare();
}

void GameController::ProcessShare() {
    // Set before the full-screen view opens, so that the view can already tell a share from an
    // ordinary opening.
    bShare = true;
    OnClickFullScreen();
}

void GameController::RequestShareScreenshot() {
    // Drops handlers left from an earlier request. Otherwise their ids would be overwritten below,
    // and one screenshot could be shared twice.
    StopWaitingForShareScreenshot();
    screenshotTakenSubscription_ = capture::QSSHARE::OnScreenshotTaken.Subscribe(
        [this](const capture::ScreenImagePtr& image) { OnShareScreenshotTaken(image); });
    screenshotFailedSubscription_ =
        capture::QSSHARE::OnScreenshotFailed.Subscribe([this](const std::string&) {
            // Already logged by the share component; the share ends here and the next full-screen view shows
            // the capture buttons again.
            bShare = false;
            StopWaitingForShareScreenshot();
        });
    // Both handlers are subscribed before the request, so a result raised during the call is not
    // missed. A false return ends the share at once.
    if (!capture::QSSHARE::DOTakeScreenShot()) {
        bShare = false;
        StopWaitingForShareScreenshot();
    }
}

void GameController::StopWaitingForShareScreenshot() {
    capture::QSSHARE::OnScreenshotTaken.Unsubscribe(screenshotTakenSubscription_);
    capture::QSSHARE::OnScreenshotFailed.Unsubscribe(screenshotFailedSubscription_);
    // Cleared ids keep a later call from reusing an old subscription's number.
    screenshotTakenSubscription_ = screenshotFailedSubscription_ = 0;
}

// The image itself is not used here; only the text is handed to the share call. Waiting ends
// before sharing, so each request leads to one share at most.
void GameController::OnShareScreenshotTaken(const capture::ScreenImagePtr&) {
    const int language = singleton ? singleton->GetLanguage() : 0;
    const int market = singleton ? singleton->GetMarket() : 0;
    const std::string text = capture::EditorShareText(language, market);
    bShare = false;
    StopWaitingForShareScreenshot();
    capture::QSSHARE::DOShareScreenshot(text, capture::ShareType::Native);
}

}  // namespace pelora
