// What the layer asks of the desktop besides windows: the beep, sounds, documents for the
// browser. Each request is recorded for the tests. Qt-side only.
#pragma once

#include <string>

// Sounds the desktop's beep.
void BeepOnDesktop();

// Notes that the wave file at path was started.
void NoteSoundStarted(const std::string& path);

// Opens the document at path in the desktop's web browser (only recorded under test).
// Returns whether the desktop accepted it.
bool OpenDocumentOnDesktop(const std::string& path);

// Under test documents are only recorded, never given to a browser.
void KeepDocumentsOffDesktop(bool keepOff);
