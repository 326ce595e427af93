// audio/: audio clips, audio players, the global listener volume and the whole-output pause, over SDL_mixer.
#pragma once

#include <string>

namespace engine {

struct AudioStatus {
    bool deviceOpen = false;   // a mixer device plays (possibly the dummy one)
    bool dummyDriver = false;  // the dummy driver: sound is mixed but not heard
    std::string driver;        // SDL's audio driver name
    std::string error;         // why no device opened, when none did
};

// The audio service: opens the output device, and keeps what plays on each mixer channel (clip, volume
// applied, paused) so that it can be read back with or without a device. Playing time is measured on the
// engine's real clock, so a clip's end comes at the same frame in every run.
class Audio {
public:
    static constexpr int kChannels = 32;

    // Opens the sound device. Where none opens, it falls back to SDL's dummy driver by itself and says so in
    // the log. Opening again is a no-op that returns the current status.
    static AudioStatus Init();
    // Stops every channel, frees the clips and closes the device.
    static void Shutdown();
    static const AudioStatus& Status();

    // The application is in the background: the output pauses (on top of the listener's pause).
    static void SetApplicationPaused(bool paused);

    // What the mixer holds on a channel now: whether it plays, the volume applied to it (0..1, read back from
    // the mixer when a device is open) and whether it is paused.
    static bool ChannelPlaying(int channel);
    static float ChannelVolume(int channel);
    static bool ChannelPaused(int channel);
    static int PlayingChannelCount();
};

}  // namespace engine
