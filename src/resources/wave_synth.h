// Chime sounds made from a short score: each note is a struck tone whose partials fade away,
// and the result is a complete wave file (RIFF WAVE, 16-bit PCM, mono, 22050 Hz) in memory.
// The build uses it to make the program's sounds; nothing here touches a file.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

inline constexpr int WaveSampleRate = 22050; // samples per second
inline constexpr int WaveBitsPerSample = 16; // signed little-endian samples
inline constexpr int WaveHeaderBytes = 44;   // RIFF, "fmt " and "data" chunk headers

// One partial of a timbre: a sine at a multiple of the note's frequency.
struct Partial {
    double FrequencyRatio; // times the note's frequency
    double Amplitude;      // relative to the fundamental's 1
    double DecayRatio;     // how many times faster than the fundamental it fades
};

// One struck note of a score.
struct ChimeNote {
    double StartSeconds; // from the beginning of the sound
    double FrequencyHz;  // of the fundamental
    double DecaySeconds; // time for the fundamental to fall to 1/e of its peak
    double Loudness;     // peak amplitude before the whole sound is scaled, 0 to 1
};

// A sound: its timbre, its notes and its whole length.
struct ChimeScore {
    std::span<const Partial> Timbre;
    std::span<const ChimeNote> Notes;
    double LengthSeconds;
};

// The samples of the score, scaled so that the loudest sample is 70 % of full scale,
// with a soft start of every note and a fade to silence at the end.
std::vector<int16_t> SynthesizeChime(const ChimeScore& score);

// A complete wave file holding the samples (16-bit mono at WaveSampleRate).
std::vector<uint8_t> EncodeWaveFile(std::span<const int16_t> samples);
