// One running applet per settings file. Two applets on one file would stack their icons on
// each other and each overwrite the other's changes, so a later start hands over to the one
// already running: that one opens its page, and the later one ends.
#pragma once

#include <string>

// Claims the settings file at settingsPath (which need not exist yet) for this process, for
// as long as it runs. When another process holds it, asks that one to show its window of
// class className (restored and activated) and returns false.
bool ClaimInstance(const std::string& settingsPath, const char* className);

// Lets go of the claim (the end of the program, or of a test).
void ReleaseInstanceClaim();
