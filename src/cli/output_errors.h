// Standard output that cannot be written is a failure the command reports, not a silent
// success: a closed descriptor, a full disk, a pipe whose reader is gone.
#pragma once

#include <cstdio>

// The exit status when the output or a picture cannot be written.
inline constexpr int OutputFailureStatus = 1;

// Gives each closed standard descriptor (0, 1, 2) a read-only /dev/null, so that no file the
// program opens later takes its number (and its output), while writing to it still fails.
void OccupyClosedStandardStreams();

// Flushes and closes out after the report was written (written false when it failed) and,
// when out could not be written, says why on messages ("cannot write output: No space left
// on device"). Returns whether the report was written whole.
bool FinishOutput(bool written, std::FILE* out, std::FILE* messages);
