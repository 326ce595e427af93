#pragma once

#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"

// Inside the audio module: the channel table that players use, and the backend that puts it on the device.
namespace engine::mixer {

// Starts the clip on a free channel; returns the channel (or -1 when all are busy) and the play's serial,
// which tells this play from later ones on the same channel.
int Play(const AudioClipPtr& clip, bool loop, float sourceVolume, float scale, bool ignoreListener,
         const void* owner, unsigned long long& serial);
// Whether the channel still plays what was started with the serial.
bool Plays(int channel, unsigned long long serial);
void Stop(int channel, unsigned long long serial);
// Stops every channel whose play the owner started.
void StopOwner(const void* owner);
// New volume settings for every channel of the owner.
void SetOwnerVolume(const void* owner, float sourceVolume, bool ignoreListener);
// Volume the channel applies (or would apply for the settings).
float AppliedVolume(float sourceVolume, float scale, bool ignoreListener);
void ApplyListenerVolume();
void ApplyPause();
void StopAll();

}  // namespace engine::mixer

// The device side, over SDL_mixer (SdlAudio.cpp). Every call is a no-op without an open device.
namespace engine::audio_backend {

AudioStatus Open();
void Close();
bool IsOpen();
// Decodes a WAV file into the mixer's format; nullptr when it cannot, with the reason. The length comes
// back even without a device.
void* Load(const std::string& path, float& seconds, std::string& error);
// Decodes a WAV file strictly (a file cut short is an error, not a shorter clip) and frees it again.
std::string Check(const std::string& path);
void Free(void* samples);
void Play(int channel, void* samples, bool loop);
void Halt(int channel);
void SetVolume(int channel, float volume);
float Volume(int channel);
void Pause(int channel);
void Resume(int channel);
bool Paused(int channel);
bool Playing(int channel);

}  // namespace engine::audio_backend
