// Wave sounds with their Windows meaning (sndPlaySound). Every sound plays asynchronously:
// the call returns at once and a new sound stops the one playing.
#pragma once

inline constexpr unsigned SND_ASYNC = 0x0001;     // return at once (always the case here)
inline constexpr unsigned SND_NODEFAULT = 0x0002; // silence instead of the default sound

// Plays the wave file name (Windows-1252; a bare file name is looked up as a data file).
// When the file is missing or cannot be played, the desktop's beep sounds instead unless
// SND_NODEFAULT is given. Returns whether the file was found and started. A null name only
// stops the sound playing.
bool sndPlaySound(const char* name, unsigned flags);
