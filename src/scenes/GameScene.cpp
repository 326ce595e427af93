#include "scenes/GameScene.h"

#include "app/GlobalObjects.h"
#include "app/SoundsController.h"
#include "capture/flow/CaptureOverlay.h"
#include "capture/recorder/Record.h"
#include "capture/share/QSSHARE.h"
#include "capture/share/ShareControl.h"
#include "dialogs/InfoController.h"
#include "dialogs/InfoWindow.h"
#include "dialogs/SettingController.h"
#include "dialogs/SettingWindow.h"
#include "editor/EditorScreen.h"
#include "editor/GameController.h"
#include "editor/ItemTemplates.h"
#include "editor/ModeWindow.h"
#include "engine/core/Scene.h"
#include "storage/browser/SaveLoadController.h"
#include "storage/browser/SaveLoadWindow.h"
#include "storage/browser/StoreFeedback.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialWindow.h"

namespace scenes {

using engine::GameObject;
using pelora::GameController;

namespace {

// The recorder: the rolling buffer of what the game camera draws (the world, not the overlay), with its
// capture switched on only while a movie is made.
void AddRecorder(engine::Scene& scene, GameController* gc) {
    GameObject* o = scene.CreateObject("R_Movie", engine::RenderLayer::World);
    auto* element = o->AddComponent<capture::GIFElement>();
    element->GC_Controller = gc;
    // The game's movies use the record's defaults except the worker's priority: raised (where the system
    // permits it) the encoder on every core held frames of the movie-saved message back by up to 0.6 s and
    // saved no faster than at the normal priority (bench/game, BM_MoviePressToSavedMessage).
    element->gifSettings.WorkerPriority = capture::ThreadPriority::Normal;
    gc->R_Movie = o->AddComponent<capture::Recorder>();
    gc->R_Movie->SetEnabled(false);
    o->AddComponent<capture::Record>();
}

// The share control, then the recording panel and the flash in front of everything else.
void AddCaptureOverlay(GameObject* canvas, GameController* gc) {
    capture::QSSHARE* share = capture::BuildShareControl(canvas);
    // The shared picture is the scene itself, without the button that leaves the full-screen view.
    share->ToHideOnTheScreenshot = {gc->GO_ButtonFullScreenCancel};
    const capture::CaptureOverlay overlay = capture::BuildCaptureOverlay(canvas);
    gc->GO_Flash = overlay.flash;
    gc->GO_RecordingBackground = overlay.recordingBackground;
    gc->GO_Recording = overlay.recording;
    gc->Txt_Recording = overlay.recordingText;
}

}  // namespace

void BuildGameScene(engine::Scene& scene) {
    pelora::AddGlobalObjects(scene);
    pelora::RegisterItemTemplates();

    pelora::SoundsController* sounds = pelora::AddSoundsController(scene);
    pelora::EditorScreen screen = pelora::BuildEditorScreen(scene, sounds);
    GameController* gc = screen.controller;

    pelora::BuildModeWindow(screen.canvas, sounds, gc);
    pelora::SettingController* settings = pelora::BuildSettingWindow(screen.canvas, sounds);
    settings->onLanguageChanged = [gc](int) { gc->SetMenuCaptions(); };
    gc->GO_WindowSetting = settings->gameObject();
    gc->GO_WindowTutorial = pelora::BuildTutorialWindow(screen.canvas, sounds)->gameObject();
    pelora::SaveLoadController* saveLoad = pelora::BuildSaveLoadWindow(screen.canvas, sounds, gc);
    gc->GO_SaveLoad = saveLoad->gameObject();

    pelora::InfoController* info = pelora::BuildInfoWindow(screen.canvas, sounds);
    info->GC_Controller = gc;
    info->SL_Controller = saveLoad;
    saveLoad->IC_Controller = info;
    saveLoad->SF_Feedback->IC_Controller = info;
    gc->GO_WindowInfo = info->gameObject();

    AddRecorder(scene, gc);
    AddCaptureOverlay(screen.canvas, gc);
}

}  // namespace scenes
