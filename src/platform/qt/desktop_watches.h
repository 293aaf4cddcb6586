// The desktop events that concern every window: the end of the desktop session (also a
// SIGTERM, SIGINT or SIGHUP, and the loss of the display) becomes WM_ENDSESSION, sent to
// each window, and a change of the system clock becomes
// WM_TIMECHANGE, posted to each window. Qt-side only.
#pragma once

// Starts watching (once; the desktop application must exist).
void StartDesktopWatches();

// Ends the program's windows as at a session end should the process end without the program
// ending them (exit() from the desktop's library when the display is lost). Called when the
// program's message loop first waits; once per process.
void WatchForAbruptExit();

// Sends WM_ENDSESSION (wParam nonzero: the session ends) to every window, once per session.
void EndSessionForAllWindows();

// Posts WM_TIMECHANGE to every window.
void ReportClockChange();
