#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// An audio player on an object: plays its clip on a mixer channel at its volume times the listener's volume
// (or at its own volume alone when it ignores the listener). Changes to volume and ignoreListenerVolume are
// applied at once through the setters, or at the end of the frame when the fields are written directly.
// A player that is switched off or destroyed stops.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    float volume = 1;
    bool loop = false;
    bool ignoreListenerVolume = false;
    bool playOnAwake = false;

    // Plays the clip from the start (stopping what this player played before).
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Plays another clip once on a channel of its own, beside the player's own clip.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);

    void SetVolume(float v);
    void SetIgnoreListenerVolume(bool ignore);
    // The volume applied on the player's channel (what it would be when it is not playing).
    float AppliedVolume() const;
    // The mixer channel of the player's own clip, or -1.
    int Channel() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override { Sync(); }

private:
    void Sync();
    int channel_ = -1;
    unsigned long long serial_ = 0;
    bool playedOnAwake_ = false;
};

}  // namespace engine
