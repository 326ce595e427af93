/*
 * Resolves a resource path to a file and passes that to Load, so clips are cached under the file
 * path, not the resource path.
 */
#include "engine/audio/AudioClip.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::LoadResource(const std::string& resourcePath) {
    auto file = Resources::AudioClipPath(resourcePath);
    if (!file) {
        Log::Error("audio clip \"" + resourcePath + "\" is missing");
        return nullptr;
    }
    return Load(file->string());
}

}  // namespace engine
