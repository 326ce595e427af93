// SDL_mixer audio backend.
// Implements: opening the output device (falling back to SDL's dummy driver where no sound device opens),
// WAV decoding into the device's format, and per-channel play, halt, volume and pause. Channels are chosen
// by the channel table (Mixer.cpp), never by SDL_mixer, so the table and the device always agree.
// Leaves out: streamed music (Mix_Music), effects, positional sound; clips are whole WAV files in memory.
#include <SDL.h>
#include <SDL_mixer.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/audio/Mixer.h"
#include "engine/log/Log.h"

namespace engine::audio_backend {

namespace {

bool gOpen = false;
bool gOwnsSubsystem = false;
bool gDummy = false;

// Closing SDL's device waits until its audio thread ends, and that thread first waits two buffer lengths
// (46 ms here) for the last mixed sound to be heard. On the dummy driver nothing is heard, so its device is
// closed on a thread of its own: whatever touches the mixer next (an opening, a clip freed) waits for that
// closing first and then ends the audio subsystem; a process that simply ends does not wait. Never
// destroyed: the closing thread may still use it while the process ends.
struct Closing {
    std::mutex mutex;
    std::condition_variable done;
    bool running = false;
    bool quitSubsystem = false;  // left to the next user, on its own thread
};
Closing& DummyClosing() {
    static Closing* closing = new Closing;
    return *closing;
}

void FinishClosing() {
    Closing& c = DummyClosing();
    std::unique_lock lock(c.mutex);
    c.done.wait(lock, [&] { return !c.running; });
    if (c.quitSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        c.quitSubsystem = false;
    }
}

bool OpenDevice(std::string& error) {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return false;
        }
        gOwnsSubsystem = true;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        return false;
    }
    return true;
}

void CloseSubsystem() {
    if (gOwnsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gOwnsSubsystem = false;
}

}  // namespace

AudioStatus Open() {
    FinishClosing();
    AudioStatus status;
    std::string error;
    if (!OpenDevice(error)) {
        CloseSubsystem();
        Log::Warning("audio: no sound device (" + error + "), using the dummy driver");
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string dummyError;
        if (!OpenDevice(dummyError)) {
            CloseSubsystem();
            status.error = error + "; dummy driver: " + dummyError;
            Log::Error("audio: no audio output at all (" + status.error + "); sounds are tracked but silent");
            return status;
        }
    }
    gOpen = true;
    Mix_AllocateChannels(engine::Audio::kChannels);
    status.deviceOpen = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    status.driver = driver ? driver : "";
    status.dummyDriver = status.driver == "dummy";
    gDummy = status.dummyDriver;
    Log::Info("audio: output through the \"" + status.driver + "\" driver");
    return status;
}

void Close() {
    if (!gOpen) return;
    Mix_HaltChannel(-1);
    gOpen = false;
    if (!gDummy) {
        Mix_CloseAudio();  // a real device plays out what it was given
        CloseSubsystem();
        return;
    }
    Closing& c = DummyClosing();
    {
        std::lock_guard lock(c.mutex);
        c.running = true;
        c.quitSubsystem = gOwnsSubsystem;
    }
    gOwnsSubsystem = false;
    auto close = [&c] {
        Mix_CloseAudio();
        {
            std::lock_guard lock(c.mutex);
            c.running = false;
        }
        c.done.notify_all();
    };
    try {
        std::thread(close).detach();
    } catch (const std::system_error&) {
        close();  // no thread to be had (a browser's full worker pool): closed here, waiting
        FinishClosing();
    }
}

bool IsOpen() {
    return gOpen;
}

void* Load(const std::string& path, float& seconds, std::string& error) {
    seconds = 0;
    if (!gOpen) {
        // No device: read the file for its length only.
        SDL_AudioSpec wav;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV(path.c_str(), &wav, &buffer, &length)) {
            error = SDL_GetError();
            return nullptr;
        }
        int frameBytes = (SDL_AUDIO_BITSIZE(wav.format) / 8) * wav.channels;
        if (frameBytes > 0 && wav.freq > 0) seconds = static_cast<float>(length) / frameBytes / wav.freq;
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
        error = SDL_GetError();
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 1);
    if (!chunk) {
        error = Mix_GetError();
        return nullptr;
    }
    // SDL_mixer converts in one buffer sized for the largest step of the conversion and keeps all of it: four
    // times the samples for the pack's 22 kHz mono clips on a 44.1 kHz stereo device (6.8 MB held, most of it
    // touched, for 1.7 MB of music). The clip keeps only its samples; Mix_FreeChunk frees them with SDL_free.
    if (chunk->allocated == 1 && chunk->alen > 0)
        if (auto* exact = static_cast<Uint8*>(SDL_realloc(chunk->abuf, chunk->alen))) chunk->abuf = exact;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    int frameBytes = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
    if (frameBytes > 0 && freq > 0) seconds = static_cast<float>(chunk->alen) / frameBytes / freq;
    return chunk;
}

std::string Check(const std::string& path) {
    // Played, a cut WAV only ends early; as an asset it is damaged.
    const char* before = SDL_GetHint(SDL_HINT_WAVE_TRUNCATION);
    const std::string kept = before ? before : "";
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    SDL_AudioSpec wav;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    std::string error;
    if (!SDL_LoadWAV(path.c_str(), &wav, &buffer, &length))
        error = SDL_GetError();
    else if (length == 0 || wav.freq <= 0 || wav.channels == 0)
        error = "no samples";
    SDL_FreeWAV(buffer);
    if (before)
        SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, kept.c_str());
    else
        SDL_ResetHint(SDL_HINT_WAVE_TRUNCATION);
    return error;
}

void Free(void* samples) {
    if (!samples) return;
    FinishClosing();
    Mix_FreeChunk(static_cast<Mix_Chunk*>(samples));
}

void Play(int channel, void* samples, bool loop) {
    if (!gOpen || !samples) return;
    Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(samples), loop ? -1 : 0);
}

void Halt(int channel) {
    if (gOpen) Mix_HaltChannel(channel);
}

void SetVolume(int channel, float volume) {
    if (gOpen) Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
}

float Volume(int channel) {
    return gOpen ? static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME : 0;
}

void Pause(int channel) {
    if (gOpen) Mix_Pause(channel);
}

void Resume(int channel) {
    if (gOpen) Mix_Resume(channel);
}

bool Playing(int channel) {
    return gOpen && Mix_Playing(channel) != 0;
}

bool Paused(int channel) {
    return gOpen && Mix_Paused(channel) != 0;
}

}  // namespace engine::audio_backend
