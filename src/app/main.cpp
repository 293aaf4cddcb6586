// The tidewell program: the Moon applet on the desktop.
#include "platform/program_entry.h"
#include "window/shell.h"

int main(int argc, char** argv) {
    return RunPlatformProgram(argc, argv, TidewellMain);
}
