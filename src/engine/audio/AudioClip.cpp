#include "engine/audio/AudioClip.h"

#include <map>

#include "engine/Services.h"
#include "engine/audio/Mixer.h"
#include "engine/log/Log.h"

namespace engine {

namespace {

// The clip cache is the engine's services object's piece after the mixer's, so it goes first.
using ClipCache = std::map<std::string, std::shared_ptr<AudioClip>>;
ClipCache& Cache() {
    return Services::Get().Of<ClipCache>(Services::Piece::AudioClips);
}

}  // namespace

AudioClip::~AudioClip() {
    if (samples_) audio_backend::Free(samples_);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path, std::string* error) {
    auto& cache = Cache();
    auto it = cache.find(path);
    // A clip read while no device was open has no samples; once one is open it is read again.
    if (it != cache.end() && (it->second->samples_ || !audio_backend::IsOpen())) return it->second;

    float seconds = 0;
    std::string reason;
    void* samples = audio_backend::Load(path, seconds, reason);
    if (!reason.empty()) {
        Log::Warning("audio: cannot load \"" + path + "\": " + reason);
        if (error) *error = reason;
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->path_ = path;
    clip->length_ = seconds;
    clip->samples_ = samples;
    cache[path] = clip;
    return clip;
}

std::string AudioClip::Check(const std::string& path) {
    return audio_backend::Check(path);
}

void AudioClip::ClearCache() {
    Cache().clear();
}

}  // namespace engine
