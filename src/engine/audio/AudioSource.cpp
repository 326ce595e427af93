/*
 * Keeps the channel and serial of the player's own clip and leaves the playing to the mixer.
 * One-shots are tied to the player only by its address as owner, which is how volume changes and
 * Stop reach them.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"

namespace engine {

void AudioSource::Play() {
    // Stopping by serial ends only the player's own clip; its one-shots play on, whereas Stop()
    // ends them too.
    mixer::Stop(channel_, serial_);
    channel_ = -1;
    if (!clip) return;
    channel_ = mixer::Play(clip, loop, volume, 1, ignoreListenerVolume, this, serial_);
}

void AudioSource::Stop() {
    mixer::StopOwner(this);
    channel_ = -1;
}

bool AudioSource::IsPlaying() const {
    return mixer::Plays(channel_, serial_);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!oneShot || !IsActiveAndEnabled()) return;
    // The serial is dropped, so a one-shot never shows in IsPlaying or Channel.
    unsigned long long serial = 0;
    mixer::Play(oneShot, false, volume, volumeScale, ignoreListenerVolume, this, serial);
}

void AudioSource::SetVolume(float v) {
    volume = v;
    Sync();
}

void AudioSource::SetIgnoreListenerVolume(bool ignore) {
    ignoreListenerVolume = ignore;
    Sync();
}

float AudioSource::AppliedVolume() const {
    if (IsPlaying()) return Audio::ChannelVolume(channel_);
    return mixer::AppliedVolume(volume, 1, ignoreListenerVolume);
}

int AudioSource::Channel() const {
    return IsPlaying() ? channel_ : -1;
}

void AudioSource::Sync() {
    mixer::SetOwnerVolume(this, volume, ignoreListenerVolume);
}

void AudioSource::OnEnable() {
    // Plays on the first enabling only; switching the object off and on again stays silent.
    if (playOnAwake && !playedOnAwake_) {
        playedOnAwake_ = true;
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
