// Each area of the layer back to its starting state: for the end of the program, before the
// desktop application goes, and for the end of a test. Qt-side only.
#pragma once

// Destroys the windows without messages, forgets the window classes, stops the timers and
// the sound, empties the queue, and lets Qt delete the widgets at once.
void ReleasePlatformState();

// Stops the sound playing, if any.
void StopPlayingSound();
// Message boxes are shown again and nothing is recorded.
void ResetMessageBoxes();
// The desktop requests recorded so far are forgotten; the browser is available again.
void ClearDesktopRequests();
// Stops every timer; timers are available again.
void ResetTimers();
// The built-in data folders are used again.
void ResetDataFolders();
// A new session may end again.
void ResetSessionEnd();
