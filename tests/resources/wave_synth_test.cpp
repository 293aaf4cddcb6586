/*
 * Checks the WAVE encoder and the chime synthesizer that feeds it. EncodeWaveFile's bytes are
 * decoded by fixed offsets, with multi-byte fields read little-endian. The chime tests build a
 * score from partials, notes and a length. They check the sample count, the loudness over
 * stretches of samples, and the silent ends. The program-sound tests run each entry of
 * ProgramSounds through the same checks and require that no two give identical samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "resources/program_sounds.h"
#include "resources/wave_synth.h"

namespace {

// Builds the value from the last byte down, shifting the earlier bytes up by 8 each time. For
// example, the bytes 0x44 0xAC 0x00 0x00 give 0xAC44 = 44100. count must be at most 4, and at +
// count must stay within bytes.
uint32_t ReadLittleEndian(const std::vector<uint8_t>& bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = value << 8 | bytes[at + static_cast<size_t>(i)];
    }
    return value;
}

// Returns the four bytes from at onward as text. Callers rely on the size assertion in
// ExpectWaveHeader to keep at + 4 in range.
std::string Tag(const std::vector<uint8_t>& bytes, size_t at) {
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

// Checks the RIFF WAVE header of a 16-bit mono PCM file at 22050 Hz holding sampleCount
// samples.
void ExpectWaveHeader(const std::vector<uint8_t>& bytes, size_t sampleCount) {
    // The size is 44 header bytes plus two per sample. ASSERT leaves this function on a wrong
    // size, so the fixed offsets below never read past the end.
    ASSERT_EQ(bytes.size(), 44 + 2 * sampleCount);
    EXPECT_EQ(Tag(bytes, 0), "RIFF");
    // The RIFF size counts everything after its own 8 bytes of tag and length.
    EXPECT_EQ(ReadLittleEndian(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(Tag(bytes, 8), "WAVE");
    EXPECT_EQ(Tag(bytes, 12), "fmt ");
    EXPECT_EQ(ReadLittleEndian(bytes, 16, 4), 16u);    // format chunk size
    EXPECT_EQ(ReadLittleEndian(bytes, 20, 2), 1u);     // PCM
    EXPECT_EQ(ReadLittleEndian(bytes, 22, 2), 1u);     // mono
    EXPECT_EQ(ReadLittleEndian(bytes, 24, 4), 22050u); // samples per second
    // Bytes per second is 22050 samples times 2 bytes.
    EXPECT_EQ(ReadLittleEndian(bytes, 28, 4), 44100u); // bytes per second
    EXPECT_EQ(ReadLittleEndian(bytes, 32, 2), 2u);     // bytes per sample
    EXPECT_EQ(ReadLittleEndian(bytes, 34, 2), 16u);    // bits per sample
    EXPECT_EQ(Tag(bytes, 36), "data");
    // The data chunk holds two bytes per sample.
    EXPECT_EQ(ReadLittleEndian(bytes, 40, 4), 2 * sampleCount);
}

// Returns the largest magnitude in [from, to), or 0 for an empty range. Each sample is widened to
// int before abs, so -32768 gives 32768 instead of overflowing int16_t.
int Loudest(const std::vector<int16_t>& samples, size_t from, size_t to) {
    int loudest = 0;
    for (size_t i = from; i < to; ++i) {
        loudest = std::max(loudest, std::abs(static_cast<int>(samples[i])));
    }
    return loudest;
}

} // namespace

TEST(WaveFile, HeaderAndLittleEndianSamples) {
    // The values cover zero, ±1 and both ends of int16_t. Each is written low byte first, so 32767
    // becomes FF 7F and -32768 becomes 00 80.
    const std::vector<int16_t> samples = {0, 1, -1, 32767, -32768};
    const std::vector<uint8_t> bytes = EncodeWaveFile(samples);
    ExpectWaveHeader(bytes, samples.size());
    // The samples start right after the 44-byte header.
    const std::vector<uint8_t> data(bytes.begin() + 44, bytes.end());
    EXPECT_EQ(data,
              (std::vector<uint8_t>{0x00, 0x00, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0x7F, 0x00, 0x80}));
}

TEST(WaveFile, NoSamplesGiveAnEmptyDataChunk) {
    // With no samples, the file is still the full 44-byte header, with a data length of 0.
    ExpectWaveHeader(EncodeWaveFile({}), 0);
}

TEST(Chime, ScoreWithoutNotesIsSilence) {
    const Partial sine[] = {{1.0, 1.0, 1.0}};
    // 0.5 seconds at 22050 Hz gives 11025 samples, and with no notes every one is zero.
    const std::vector<int16_t> samples = SynthesizeChime({sine, {}, 0.5});
    ASSERT_EQ(samples.size(), 11025u);
    EXPECT_EQ(Loudest(samples, 0, samples.size()), 0);
}

// A single sine note: it starts softly, reaches 70 % of full scale, and fades to silence.
TEST(Chime, SoftStartFullLevelSilentEnd) {
    const Partial sine[] = {{1.0, 1.0, 1.0}};
    // The 2205 silent samples checked below are 0.1 × 22050, the stretch before the note.
    const ChimeNote note[] = {{0.1, 440.0, 0.2, 1.0}};
    const std::vector<int16_t> samples = SynthesizeChime({sine, note, 0.6});
    ASSERT_EQ(samples.size(), 13230u);
    EXPECT_EQ(Loudest(samples, 0, 2205), 0);       // before the note
    // Samples 2205 to 2227 are 22 samples, about one millisecond. Staying under 3000 shows the
    // note ramps in rather than jumping.
    EXPECT_LT(Loudest(samples, 2205, 2227), 3000); // its first millisecond
    // 22937 is 70 % of 32767 (22936.9 rounded), with one step allowed for rounding.
    EXPECT_NEAR(Loudest(samples, 0, samples.size()), 22937, 1);
    EXPECT_EQ(samples.back(), 0);
}

TEST(ProgramSounds, TheFourFilesThePlayerAsksFor) {
    std::set<std::string> names;
    // Names are upper-cased before going into the set, so the stored letter case does not matter.
    for (const ProgramSound& sound : ProgramSounds) {
        std::string name = sound.FileName;
        // toupper takes the char as unsigned char, because a negative char value is not a valid
        // argument.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        names.insert(name);
    }
    EXPECT_EQ(names,
              (std::set<std::string>{"WELCOME.WAV", "CONGRATS.WAV", "CLEARSKY.WAV", "OK.WAV"}));
}

TEST(ProgramSounds, ShortSoftAndDistinct) {
    std::set<std::vector<int16_t>> distinct;
    for (const ProgramSound& sound : ProgramSounds) {
        // Labels any failure below with the sound's file name.
        SCOPED_TRACE(sound.FileName);
        const std::vector<int16_t> samples = SynthesizeChime(sound.Score);
        const double seconds = static_cast<double>(samples.size()) / WaveSampleRate;
        EXPECT_GE(seconds, 0.3);
        EXPECT_LE(seconds, 1.5);
        EXPECT_EQ(samples.front(), 0);
        EXPECT_EQ(samples.back(), 0);
        // The first 22 samples are about one millisecond at 22050 Hz.
        EXPECT_LT(Loudest(samples, 0, 22), 3000); // no click at the start
        EXPECT_NEAR(Loudest(samples, 0, samples.size()), 22937, 1);
        ExpectWaveHeader(EncodeWaveFile(samples), samples.size());
        // A sound whose samples equal another's adds nothing to the set. The size check below then
        // fails.
        distinct.insert(samples);
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(ProgramSoundCount));
}
