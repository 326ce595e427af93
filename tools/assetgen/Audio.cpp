/*
 * Synthesises two looping tunes and five sound effects and writes each one to a WAV file below the
 * given folder. WriteAudio adds notes, noise and kicks to a Buffer, directly or through Tune, and
 * WriteWav then scales and encodes the result. Sounds mix by plain addition, so the sum may exceed
 * 1.0 until WriteWav normalises it. Noise comes from fixed seeds, so it is repeatable.
 */
#include "Audio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace assetgen {
namespace {

constexpr int kRate = 22050;

struct Buffer {
    std::vector<double> s;
    explicit Buffer(double seconds) : s(size_t(seconds * kRate), 0.0) {}
    // A soft plucked tone: sine plus a little second harmonic, fast attack, exponential decay.
    void Note(double start, double len, double freq, double amp, double decay = 3, double harm = 0.25) {
        const size_t a = size_t(start * kRate), n = size_t(len * kRate);
        // Samples that would fall beyond the buffer are dropped, so a note may be longer than the
        // space left.
        for (size_t i = 0; i < n && a + i < s.size(); ++i) {
            const double t = double(i) / kRate;
            // The level rises to full in 5 ms (t * 200) and fades out over the last 25 ms ((len -
            // t) * 40). Without these ramps the note would start or stop with a click.
            const double env = std::min(1.0, t * 200) * std::exp(-decay * t) * std::min(1.0, (len - t) * 40);
            s[a + i] += amp * env * (std::sin(2 * M_PI * freq * t) + harm * std::sin(4 * M_PI * freq * t));
        }
    }
    // Deterministic noise (a fixed linear congruential sequence) for hats and shutters.
    void Noise(double start, double len, double amp, double decay, uint32_t seed, double tone = 0) {
        const size_t a = size_t(start * kRate), n = size_t(len * kRate);
        uint32_t x = seed;
        double lp = 0;
        for (size_t i = 0; i < n && a + i < s.size(); ++i) {
            x = x * 1664525u + 1013904223u;
            // The upper 24 bits are mapped to the range from -1 up to just below 1.
            const double w = (double(x >> 8) / double(1 << 24)) * 2 - 1;
            // This is a one-pole low-pass filter: a smaller tone follows the noise more slowly and
            // sounds duller. A tone of 0 uses the raw noise.
            lp += (w - lp) * (tone > 0 ? tone : 1);
            const double t = double(i) / kRate;
            s[a + i] += amp * std::exp(-decay * t) * (tone > 0 ? lp : w);
        }
    }
    void Kick(double start, double amp) {
        const size_t a = size_t(start * kRate), n = size_t(0.25 * kRate);
        double phase = 0;
        for (size_t i = 0; i < n && a + i < s.size(); ++i) {
            const double t = double(i) / kRate;
            // The pitch falls from 140 Hz towards 50 Hz, so the phase is summed step by step.
            // Multiplying t by a changing frequency would bend the pitch wrongly.
            phase += 2 * M_PI * (50 + 90 * std::exp(-30 * t)) / kRate;
            s[a + i] += amp * std::exp(-12 * t) * std::sin(phase);
        }
    }
};

double Midi(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

bool WriteWav(const std::filesystem::path& file, const Buffer& b) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // The tiny starting value keeps a silent buffer from dividing by zero. The loudest sample ends
    // up at 0.85, so amplitudes matter only relative to each other within one buffer.
    double peak = 1e-9;
    for (double v : b.s) peak = std::max(peak, std::abs(v));
    const double gain = 0.85 / peak;
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(char((v >> (8 * i)) & 255));
    };
    auto u16 = [&](uint16_t v) {
        out.put(char(v & 255));
        out.put(char(v >> 8));
    };
    const uint32_t bytes = uint32_t(b.s.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the header is 44 bytes, hence 36 plus the
    // data.
    u32(36 + bytes);
    out.write("WAVE", 4);
    out.write("fmt ", 4);
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (double v : b.s) u16(uint16_t(int16_t(std::lround(std::clamp(v * gain, -1.0, 1.0) * 32767))));
    return static_cast<bool>(out);
}

// A looping tune: melody over a bass line with kick, soft hats; `bars` of 4 beats at `bpm`.
Buffer Tune(const std::vector<int>& melody, const std::vector<int>& bass, double bpm, double tail) {
    const double beat = 60.0 / bpm, eighth = beat / 2;
    const double total = melody.size() * eighth;
    Buffer b(total + tail);
    for (size_t i = 0; i < melody.size(); ++i)
        if (melody[i] > 0) b.Note(i * eighth, eighth * 1.8, Midi(melody[i]), 0.32, 4, 0.3);
    for (size_t i = 0; i < bass.size(); ++i)
        if (bass[i] > 0) b.Note(i * beat, beat * 0.95, Midi(bass[i]), 0.35, 2.5, 0.5);
    for (size_t i = 0; i < bass.size(); ++i) {
        if (i % 2 == 0) b.Kick(i * beat, 0.35);
        b.Noise(i * beat + eighth, 0.06, 0.05, 60, 1234u + uint32_t(i), 0.6);
    }
    // Fold the tail back to the start so the loop joins without a click.
    for (size_t i = size_t(total * kRate); i < b.s.size(); ++i) b.s[i - size_t(total * kRate)] += b.s[i];
    b.s.resize(size_t(total * kRate));
    return b;
}

}  // namespace

bool WriteAudio(const std::filesystem::path& out) {
    // With &= each file is still attempted after a failure, and one failure makes the result
    // false.
    bool ok = true;
    // Main: a bright C major tune at 112 bpm, 4 bars (C, Am, F, G).
    const std::vector<int> mainMelody = {72, 76, 79, 76, 77, 76, 74, 0,  69, 72, 76, 72, 74, 72, 71, 0,
                                         65, 69, 72, 69, 72, 74, 76, 77, 79, 77, 76, 74, 71, 74, 72, 0};
    ok &= WriteWav(out / "Music/Main.wav", Tune(mainMelody, {48, 48, 45, 45, 41, 41, 43, 43}, 112, 1.0));
    // Game: a relaxed F major tune at 100 bpm (F, Dm, Bb, C).
    const std::vector<int> gameMelody = {77, 0,  76, 77, 81, 79, 77, 74, 74, 0,  72, 74, 77, 76, 74, 69,
                                         70, 74, 77, 74, 79, 77, 74, 70, 72, 76, 79, 76, 77, 0,  0,  0};
    ok &= WriteWav(out / "Music/Game.wav", Tune(gameMelody, {41, 41, 38, 38, 46, 46, 48, 48}, 100, 1.0));

    Buffer click(0.08);
    click.Note(0, 0.08, 1568, 0.5, 50, 0.1);
    ok &= WriteWav(out / "Sounds/Click.wav", click);
    Buffer game(0.7);
    for (int i = 0; i < 4; ++i)
        game.Note(i * 0.08, 0.4, Midi(72 + std::array{0, 4, 7, 12}[size_t(i)]), 0.4, 6);
    ok &= WriteWav(out / "Sounds/Game.wav", game);
    Buffer del(0.35);
    for (int i = 0; i < 3; ++i) del.Note(i * 0.07, 0.2, Midi(76 - i * 5), 0.4, 12);
    del.Noise(0, 0.3, 0.12, 14, 99u, 0.2);
    ok &= WriteWav(out / "Sounds/Delete.wav", del);
    Buffer warn(0.45);
    warn.Note(0, 0.18, Midi(69), 0.5, 6, 0.6);
    warn.Note(0.2, 0.24, Midi(65), 0.5, 6, 0.6);
    ok &= WriteWav(out / "Sounds/Warning.wav", warn);
    Buffer cam(0.3);
    cam.Noise(0, 0.05, 0.6, 80, 7u);
    cam.Noise(0.09, 0.12, 0.5, 40, 11u, 0.4);
    cam.Note(0.09, 0.05, 2400, 0.15, 60);
    ok &= WriteWav(out / "Sounds/Camera.wav", cam);
    return ok;
}

}  // namespace assetgen
