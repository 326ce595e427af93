// pelora-story: the game binary. Reads the command line, boots the game headless or in a window, replays a
// player script when given one, and writes the last frame when asked to.
#include <cstdio>
#include <string>

#include "boot/AssetCheckCommand.h"
#include "boot/GameHost.h"
#include "boot/Options.h"
#include "boot/ScriptRunner.h"
#include "engine/log/Log.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/Renderer.h"

#ifndef PELORA_VERSION
#define PELORA_VERSION "0.0.0"
#endif

int main(int argc, char** argv) {
    auto parsed = boot::ParseOptions(argc, argv);
    if (auto* err = std::get_if<boot::OptionsError>(&parsed)) {
        std::fprintf(stderr, "pelora-story: %s\n", err->message.c_str());
        return 2;
    }
    const boot::Options& options = std::get<boot::Options>(parsed);
    if (options.help) {
        std::fputs(boot::UsageText(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("PeloraStory %s\n", PELORA_VERSION);
        return 0;
    }
    if (options.checkAssets) return boot::RunAssetCheck(options.assetDir);

    boot::HostConfig config;
    config.headless = options.headless;
    config.fps = options.fps;
    config.assetDir = options.assetDir;
    config.dataDir = options.dataDir;
    config.dev = options.dev;
    config.startScene = options.scene;
    config.dateUrls = options.timeEndpoints;  // without the option: the pack's setting
    boot::GameHost host(config);
    std::string error;
    if (!host.Boot(error)) {
        std::fprintf(stderr, "pelora-story: %s\n", error.c_str());
        return 1;
    }

    int status = 0;
    if (!options.script.empty()) {
        boot::ScriptResult result = boot::RunScriptFile(host, options.script);
        if (result.exitStatus != 0) {
            std::fprintf(stderr, "pelora-story: %s\n", result.message.c_str());
            status = result.exitStatus;
        }
    }
    if (status == 0) {
        if (options.frames >= 0)
            host.RunUntilQuit(options.frames);
        else if (options.script.empty() || !options.headless)
            host.RunUntilQuit(options.headless ? options.fps : -1);  // headless: one second
    }
    if (!options.screenshot.empty()) {
        if (auto saved = host.Renderer().SaveScreenshot(options.screenshot); !saved) {
            std::fprintf(stderr, "pelora-story: %s\n", saved.error.c_str());
            if (status == 0) status = 1;
        }
    }
    // A run whose preferences and outfits did not all reach the disk does not end as a success.
    if (!host.Close()) {
        std::fprintf(stderr, "pelora-story: the preference store %s did not keep everything (see the log)\n",
                     host.Prefs().FilePath().c_str());
        if (status == 0) status = 4;
    }
    return status;
}
