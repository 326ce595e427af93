#include "EditorMovie.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>

#include "boot/GameHost.h"
#include "capture/recorder/RendererCaptureDevice.h"
#include "editor/GameController.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace synthetic {

namespace {

// A data folder of its own for the game, removed again afterwards.
struct ScratchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("pelora-editor-movie-" + std::to_string(getpid()));
    ScratchFolder() { std::filesystem::remove_all(path); }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

std::vector<capture::GifFrame> RecordEditorMovie(int32_t width, int32_t height, int32_t count,
                                                 std::string& error) {
    engine::Log::SetQuiet(true);
    ScratchFolder scratch;
    const std::filesystem::path& data = scratch.path;
    {
        engine::PrefsStore seed(data);
        seed.SetInt("Tutorial", 0);  // no tutorial window over the scene
        seed.Save();
    }
    std::vector<capture::GifFrame> frames;
    boot::HostConfig config;
    config.headless = true;
    config.assetDir = PELORA_ASSET_DIR;
    config.dataDir = data;
    config.startScene = "04.Game";
    boot::GameHost host(config);
    if (!host.Boot(error)) return {};
    host.StepFrames(3);
    pelora::GameController* gc = pelora::GameController::Instance;
    if (gc == nullptr) {
        error = "the editor scene has no editor controller";
        return {};
    }
    // Two of each free kind (items in front, wings and items behind, pets, bubbles, letters) spread around
    // the figure, as a player's scene holds them.
    for (int i = 0; i < 10; ++i) {
        const int category = 17 + i % 5;
        gc->iCategory = category;
        gc->OnClickMultiItems(i / 5 + 1);
        gc->ItemList(category)->back()->SetLocalPosition(static_cast<float>(i % 5) * 120 - 240,
                                                         static_cast<float>(i / 5) * 500 - 250);
    }
    gc->iCategory = 0;
    host.StepFrames(3);

    capture::RendererCaptureDevice device(host.Renderer());
    std::vector<std::unique_ptr<capture::CaptureBuffer>> captures;
    bool wanted = false;
    device.AddCameraHook([&] {
        if (!wanted) return;
        captures.push_back(device.MakeBuffer(width, height));
        device.CopyCameraImage(*captures.back());
        wanted = false;
    });
    const int framesPerCapture = std::max(1, config.fps / 15);
    for (int32_t tries = 0; static_cast<int32_t>(captures.size()) < count; ++tries) {
        if (tries > 2 * count) {
            error = "the renderer ran no camera hook";
            return {};
        }
        wanted = true;
        host.StepFrames(framesPerCapture);
    }
    for (const auto& buffer : captures) {
        capture::GifFrame frame{width, height, {}};
        if (!device.ReadBack(*buffer, frame.Data) || !frame.IsWellFormed()) {
            error = "a capture of the editor scene could not be read back";
            return {};
        }
        frames.push_back(std::move(frame));
    }
    // A scene without its pictures (an asset folder that is missing or empty) still boots and draws one
    // colour: such a movie would measure nothing of the editor.
    const auto differs = [](const capture::GifFrame& frame) {
        for (size_t i = 4; i < frame.Data.size(); i += 4) {
            if (std::memcmp(&frame.Data[i], &frame.Data[0], 3) != 0) return true;
        }
        return false;
    };
    if (std::none_of(frames.begin(), frames.end(), differs)) {
        error = std::string("the editor scene drew a single colour (no pictures in ") + PELORA_ASSET_DIR + "?)";
        return {};
    }
    return frames;
}

}  // namespace synthetic
