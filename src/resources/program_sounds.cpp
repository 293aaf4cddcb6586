// The scores of the program's sounds. Frequencies are those of equal temperament with A4 at
// 440 Hz.
#include "resources/program_sounds.h"

namespace {

// Note frequencies, Hz.
constexpr double G4 = 392.00;
constexpr double C5 = 523.25;
constexpr double E5 = 659.25;
constexpr double G5 = 783.99;
constexpr double A5 = 880.00;
constexpr double C6 = 1046.50;
constexpr double D6 = 1174.66;
constexpr double E6 = 1318.51;
constexpr double G6 = 1567.98;
constexpr double A6 = 1760.00;

// A struck bell: slightly stretched upper partials that die away quickly.
constexpr Partial BellTimbre[] = {
    {1.0, 1.0, 1.0}, {2.0, 0.45, 1.8}, {3.01, 0.22, 2.6}, {4.17, 0.12, 3.5}};

// A brighter, brassy tone for the fanfare: whole-number partials that stay longer.
constexpr Partial FanfareTimbre[] = {
    {1.0, 1.0, 1.0}, {2.0, 0.6, 1.2}, {3.0, 0.4, 1.5}, {4.0, 0.25, 1.9}, {5.0, 0.12, 2.4}};

// A pure, glassy tone for the shimmer and the blip.
constexpr Partial GlassTimbre[] = {{1.0, 1.0, 1.0}, {2.0, 0.15, 2.0}};

// Welcome: C major arpeggio rising over an octave, the top note ringing out.
constexpr ChimeNote WelcomeNotes[] = {
    {0.00, C5, 0.45, 0.8}, {0.15, E5, 0.45, 0.8}, {0.30, G5, 0.45, 0.8}, {0.45, C6, 0.60, 1.0}};

// Congratulations: a rising call that lands on a held chord.
constexpr ChimeNote CongratsNotes[] = {{0.00, G4, 0.12, 0.8}, {0.12, C5, 0.12, 0.8},
                                       {0.24, E5, 0.12, 0.8}, {0.36, G5, 0.55, 1.0},
                                       {0.36, C5, 0.55, 0.6}, {0.36, E5, 0.55, 0.6}};

// Clear skies: a quick descending pentatonic ripple of soft high tones.
constexpr ChimeNote ClearSkyNotes[] = {
    {0.00, A6, 0.35, 0.5}, {0.07, G6, 0.35, 0.5}, {0.14, E6, 0.35, 0.5}, {0.21, D6, 0.35, 0.5},
    {0.28, C6, 0.35, 0.5}, {0.35, A5, 0.40, 0.6}, {0.42, G5, 0.50, 0.6}, {0.49, E5, 0.60, 0.7}};

// OK: two quick notes a fifth apart.
constexpr ChimeNote OkNotes[] = {{0.00, A5, 0.06, 0.8}, {0.07, E6, 0.10, 1.0}};

} // namespace

const ProgramSound ProgramSounds[ProgramSoundCount] = {
    {"welcome.wav", {BellTimbre, WelcomeNotes, 1.5}},
    {"congrats.wav", {FanfareTimbre, CongratsNotes, 1.3}},
    {"clearsky.wav", {GlassTimbre, ClearSkyNotes, 1.2}},
    {"ok.wav", {GlassTimbre, OkNotes, 0.35}},
};
