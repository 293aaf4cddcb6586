// The program's four sounds as chime scores, each with the file name the program plays it
// by: a rising welcome, a congratulation fanfare, a clear-skies shimmer and a short OK blip.
#pragma once

#include "resources/wave_synth.h"

struct ProgramSound {
    const char* FileName; // the lower-case name of the wave file
    ChimeScore Score;
};

inline constexpr int ProgramSoundCount = 4;

extern const ProgramSound ProgramSounds[ProgramSoundCount];
