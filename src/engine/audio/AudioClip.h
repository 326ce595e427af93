#pragma once

#include <memory>
#include <string>

namespace engine {

// A sound loaded from a WAV file, decoded into the mixer's format once and shared by every player.
class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Loads (or returns the cached) clip of a WAV file. On failure returns nullptr, puts the reason into
    // error when given, and logs a warning naming the path.
    static std::shared_ptr<AudioClip> Load(const std::string& path, std::string* error = nullptr);
    static void ClearCache();
    // Loads the clip of an asset resource path ("Music/Main" is "<assets>/Music/Main.wav"). A missing
    // resource gives nullptr and an error in the log naming the path.
    static std::shared_ptr<AudioClip> LoadResource(const std::string& resourcePath);
    // Decodes a clip file whole, strictly, without keeping it: why it cannot be used (not a WAV, cut short,
    // no samples), or empty when it can. For the asset check; needs no sound device.
    static std::string Check(const std::string& path);

    const std::string& Path() const { return path_; }
    // Length in seconds.
    float Length() const { return length_; }
    // The decoded samples held by the mixer backend (nullptr without a device).
    void* Samples() const { return samples_; }

private:
    AudioClip() = default;
    std::string path_;
    float length_ = 0;
    void* samples_ = nullptr;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace engine
