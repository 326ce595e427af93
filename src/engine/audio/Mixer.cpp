/*
 * Keeps a table of voices, one per mixer channel, and mirrors each change to the device backend. A
 * play takes a free channel and gets a serial; later calls find it by channel and serial, or by
 * owner. Nothing reports that a clip has ended: functions that need to know call Refresh first,
 * which frees a voice whose time has run out. The listener's volume and the two pause flags are
 * shared state, pushed to the busy voices when they change.
 */
#include "engine/audio/Mixer.h"

#include <array>

#include "engine/Services.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Math.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// One channel's play. Volume settings are kept as given and the result in applied, so it can be
// recomputed when the listener changes and read without a device. The owner is only compared,
// never dereferenced.
struct Voice {
    bool busy = false;
    AudioClipPtr clip;
    bool loop = false;
    const void* owner = nullptr;
    float sourceVolume = 1;
    float scale = 1;
    bool ignoreListener = false;
    float applied = 0;
    bool paused = false;
    double startedAt = 0;
    double pausedAt = 0;
    double pausedTotal = 0;
    unsigned long long serial = 0;
};

struct MixerState {
    std::array<Voice, Audio::kChannels> voices;
    unsigned long long nextSerial = 1;
    float listenerVolume = 1;
    bool listenerPaused = false;
    bool applicationPaused = false;
    AudioStatus status;
    // Either flag holds the output, so lifting one while the other is set resumes nothing.
    bool Paused() const { return listenerPaused || applicationPaused; }
};

// The mixer's piece of the engine's services object.
MixerState& State() {
    return Services::Get().Of<MixerState>(Services::Piece::Audio);
}

// Seconds of the clip played, without the pauses. Started at 10, paused at 12 and resumed at 15,
// pausedTotal is 3, so at 16 the result is 16 - 10 - 3 = 3. While paused it stays at 12 - 10 = 2.
double Elapsed(const Voice& v) {
    double now = v.paused ? v.pausedAt : Time::RealTime();
    return now - v.startedAt - v.pausedTotal;
}

void Free(int ch) {
    Voice& v = State().voices[ch];
    // The channel is halted before the reset below drops the clip reference, which may be the last
    // one and free the samples.
    if (v.busy) audio_backend::Halt(ch);
    v = Voice{};
}

// Ends the channel's play when its clip has run out (measured on the engine's real clock).
void Refresh(int ch) {
    Voice& v = State().voices[ch];
    if (v.busy && !v.loop && Elapsed(v) >= v.clip->Length()) Free(ch);
}

void ApplyVolume(int ch) {
    Voice& v = State().voices[ch];
    v.applied = mixer::AppliedVolume(v.sourceVolume, v.scale, v.ignoreListener);
    audio_backend::SetVolume(ch, v.applied);
}

bool Valid(int ch) {
    return ch >= 0 && ch < Audio::kChannels;
}

}  // namespace

namespace mixer {

// Source volume and scale are each clamped before multiplying: 1.5 and 0.5 give 0.5, and a
// listener at 0.4 makes that 0.2.
float AppliedVolume(float sourceVolume, float scale, bool ignoreListener) {
    float v = Clamp01(sourceVolume) * Clamp01(scale);
    return ignoreListener ? v : v * State().listenerVolume;
}

int Play(const AudioClipPtr& clip, bool loop, float sourceVolume, float scale, bool ignoreListener,
         const void* owner, unsigned long long& serial) {
    if (!clip) return -1;
    auto& s = State();
    int ch = -1;
    // Takes the lowest free channel, but goes on through the whole table so that every finished
    // voice is freed.
    for (int i = 0; i < Audio::kChannels; ++i) {
        Refresh(i);
        if (ch < 0 && !s.voices[i].busy) ch = i;
    }
    // The caller's serial is left unchanged here; the returned -1 is what marks the play as not
    // started.
    if (ch < 0) {
        Log::Warning("audio: every channel is busy, \"" + clip->Path() + "\" is not played");
        return -1;
    }
    Voice& v = s.voices[ch];
    v = Voice{};
    v.busy = true;
    v.clip = clip;
    v.loop = loop;
    v.owner = owner;
    v.sourceVolume = sourceVolume;
    v.scale = scale;
    v.ignoreListener = ignoreListener;
    v.startedAt = Time::RealTime();
    // Serials start at 1, so a caller's initial 0 matches no play.
    v.serial = serial = s.nextSerial++;
    audio_backend::Play(ch, clip->Samples(), loop);
    // SDL_mixer keeps a channel's volume from one play to the next, so it is set again for each
    // new one.
    ApplyVolume(ch);
    if (s.Paused()) {
        // A play started while the output is held waits with the rest.
        v.paused = true;
        // Pausing at the start time keeps the elapsed time at 0 until the output resumes.
        v.pausedAt = v.startedAt;
        audio_backend::Pause(ch);
    }
    return ch;
}

// False also for channel -1 and for a channel since reused, whose serial is newer.
bool Plays(int ch, unsigned long long serial) {
    if (!Valid(ch)) return false;
    Refresh(ch);
    const Voice& v = State().voices[ch];
    return v.busy && v.serial == serial;
}

void Stop(int ch, unsigned long long serial) {
    if (Plays(ch, serial)) Free(ch);
}

void StopOwner(const void* owner) {
    for (int i = 0; i < Audio::kChannels; ++i)
        if (State().voices[i].busy && State().voices[i].owner == owner) Free(i);
}

void SetOwnerVolume(const void* owner, float sourceVolume, bool ignoreListener) {
    for (int i = 0; i < Audio::kChannels; ++i) {
        Voice& v = State().voices[i];
        if (!v.busy || v.owner != owner) continue;
        // LateUpdate calls this each frame for every enabled player, so unchanged settings skip
        // the device call. The scale is not touched: a one-shot keeps its own.
        if (v.sourceVolume == sourceVolume && v.ignoreListener == ignoreListener) continue;
        v.sourceVolume = sourceVolume;
        v.ignoreListener = ignoreListener;
        ApplyVolume(i);
    }
}

void ApplyListenerVolume() {
    for (int i = 0; i < Audio::kChannels; ++i)
        if (State().voices[i].busy) ApplyVolume(i);
}

void ApplyPause() {
    auto& s = State();
    bool paused = s.Paused();
    double now = Time::RealTime();
    for (int i = 0; i < Audio::kChannels; ++i) {
        // A clip that has already run out is freed here rather than paused.
        Refresh(i);
        Voice& v = s.voices[i];
        if (!v.busy || v.paused == paused) continue;
        if (paused) {
            v.paused = true;
            v.pausedAt = now;
            audio_backend::Pause(i);
        } else {
            v.pausedTotal += now - v.pausedAt;
            v.paused = false;
            audio_backend::Resume(i);
        }
    }
}

void StopAll() {
    for (int i = 0; i < Audio::kChannels; ++i) Free(i);
}

}  // namespace mixer

// ---- AudioListener ----

void AudioListener::SetVolume(float volume) {
    State().listenerVolume = Clamp01(volume);
    mixer::ApplyListenerVolume();
}

float AudioListener::Volume() {
    return State().listenerVolume;
}

void AudioListener::SetPause(bool paused) {
    State().listenerPaused = paused;
    mixer::ApplyPause();
}

bool AudioListener::Paused() {
    return State().listenerPaused;
}

// ---- Audio ----

AudioStatus Audio::Init() {
    auto& s = State();
    // After a failed opening IsOpen stays false, so the next call tries again.
    if (!audio_backend::IsOpen()) s.status = audio_backend::Open();
    return s.status;
}

void Audio::Shutdown() {
    // Voices drop their clips first, then the cache drops its own, so clips no player holds are
    // freed before the device closes. The serial counter is not reset, so a player's old serial
    // cannot match a later play.
    mixer::StopAll();
    AudioClip::ClearCache();
    audio_backend::Close();
    auto& s = State();
    s.status = AudioStatus{};
    s.listenerVolume = 1;
    s.listenerPaused = s.applicationPaused = false;
}

const AudioStatus& Audio::Status() {
    return State().status;
}

void Audio::SetApplicationPaused(bool paused) {
    State().applicationPaused = paused;
    mixer::ApplyPause();
}

bool Audio::ChannelPlaying(int ch) {
    if (!Valid(ch)) return false;
    Refresh(ch);
    return State().voices[ch].busy;
}

float Audio::ChannelVolume(int ch) {
    if (!ChannelPlaying(ch)) return 0;
    // The device stores whole steps of 128, so the value read back can differ slightly: 0.2
    // becomes step 26 and returns as 0.203.
    return audio_backend::IsOpen() ? audio_backend::Volume(ch) : State().voices[ch].applied;
}

bool Audio::ChannelPaused(int ch) {
    if (!ChannelPlaying(ch)) return false;
    const Voice& v = State().voices[ch];
    // Read back from the device while it still plays the samples; the table knows the rest.
    return audio_backend::Playing(ch) ? audio_backend::Paused(ch) : v.paused;
}

// Paused voices count too, since they stay busy.
int Audio::PlayingChannelCount() {
    int n = 0;
    for (int i = 0; i < kChannels; ++i) n += ChannelPlaying(i) ? 1 : 0;
    return n;
}

}  // namespace engine
