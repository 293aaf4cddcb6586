// Chime synthesis: every note is a sum of sine partials with a raised-cosine attack and an
// exponential decay; the mix is normalised, faded out and stored as 16-bit PCM.
#include "resources/wave_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double AttackSeconds = 0.008; // soft onset of each note, no click
constexpr double FadeOutSeconds = 0.05; // the last moments fall to silence
constexpr double PeakLevel = 0.7;       // loudest sample as a share of full scale
constexpr double FullScale = 32767.0;   // largest 16-bit sample value

// The amplitude envelope of a note at t seconds after it is struck, 0 to 1.
double NoteEnvelope(double t, double decaySeconds) {
    const double attack =
        t < AttackSeconds ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / AttackSeconds) : 1.0;
    return attack * std::exp(-t / decaySeconds);
}

// Adds one note into the mix (samples at WaveSampleRate).
void AddNote(std::vector<double>& mix, std::span<const Partial> timbre, const ChimeNote& note) {
    const auto first = static_cast<size_t>(note.StartSeconds * WaveSampleRate);
    for (size_t i = first; i < mix.size(); ++i) {
        const double t = static_cast<double>(i - first) / WaveSampleRate;
        double value = 0.0;
        for (const Partial& partial : timbre) {
            const double phase =
                2.0 * std::numbers::pi * note.FrequencyHz * partial.FrequencyRatio * t;
            value += partial.Amplitude * std::sin(phase) *
                     NoteEnvelope(t, note.DecaySeconds / partial.DecayRatio);
        }
        mix[i] += note.Loudness * value;
    }
}

// Appends value as count little-endian bytes.
void AppendLittleEndian(std::vector<uint8_t>& bytes, uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
}

void AppendTag(std::vector<uint8_t>& bytes, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<uint8_t>(tag[i]));
    }
}

} // namespace

std::vector<int16_t> SynthesizeChime(const ChimeScore& score) {
    std::vector<double> mix(static_cast<size_t>(score.LengthSeconds * WaveSampleRate), 0.0);
    for (const ChimeNote& note : score.Notes) {
        AddNote(mix, score.Timbre, note);
    }

    const size_t fadeSamples = static_cast<size_t>(FadeOutSeconds * WaveSampleRate);
    for (size_t i = 0; i < std::min(fadeSamples, mix.size()); ++i) {
        mix[mix.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fadeSamples);
    }

    double loudest = 0.0;
    for (double value : mix) {
        loudest = std::max(loudest, std::abs(value));
    }
    const double gain = loudest > 0.0 ? PeakLevel * FullScale / loudest : 0.0;

    std::vector<int16_t> samples(mix.size());
    std::transform(mix.begin(), mix.end(), samples.begin(), [gain](double value) {
        return static_cast<int16_t>(std::lround(value * gain));
    });
    return samples;
}

std::vector<uint8_t> EncodeWaveFile(std::span<const int16_t> samples) {
    constexpr uint32_t Channels = 1;
    constexpr uint32_t BlockAlign = Channels * WaveBitsPerSample / 8;
    const auto dataBytes = static_cast<uint32_t>(samples.size() * BlockAlign);

    std::vector<uint8_t> bytes;
    bytes.reserve(WaveHeaderBytes + dataBytes);
    AppendTag(bytes, "RIFF");
    AppendLittleEndian(bytes, WaveHeaderBytes - 8 + dataBytes, 4);
    AppendTag(bytes, "WAVE");
    AppendTag(bytes, "fmt ");
    AppendLittleEndian(bytes, 16, 4); // size of the format chunk
    AppendLittleEndian(bytes, 1, 2);  // PCM
    AppendLittleEndian(bytes, Channels, 2);
    AppendLittleEndian(bytes, WaveSampleRate, 4);
    AppendLittleEndian(bytes, WaveSampleRate * BlockAlign, 4); // bytes per second
    AppendLittleEndian(bytes, BlockAlign, 2);
    AppendLittleEndian(bytes, WaveBitsPerSample, 2);
    AppendTag(bytes, "data");
    AppendLittleEndian(bytes, dataBytes, 4);
    for (int16_t sample : samples) {
        AppendLittleEndian(bytes, static_cast<uint16_t>(sample), 2);
    }
    return bytes;
}
